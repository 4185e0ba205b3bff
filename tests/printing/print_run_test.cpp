// Print runs and the progress window, through the control.
#include "support/core_test.h"

namespace velmora {
namespace {

using Line = PrintProgress::Line;
using Paper = DeviceSettings::Paper;

const std::wstring kVerify = L"Verifique la Impresión\r\n¿Repetimos?";

// Each model's code for eight lines to the inch is its own name, so a raw job starts with the
// letter of the model that was used.
struct Printing : ControlTest {
    Printing() {
        PrinterTable table;
        for (const wchar_t* name : {L"A", L"B"}) {
            // Rows of the table count from 1, so the number is raised before it is used as an
            // index.
            REG_IMPRESORA& model = table.g_aImpresorasTexto[++table.g_byNumImpresorasTexto];
            model.SetName(name);
            model.abyLPI8.Assign(std::string(1, static_cast<char>(name[0])));
        }
        EXPECT_TRUE(table.Save());
    }

    // Page n holds nothing but its number.
    void Write(int pages) {
        report().settings.m_bManual = true;
        for (int page = 1; page <= pages; ++page) {
            ControlTest::Line(std::to_string(page));
            control.FF();
        }
    }

    // Closes the report and prints it through the dialog, which is filled in and accepted while
    // OnCommand runs. The handler refers to this method's arguments, so it must be cleared before
    // they go.
    void PrintWithDialog(const std::map<Field, std::wstring>& typed,
                         std::initializer_list<Field> ticked = {}) {
        printWindows.inPrintDialog = [&](FakeFieldDialog& dialog) {
            for (const auto& [field, text] : typed) dialog.Type(field, text);
            for (const Field field : ticked) dialog.Tick(field);
            dialog.Press(Field::Accept);
        };
        control.EndDoc();
        control.OnCommand(vbPreviewImprimir);
        printWindows.inPrintDialog = nullptr;
    }

    // The jobs since the last call, each as its text without blanks or line ends and followed by ";" if it
    // was ended.
    std::string TakeJobs() {
        // Takes the jobs out of the fake printers, so each call starts from an empty list and
        // anything a test wants to know of a job must be read before. A sheet without text shows
        // as "_" and a job that was never ended as "?". Form feeds are kept.
        std::string text;
        for (const auto& job : std::exchange(printers.jobs, {})) {
            text += job.bytes;
            for (const auto& sheet : job.sheets) {
                if (job.name != L"Ordanix VEL-MORA")
                    text += sheet.runs.empty() ? "_" : sheet.runs.front().text;
            }
            text += job.ended ? ";" : "?";
        }
        std::erase_if(text, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
        EXPECT_EQ(printers.openHandles, 0);
        return text;
    }
};

TEST_F(Printing, CopiesAreCollatedJobsOfTheRange) {
    control.Reporte_Nombre("Diario");
    Write(4);
    PrintWithDialog({{Field::Copies, L"2"}, {Field::FirstPage, L"2"}, {Field::LastPage, L"3"}},
                    {Field::Duplex});
    // Each copy is a job of its own, so the second copy is the job at index 1.
    EXPECT_TRUE(printers.jobs.at(1).settings.duplex);
    EXPECT_EQ(TakeJobs(), "23;23;");
    EXPECT_EQ(host->unloadEvents, 1);

    auto& progress = printWindows.progress.back();
    EXPECT_FALSE(progress.open);
    EXPECT_EQ(progress.lines[Line::Pagina].back(), L"Imprimiendo página 3");
    EXPECT_THAT(progress.lines[Line::Reporte], ElementsAre(L"\"Diario\"  en la impresora:"));
    EXPECT_THAT(progress.lines[Line::Impresora], ElementsAre(L"Laser"));

    // Some pages are asked for but no range is typed, so no page is chosen. A drawn run then makes
    // no job at all, while a raw one still sends the line spacing, "A", and ends its job.
    PrintWithDialog({}, {Field::SomePages});
    EXPECT_EQ(TakeJobs(), "");
    PrintWithDialog({}, {Field::SomePages, Field::TextMode});
    EXPECT_EQ(TakeJobs(), "A;");
}

TEST_F(Printing, AllMeansEveryPageOfAVeryLongReport) {
    // More pages than a signed 16-bit number can count, which ends at 32767.
    Write(33000);
    PrintWithDialog({});
    EXPECT_EQ(printers.jobs.at(0).sheets.size(), 33000u);
}

TEST_F(Printing, ThePaperFollowsTheReport) {
    // The automatic kind looks at the widest line: 130 columns stay upright on the printer's own
    // paper and 150 turn to landscape Letter. The last kind stays upright even at 200. The
    // landscape flag is also passed to Inicializa as the colour setting, so both values are seen
    // to reach the printer.
    const struct {
        int32_t kind, orientation;
        size_t columns;
        Paper paper;
        bool landscape;
    } cases[] = {
        {vbPapelCarta, vbPapelVertical, 200, Paper::PrintersOwn, false},
        {vbPapel15Pulgadas, vbPapelVertical, 10, Paper::Letter, true},
        {vbPapelOficio, vbPapelHorizontal, 10, Paper::Legal, true},
        {vbPapelAutomatico, vbPapelVertical, 130, Paper::PrintersOwn, false},
        {vbPapelAutomatico, vbPapelVertical, 150, Paper::Letter, true},
        {vbPapelAutomaticoNoLandScape, vbPapelVertical, 200, Paper::PrintersOwn, false},
    };
    for (const auto& [kind, orientation, columns, paper, landscape] : cases) {
        control.Inicializa(false, false, landscape);
        control.ConfigurarPagina(kUnchanged, kUnchanged, kind, orientation);
        control.ConfigurarDirectoImpresora(false, L"Laser", L"");
        ControlTest::Line(std::string(columns, 'x'));
        control.EndDoc();
        const DeviceSettings used = printers.jobs.back().settings;
        EXPECT_EQ(std::tuple(used.paper, used.landscape, used.colour),
                  std::tuple(paper, landscape, landscape))
            << kind;
    }
}

TEST_F(Printing, DirectPrintingTakesWhatTheHostLeftOutFromTheSettings) {
    // Model names are stored with blanks up to 20 characters and compared with them, so the
    // setting must be padded to find B.
    const std::wstring padded = L"B" + std::wstring(19, L' ');
    settings.values = {
        {L"Impresora", L"Laser"}, {L"Imprimir solo texto", L"1"}, {L"Impresora solo texto", padded}};
    // Without a printer name the settings decide everything, so the first case prints as raw text
    // with B although the host named A. With a printer name only a blank model is filled in from
    // them. In the fourth case the unpadded "B" matches no row, and the search falls back on row
    // 1, which is A. "LASER" is unknown because case counts in printer names.
    const struct {
        bool text;
        std::wstring printer, model, used;
        std::string job;
    } cases[] = {
        {false, L"", L"A", L"Laser", "B12;"},       {false, L"Matriz", L"", L"Matriz", "12;"},
        {true, L"Matriz", L" ", L"Matriz", "B12;"}, {true, L"Matriz", L"B", L"Matriz", "A12;"},
        {false, L"LASER", L"", L"Matriz", "12;"},  // Unknown, so the printer of the run before.
    };
    for (const auto& [text, printer, model, used, job] : cases) {
        Begin();
        control.ConfigurarDirectoImpresora(text, printer, model);
        Write(2);
        control.EndDoc();
        EXPECT_EQ(printers.jobs.at(0).printer, used);
        EXPECT_EQ(TakeJobs(), job);
    }
    EXPECT_THAT(messages.Take(), ElementsAre(L"Se utilizará la impresora del sistema."));
    EXPECT_EQ(host->unloadEvents, 5);
    EXPECT_TRUE(printWindows.printDialogs == 0 && printWindows.progress.empty());
}

TEST_F(Printing, AStillOpenDirectReportIsPrintedOnceAndOnlyOnYes) {
    control.ConfigurarDirectoImpresora(false, L"Laser", L"");
    Write(2);
    // The first command is declined and must leave the report open and not cancelled; the second
    // is accepted. EndDoc must then add no second job.
    messages.answers = {Answer::No, Answer::Yes};
    control.OnCommand(vbPreviewImprimir);
    EXPECT_FALSE(control.Cancelar());
    control.OnCommand(vbPreviewImprimir);
    control.EndDoc();
    EXPECT_EQ(TakeJobs(), "12;");
    EXPECT_EQ(messages.Take().size(), 2u);
}

TEST_F(Printing, ARunThatDoesNotStartLeavesThePreviewOpen) {
    // A report without pages is refused with a beep before any dialog opens.
    control.EndDoc();
    control.OnCommand(vbPreviewImprimir);
    EXPECT_EQ(std::pair(messages.beeps, printWindows.printDialogs), std::pair(1, 0));

    Begin();
    Write(1);
    control.EndDoc();
    // No handler accepts the dialog here, and the empty list of jobs below shows that nothing is
    // printed.
    control.OnCommand(vbPreviewImprimir);
    printers.installed.clear();
    PrintWithDialog({});
    EXPECT_THAT(messages.Take(), ElementsAre(L"No se ha especificado una impresora."));
    EXPECT_EQ(TakeJobs(), "");
    EXPECT_EQ(host->unloadEvents, 0);
}

TEST_F(Printing, ARawJobIsWhatThePrinterFileHolds) {
    control.PiePagina("pie");
    // The lines hold codes and a letter outside ASCII, so the comparison also covers their
    // conversion. It is made on the raw bytes, not on the text of TakeJobs, which drops blanks and
    // line ends.
    for (int line = 0; line < 100; ++line) ControlTest::Line("^11A\xF1o^12 " + std::to_string(line));
    PrintWithDialog({}, {Field::TextMode});
    shell.chosenFile = L"informe.prn";
    control.OnCommand(vbExportar_Prn);
    EXPECT_EQ(messages.Take().size(), 1u);
    EXPECT_EQ(ReadWholeFile("informe.prn"), printers.jobs.at(0).bytes);
}

TEST_F(Printing, VerifyAndRepeat) {
    using enum Answer;
    // Each question follows a job, and Yes sends the same page again as a new job without the line
    // spacing. In the first case page 1 goes out three times, No lets page 2 follow, and the
    // second copy, "A12;", is not asked about. Cancel ends the copy with an empty job, so the next
    // copy starts anew and is asked about at its first page. When every page is verified, a copy
    // also ends with an empty job after its last page.
    const struct {
        bool everyPage;
        std::deque<Answer> answers;
        std::string jobs;
    } cases[] = {
        {false, {Yes, Yes, No}, "A1;1;1;2;A12;"},
        {false, {Cancel, No}, "A1;;A1;2;"},
        {true, {No, Yes, No, No, Cancel}, "A1;2;2;;A1;2;;"},
    };
    Write(2);
    report().settings.m_bVerificarImpresion = true;
    for (const auto& [everyPage, answers, jobs] : cases) {
        control.SetVerificarCadaPagina(everyPage);
        messages.answers = answers;
        PrintWithDialog({{Field::Copies, L"2"}}, {Field::TextMode});
        EXPECT_EQ(TakeJobs(), jobs);
        EXPECT_EQ(messages.Take(), std::vector(answers.size(), kVerify));
    }
}

TEST_F(Printing, AnyCallThatFailsIsRepeatedOnRetryAndEndsTheRunOnCancel) {
    control.Reporte_Nombre("Diario");
    control.PiePagina("pie");
    control.ConfigurarPagina(kUnchanged, kUnchanged, kUnchanged, kUnchanged, 5);
    report().images.Add(*MakeImage(std::make_shared<FakePicture>(50, 50), L"", false));
    for (int line = 0; line < 5; ++line) ControlTest::Line("^901,1,1,2,2^91" + std::to_string(line));

    // All that reaches the printer when the call of that number fails.
    const auto print = [&](int failingCall, Answer answer) {
        // Calls are counted from 1, so a failing call of 0 lets the whole run succeed. A repeated
        // call gets the next number, so each run fails once at most.
        printers.calls = 0;
        printers.failingCall = failingCall;
        messages.answers = {answer};
        PrintWithDialog({{Field::Copies, L"2"}});
        EXPECT_EQ(printers.openHandles, 0);
        EXPECT_FALSE(printWindows.progress.back().open);
        std::string printed;
        for (const auto& job : std::exchange(printers.jobs, {})) {
            printed += job.bytes;
            for (const auto& sheet : job.sheets) {
                // The number of pictures and the place of each run are included, so that something
                // drawn twice or shifted by a retry shows up.
                printed += "|" + std::to_string(sheet.pictures.size());
                for (const auto& run : sheet.runs) printed += std::to_string(run.at.x) + run.text;
            }
            printed += job.ended ? ";" : "?";
        }
        return printed;
    };
    const auto logged = ElementsAre(
        ::testing::AnyOf(L"Preview_Imprimir 482", L"ImprimePagina 482", L"Prn_txt 482", L"Prn_write 482"));

    for (const wchar_t* textMode : {L"0", L"1"}) {
        settings.values[L"Imprimir solo texto"] = textMode;
        // The faultless run comes first: it gives the output to compare with and, in
        // printers.calls, the number of calls to fail one by one. That number is copied at the
        // start of the loop because print sets the counter back.
        const std::string whole = print(0, Answer::Cancel);
        ASSERT_THAT(whole, HasSubstr("pie"));
        for (int call = 1, calls = printers.calls; call <= calls; ++call) {
            SCOPED_TRACE(call);
            // Closing the preview is how a run tells of its success.
            const int closings = host->unloadEvents;
            print(call, Answer::Cancel);
            EXPECT_THAT(messages.Take(), logged);
            // The count stands at the failed call, so nothing more was asked of the printer after
            // Cancel, and the preview was not closed.
            EXPECT_EQ(std::pair(printers.calls, host->unloadEvents), std::pair(call, closings));

            EXPECT_EQ(print(call, Answer::Retry), whole);
            EXPECT_THAT(messages.Take(), logged);
            EXPECT_EQ(host->unloadEvents, closings + 1);
        }
    }
}

TEST_F(Printing, CancelFinishesThePageInProgressAndASecondCommandIsRefused) {
    Write(3);
    control.EndDoc();
    // The entries are run one after another while the run goes on. The first gives a second print
    // command, which must open no other dialog. The last cancels during page 2, which is still
    // finished, and the second copy is not begun. Unlike a run stopped by a fault, this one closes
    // the preview.
    queue.waiting = {[&] { control.OnCommand(vbPreviewImprimir); },
                     {},
                     {},
                     {},
                     [&] { printWindows.progress.back().cancel(); }};
    PrintWithDialog({{Field::Copies, L"2"}});
    EXPECT_EQ(TakeJobs(), "12;");
    EXPECT_EQ(std::pair(printWindows.printDialogs, host->unloadEvents), std::pair(1, 1));

    // The cancellation belongs to that run alone, so the next one prints all three pages.
    PrintWithDialog({});
    EXPECT_EQ(TakeJobs(), "123;");
}

TEST_F(Printing, AReportBegunDuringARunLosesNeitherOne) {
    Write(3);
    control.EndDoc();
    // While the first report is being printed, another is begun, sent to a second printer and
    // replaced by a third. The run must hold on to its own report, since the control's has changed
    // under it.
    queue.waiting = {{}, {}, {}, [&] {
                         Begin();
                         control.ConfigurarDirectoImpresora(false, L"Matriz", L"");
                         Write(1);
                         control.EndDoc();
                         Begin();
                     }};
    PrintWithDialog({});
    EXPECT_EQ(TakeJobs(), "123;1;");
    EXPECT_FALSE(control.Cancelar());
}

TEST_F(Printing, TheProgressWindowFollowsTheWritingAndCancelsIt) {
    control.Inicializa(false, true);
    control.Reporte_Nombre("Diario");
    Write(2);
    auto& progress = printWindows.progress.at(0);
    EXPECT_THAT(progress.lines[Line::Pagina],
                ElementsAre(L"Imprimiendo página 1 ", L"Imprimiendo página 1", L"Imprimiendo página 2"));
    EXPECT_THAT(progress.lines[Line::Reporte], ElementsAre(L"\"Diario\""));
    // Cancelling here sets a flag that the host can ask for with Cancelar; the window stays open
    // and the report can still be printed.
    progress.cancel();
    EXPECT_TRUE(control.Cancelar() && progress.open);

    // The page that was being written when the user cancelled takes no sheet.
    messages.answers = {Answer::Yes};
    PrintWithDialog({});
    EXPECT_FALSE(progress.open);
    EXPECT_EQ(TakeJobs(), "12;");
    EXPECT_EQ(messages.Take().size(), 1u);
}

TEST_F(Printing, TheProgressWindowGoesWithAControlReleasedInMidReport) {
    auto other = std::make_shared<HostedControl>();
    other->control.ConfigurarEmpresa("EMPRESA");
    other->control.Inicializa(false, true);
    // Going on to a new line is enough to have the progress window open.
    other->control.Report()->LF();
    EXPECT_TRUE(printWindows.progress.at(0).open);
    other.reset();
    EXPECT_FALSE(printWindows.progress.at(0).open);
}

}  // namespace
}  // namespace velmora
