// Printing through the control: the jobs that reach the print server, and the three windows.
#include <cwchar>
#include <regex>
#include <sstream>

#include "common/error.h"
#include "e2e/support/e2e_test.h"
#include "win32/services/gdi_job.h"
#include "win32/services/spooler_job.h"
#include "win32/services/windows_printers.h"

namespace velmora::e2e {
namespace {

constexpr int kBold = 11;
constexpr int kBoldOff = 12;

// Makes job.pdf of a drawn job, on paper that is large enough for any, and gives its text.
std::string TextOfJob(const PrintJob& job, const std::string& options = "-layout") {
    // A tool runs only if the one before it succeeded, so a failed conversion does not give the
    // text of an older job.pdf. That file stays in the working folder until the next call replaces
    // it, and the ledger test reads its pictures from there.
    return OutputOf("ps2pdf -sPAPERSIZE=legal " + job.file + " job.pdf && pdftotext " + options +
                    " job.pdf -");
}

// Gives the first group of each match, in order, so a pattern needs at least one group even where
// the matches are merely counted. The one for HOJA gives "1/3", "2/3" and "3/3" on a job of three
// pages.
std::vector<std::string> Matches(const std::string& text, const std::string& pattern) {
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1),
            std::sregex_token_iterator()};
}

// A combo box has its focus in the edit field inside it, so a child with the focus counts as well.
void WaitForFocus(HWND control) {
    WaitUntil("the focus", [&] { return FocusIn(control) == control || IsChild(control, FocusIn(control)); });
}

// A record of PRINTER.CFG: the name padded with blanks, then the codes and zeros.
std::string ModelRecord(std::string name, const std::string& codes) {
    // 20 bytes of name, the codes, then zeros up to 174: "OKI" with two bytes of codes ends in 152
    // zeros. resize also cuts, so a name beyond 20 characters would lose its end.
    name.resize(20, ' ');
    name += codes;
    name.resize(174, '\0');
    return name;
}

// The print dialog's editor, opened once the dialog has listed the models that it read.
HWND OpenEditor(
    HWND dialog, size_t models, const std::function<void()>& beforeOpening = [] {}) {
    const HWND list = Children(dialog, L"ComboBox").at(1);
    WaitUntil("the models", [&] { return SendMessageW(list, CB_GETCOUNT, 0, 0) == LRESULT(models); });
    // Runs between two readings of PRINTER.CFG: the dialog has its models by now and the editor
    // has not yet opened, so a file changed here is news to the editor alone.
    beforeOpening();
    Click(Child(dialog, L"Imprimir Texto"));
    Press('P', VK_MENU);
    return WaitForWindow(L"Configurar IMPRESORA");
}

// The field has to be given the focus by the caller; this merely waits for it. The selection makes
// the typed text replace the old, and the wait keeps later keys from overtaking it.
void TypeInto(HWND field, const std::wstring& text) {
    WaitForFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
    Type(text);
    WaitUntil("the text", [&] { return TextOf(field) == text; });
}

// A test writes a report through the control, sends it to a printer directly or through the print
// dialog, and takes the finished jobs from `spool` to look into their bytes or their text.
class Printing : public ControlTest {
protected:
    Printing() { boxes.Expect(L"¿Desea generar una predeterminada?", IDYES); }

    void PrintWithDialog(const std::function<void(HWND)>& script) {
        // The script has to be started before the call, which shows the dialog: the script is what
        // answers it.
        const Meanwhile user([&] { script(WaitForWindow(L"Imprimir")); });
        control.Call("OnCommand", vbPreviewImprimir);
    }

    void Begin() {
        control.Call("ConfigurarEmpresa", L"Muñoz", L"");
        control.Call("Inicializa", false, false);
        control.Call("ConfigurarDirectoArchivo");
    }

    // Grabar brings the refusal as the next box, and the editor gets the focus back.
    void SaveRefused(HWND editor, const std::wstring& refusal) {
        // Counted before the click, so that a refusal shown earlier is not taken for this one. The
        // test must have announced the box to `boxes` beforehand.
        const size_t seen = boxes.Seen().size();
        Click(Child(editor, L"Grabar"));
        WaitUntil("the refusal", [&] { return boxes.Seen().size() == seen + 1; });
        EXPECT_EQ(boxes.Seen().back().text, refusal);
        EXPECT_EQ(boxes.Seen().back().title, L"Control de impresión.");
        WaitForFocus(Child(editor, L"Grabar"));
    }

    // The last text is also followed by FF, which is why the expected bytes of a raw job end in \f
    // after the second page.
    void WritePages(std::initializer_list<const wchar_t*> pages) {
        for (const wchar_t* text : pages) {
            control.Call("Prn", text);
            control.Call("FF");
        }
        control.Call("EndDoc");
    }

    // Take leaves nothing of its jobs for the next one, so a test may print and count in a loop.
    PrintJobs spool;
};

TEST_F(Printing, ADrawnLedgerHasItsPagesLogoAndColumnsInAnyLocale) {
    WriteLedger(control, {.configure = [&] {
                    control.Call("ConfigurarDirectoImpresora", false, kOtherPrinter, L"");
                }});
    EXPECT_EQ(control.unloads, 1);
    const auto jobs = spool.Take();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].printer, kOtherPrinter);

    const std::string text = TextOfJob(jobs[0]);
    EXPECT_THAT(Matches(text, R"(HOJA +(\d+/\d+))"), ElementsAre("1/3", "2/3", "3/3"));
    EXPECT_EQ(Matches(text, "Póliza +(\\d+)").size(), 60u);
    EXPECT_EQ(Matches(text, "(Ferretería Muñoz|LIBRO MAYOR|Cifras en pesos)").size(), 9u);

    // The amounts of the plain rows and of the bold totals end together.
    const auto ends = Matches(TextOfJob(jobs[0], "-bbox"), R"re(xMax="([\d.]+)"[^>]*>[\d.,]+[.,]\d\d<)re");
    // The pattern takes the right edge of words such as 1,234.50 and 1.234,50, as the locale may
    // set either sign. Without this count a report with few amounts would pass the loop below.
    ASSERT_GT(ends.size(), 40u);
    for (const std::string& end : ends) EXPECT_NEAR(std::stod(end), std::stod(ends[0]), 0.5);

    // The logo's 120 pixels take 2 cm, which is some 150 to the inch.
    EXPECT_EQ(OutputOf("pdfimages -list job.pdf | awk '$3 == \"image\" {print $4, $5, int($13 / 10)}'"),
              "120 60 15\n120 60 15\n120 60 15\n");
}

TEST_F(Printing, PaperAndOrientationReachTheJob) {
    // The paper may decide the turn: vbPapel15Pulgadas asked for with vbPapelVertical comes out as
    // Letter in Landscape.
    const struct {
        int paper, orientation;
        const char* size;
        const char* turn;
    } cases[] = {{vbPapelOficio, vbPapelVertical, "Legal", "Portrait"},
                 {vbPapelOficio, vbPapelHorizontal, "Legal", "Landscape"},
                 {vbPapel15Pulgadas, vbPapelVertical, "Letter", "Landscape"}};
    for (const auto& [paper, orientation, size, turn] : cases) {
        Begin();
        control.Call("ConfigurarPagina", -1, -1, paper, orientation);
        control.Call("ConfigurarDirectoImpresora", false, kDefaultPrinter, L"");
        control.Call("Font", L"Arial", 14);
        WritePages({L"Saldo"});
        const auto jobs = spool.Take();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_THAT(TextOfJob(jobs[0]), HasSubstr("Saldo"));
        EXPECT_THAT(Matches(jobs[0].bytes, R"(\*PageSize (\w+))"), ElementsAre(size));
        EXPECT_THAT(Matches(jobs[0].bytes, R"(%%Orientation: (\w+))"), ElementsAre(turn));
    }
}

// The user's own default paper for a printer, in the spooler, while it lives.
class UsersPaper {
public:
    UsersPaper(std::wstring printer, short paper, const wchar_t* form) {
        PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
        HANDLE handle = nullptr;
        EXPECT_TRUE(OpenPrinterW(printer.data(), &handle, &access));
        m_printer = UniquePrinter(handle);
        DWORD needed = 0;
        // Asks for the size alone: with no buffer the call fails and leaves the bytes needed in
        // `needed`, so its result is not checked.
        GetPrinterW(handle, kLevel, nullptr, 0, &needed);
        m_info.resize(needed);
        EXPECT_TRUE(GetPrinterW(handle, kLevel, m_info.data(), needed, &needed));
        m_saved = Mode();
        Set(paper, form);
    }
    // Runs before the members are destroyed, so the printer handle is still open for putting the
    // old paper back.
    ~UsersPaper() { Set(m_saved.dmPaperSize, m_saved.dmFormName); }

private:
    static constexpr DWORD kLevel = 9;

    // Inside the information that the spooler gave.
    DEVMODEW& Mode() { return *reinterpret_cast<PRINTER_INFO_9W*>(m_info.data())->pDevMode; }

    void Set(short paper, const wchar_t* form) {
        Mode().dmPaperSize = paper;
        std::wcsncpy(Mode().dmFormName, form, CCHFORMNAME - 1);
        EXPECT_TRUE(SetPrinterW(m_printer.Get(), kLevel, m_info.data(), 0));
    }

    UniquePrinter m_printer;
    // Holds the structure and the DEVMODEW that its pointer leads to, so it must not be resized
    // once GetPrinterW has filled it.
    std::vector<BYTE> m_info;
    DEVMODEW m_saved;
};

TEST_F(Printing, AReportThatLeavesThePaperToThePrinterGetsItsDefaultAfterAnotherPaper) {
    // The sandbox's printers are installed with letter as their default paper.
    for (const char* usersPaper : {"", "A4"}) {
        std::optional<UsersPaper> changed;
        if (*usersPaper) changed.emplace(kDefaultPrinter, DMPAPER_A4, L"A4");
        // The legal report comes first, so that its paper would show in the second job if it were
        // carried over. vbPapelCarta forces no paper here: the second job follows the printer,
        // Letter or A4.
        for (const int paper : {vbPapelOficio, vbPapelCarta}) {
            Begin();
            control.Call("ConfigurarPagina", -1, -1, paper, vbPapelVertical);
            control.Call("ConfigurarDirectoImpresora", false, kDefaultPrinter, L"");
            WritePages({paper == vbPapelOficio ? L"Oficio" : L"Carta"});
        }
        const auto jobs = spool.Take();
        ASSERT_EQ(jobs.size(), 2u);
        EXPECT_THAT(Matches(jobs[0].bytes, R"(\*PageSize (\w+))"), ElementsAre("Legal"));
        EXPECT_THAT(Matches(jobs[1].bytes, R"(\*PageSize (\w+))"),
                    ElementsAre(*usersPaper ? usersPaper : "Letter"));
        EXPECT_THAT(TextOfJob(jobs[0]), HasSubstr("Oficio"));
        EXPECT_THAT(TextOfJob(jobs[1]), HasSubstr("Carta"));
    }
}

TEST_F(Printing, TheFooterEndsSixRowsBelowTheBodyLinesOnLetter) {
    // The sandbox's driver prints from half an inch below the top of the sheet to half an inch above its
    // foot.
    constexpr double kPrintableTop = 36, kPrintableFoot = 756;
    // TextOfJob sets the letter sheet at the foot of a legal page.
    constexpr double kAboveTheSheet = 1008 - 792;
    const struct {
        int linesPerInch, bodyLines, lines;  // lines: those of the table, or the body lines given
    } cases[] = {{6, -1, 56}, {8, -1, 78}, {6, 54, 54}, {8, 74, 74}, {10, 94, 94}};
    for (const auto& [linesPerInch, bodyLines, lines] : cases) {
        WriteLedger(control, {.pages = 1, .logo = "", .configure = [&] {
                                  control.Call("ConfigurarPagina", -1, linesPerInch, vbPapelCarta,
                                               vbPapelVertical, bodyLines);
                                  control.Call("ConfigurarDirectoImpresora", false, kDefaultPrinter, L"");
                              }});
        const auto tops =
            Matches(TextOfJob(spool.Take().at(0), "-bbox"), R"re(yMin="([\d.]+)"[^>]*>Cifras<)re");
        ASSERT_EQ(tops.size(), 1u) << linesPerInch;
        const double row = 72.0 / linesPerInch;
        // A letter sheet is 216 points shorter than the legal page around it, so a footer found at
        // 960 stands 744 below the top of the sheet.
        const double top = std::stod(tops[0]) - kAboveTheSheet;
        // With 6 lines to the inch a row is 12 points: 54 body lines put the footer at 36 + 59 *
        // 12 = 744 and its end at 756, just on the printable area, while 56 put it at 768 and its
        // end at 780, beyond it.
        EXPECT_NEAR(top, kPrintableTop + (lines + 5) * row, 1.5) << linesPerInch;
        // The body lines given keep the footer's row on the printable area; those of the table do not.
        EXPECT_EQ(top + row <= kPrintableFoot + 1.5, bodyLines > 0) << linesPerInch;
    }
}

TEST_F(Printing, APictureIsFittedIntoItsBoxEitherWayUp) {
    // At 50 dots to the centimetre, where the sandbox's driver begins its printable area.
    const struct {
        int orientation;
        std::string turn;
        double left, top;
    } cases[] = {{vbPapelVertical, "0", 31.75, 63.5}, {vbPapelHorizontal, "90", 63.5, 31.75}};
    for (const auto& [orientation, turn, left, top] : cases) {
        Begin();
        control.Call("ConfigurarPagina", -1, -1, vbPapelOficio, orientation);
        control.Call("ConfigurarDirectoImpresora", false, kDefaultPrinter, L"");
        control.Call("InsertaImagenArchivo", MakePicture("photo.gif"), 12, 5, 4, 4);
        WritePages({L"Saldo"});
        // The sheet is drawn at 127 dots to the inch, which is 50 to the centimetre, and turned
        // upright. What is not blue becomes white and is trimmed, which leaves the place and the
        // size of the blue part.
        std::istringstream blueHalf(
            OutputOf("gs -q -sDEVICE=png16m -r127 -sPAPERSIZE=legal -o sheet.png " + spool.Take().at(0).file +
                     " && convert sheet.png -rotate " + turn +
                     " +repage -fill white +opaque blue -trim -format '%X %Y %w %h' info:"));
        // 12 cm across make 600 dots. 5 cm down make 250, and 50 more come from the fitting: a
        // picture twice as wide as high fills 200 by 100 of its 200 by 200 box and stands in its
        // middle. Its blue half is 100 by 100.
        for (const double expected : {left + 600, top + 300, 100.0, 100.0}) {
            int dots = 0;
            blueHalf >> dots;
            EXPECT_NEAR(dots, expected, 2) << blueHalf.str();
        }
    }
}

// The manual header with no header lines starts a page only when its first line ends: a picture that
// repeats is still drawn once on each sheet.
TEST_F(Printing, ARepeatedPictureIsDrawnOnceOnEachSheet) {
    Begin();
    control.Call("ConfigurarEncabezado", vbEncabezadoManual);
    control.Call("ConfigurarDirectoImpresora", false, kDefaultPrinter, L"");
    control.Call("InsertaImagenArchivo", MakePicture("photo.bmp"), 12, 5, 4, 2, false, true);
    for (int page = 1; page <= 2; ++page) {
        if (page == 2) control.Call("FF");
        for (const wchar_t* item : {L"Concepto", L"Cargo", L"Abono"}) control.Call("Prn", item);
        control.Call("LF");
    }
    control.Call("EndDoc");

    const auto jobs = spool.Take();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_THAT(Matches(jobs[0].bytes, R"(\n%%Page: (\d+))"), ElementsAre("1", "2"));
    // Each drawing of a picture is one image operator of its own.
    EXPECT_EQ(Matches(jobs[0].bytes, R"(\n(image)\n)").size(), 2u);
    EXPECT_THAT(TextOfJob(jobs[0]), HasSubstr("ConceptoCargoAbono"));
}

TEST_F(Printing, ARawJobIsExactAndVerifyingRepeatsItsFirstPage) {
    Begin();
    control.Call("ConfigurarImpresion", false, true, false, false);
    control.Call("ConfigurarPagina", vbletra12cpi, vbLineas66Lpi, -1, -1, 2);
    control.Call("ConfigurarDirectoImpresora", true, kOtherPrinter, L"");
    // The first page is printed, repeated once for the yes, and left for the second page after the
    // no: three jobs in all.
    boxes.Expect(L"¿Repetimos?", IDYES);
    boxes.Expect(L"¿Repetimos?", IDNO);
    WritePages({L"Año", L"Más"});

    // A hex escape runs on as long as hex digits follow, so these strings hold because the next
    // character is no such digit; a letter from a to f there would need a string of its own. The ñ
    // goes out as A4 and the á as A0.
    const std::string header = "\x0F\x0E" + std::string(32, ' ') + "Mu\xA4oz\r\n\x0F\x0E\r\n\x1BM\r\n";
    const std::string first = header + "A\xA4o\r\n\r\n\r\n\r\n\f";
    const auto jobs = spool.Take();
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0].title, "Ordanix VEL-MORA");
    // The opening ESC 2 goes once, before the first page; the repeat is the page alone, byte for
    // byte. "\0332" is ESC and then the digit, as an octal escape takes three digits at most.
    EXPECT_EQ(jobs[0].bytes, "\0332" + first);
    EXPECT_EQ(jobs[1].bytes, first);
    EXPECT_EQ(jobs[2].bytes, header + "M\xA0s\r\n\r\n\r\n\r\n\x0F\f");
}

// As a host takes the names from a database field, with whatever line breaks they hold.
TEST_F(Printing, NamesWithLineBreaksGiveThePagesOfTheSameNamesWithBlanks) {
    struct Output {
        std::string raw, drawn, pdf;
    };
    // Prints the same two pages as a raw and then as a drawn job, and saves a PDF at the end, so
    // one pair of names gives three texts to compare.
    const auto outputs = [&](const std::wstring& company, const std::wstring& name) {
        Output output;
        for (const bool textPrinter : {true, false}) {
            control.Call("ConfigurarEmpresa", company, L"");
            control.Call("Inicializa", false, false);
            control.Call("ConfigurarDirectoArchivo");
            control.Call("Reporte_Nombre", name);
            control.Call("ConfigurarDirectoImpresora", textPrinter, kOtherPrinter, L"");
            WritePages({L"uno", L"dos"});
            const auto jobs = spool.Take();
            EXPECT_EQ(jobs.size(), 1u);
            if (jobs.empty()) return output;
            (textPrinter ? output.raw : output.drawn) = textPrinter ? jobs[0].bytes : TextOfJob(jobs[0]);
        }
        EXPECT_TRUE(control.Call("SAVE_PDF", FullPath(L"nombre.pdf")).Bool());
        output.pdf = OutputOf("pdftotext -layout nombre.pdf -");
        return output;
    };
    const Output blanks = outputs(L"Muñoz S.A.", L"Ma yor dos tres");
    // The pair \r\n counts as one break and gives one blank, like a lone \r or \n: the name
    // becomes "Ma yor dos tres".
    const Output breaks = outputs(L"Muñoz\r\nS.A.", L"Ma\r\nyor\rdos\ntres");
    EXPECT_THAT(blanks.raw, HasSubstr("Ma yor dos tres\r\n"));
    EXPECT_EQ(breaks.raw, blanks.raw);
    EXPECT_THAT(blanks.drawn, HasSubstr("Ma yor dos tres"));
    EXPECT_EQ(breaks.drawn, blanks.drawn);
    EXPECT_THAT(blanks.pdf, HasSubstr("Muñoz S.A."));
    EXPECT_EQ(breaks.pdf, blanks.pdf);
}

TEST_F(Printing, TheDialogGivesCopiesOfARangeOnBothSidesByKeys) {
    WriteLedger(control, {.pages = 4, .preview = true});
    PrintWithDialog([](HWND dialog) {
        WaitForFocus(Child(dialog, L"Aceptar"));
        Press(VK_ESCAPE);
    });
    EXPECT_TRUE(spool.Take().empty());
    EXPECT_EQ(control.unloads, 0);

    PrintWithDialog([](HWND dialog) {
        const auto step = [](WORD key, HWND next) {
            Press(key);
            WaitForFocus(next);
        };
        const auto lists = Children(dialog, L"ComboBox");
        auto fields = Children(dialog, L"Edit");
        // Drops the edit fields inside the combo boxes, whose parent is the box. What is left
        // begins with the first page, the last page and the number of copies.
        std::erase_if(fields, [&](HWND field) { return GetParent(field) != dialog; });
        step(VK_TAB, Child(dialog, L"Cancelar"));
        step(VK_TAB, lists.at(0));
        step(VK_RETURN, Child(dialog, L"Imprimir Texto"));
        step(VK_RETURN, Child(dialog, L"Todas"));
        step(VK_RETURN, fields.at(0));
        Type(L"2");
        step(VK_RETURN, fields.at(1));
        Type(L"3");
        step(VK_RETURN, Child(dialog, L"Impresión dúplex "));
        step(VK_RETURN, fields.at(2));
        Type(L"2");
        // In this field the key steps back to the control before it and does not close the dialog
        // as it did on Aceptar. VK_SPACE then ticks the box for both sides.
        step(VK_ESCAPE, Child(dialog, L"Impresión dúplex "));
        Press(VK_SPACE);
        step(VK_TAB, fields.at(2));
        step(VK_RETURN, lists.at(3));
        step(VK_RETURN, Child(dialog, L"Aceptar"));
        Screenshot("dialog.png");
        Press(VK_RETURN);
    });
    const auto jobs = spool.Take();
    ASSERT_EQ(jobs.size(), 2u);
    for (const PrintJob& job : jobs) {
        EXPECT_EQ(job.printer, kDefaultPrinter);
        // Copies arrive as jobs of their own, each with the whole range. The pages keep their
        // numbers within the report: "2/4", not "1/2".
        EXPECT_THAT(Matches(TextOfJob(job), R"(HOJA +(\d+/\d+))"), ElementsAre("2/4", "3/4"));
        EXPECT_THAT(Matches(job.bytes, R"(\*Duplex (\w+))"), ElementsAre("DuplexNoTumble"));
    }
    EXPECT_EQ(control.unloads, 1);
    EXPECT_TRUE(VisibleWindows().empty());
}

TEST_F(Printing, AModelAddedInTheEditorIsListedNextTimeAndItsCodesArePrinted) {
    Begin();
    control.Call("ConfigurarImpresion", true);
    control.Call("InsertaCodigo", kBold);
    control.Call("Prn", L"Total");
    control.Call("InsertaCodigo", kBoldOff);
    control.Call("LF");
    control.Call("EndDoc");

    boxes.Expect(L"¿Configurar nueva impresora?", IDNO);
    boxes.Expect(L"¿Configurar nueva impresora?", IDYES);
    // Half a record left over, which the two models leave uncounted and a third would not.
    const std::wstring path = ControlFolder() + L"PRINTER.CFG";
    PrintWithDialog([&](HWND dialog) {
        const HWND editor = OpenEditor(dialog, 2, [&] {
            WriteWholeFile(path, ReadWholeFile(path) + ModelRecord("SOBRA", "\1\x12").substr(0, 87));
        });
        const HWND list = Children(editor, L"ComboBox").at(0);
        const auto fields = Children(editor, L"Edit");  // The list's, the name, and the twelve codes.
        WaitUntil("the codes", [&] { return TextOf(fields.at(3)) == L"27.77"; });
        const auto enterName = [&](const std::wstring& name, HWND shownIn, const std::wstring& shown) {
            WaitForFocus(list);
            TypeInto(fields.at(0), name);
            Press(VK_RETURN);
            WaitUntil("the answer", [&] { return TextOf(shownIn) == shown; });
        };
        enterName(L"Otra", list, L"IBM-COMPATIBLE      ");
        enterName(L"Almacén", fields.at(1), L"Almacén");
        // Codes are typed as bytes in decimal with dots between: 27.0.255 reaches the printer as
        // 1B 00 FF, and 27.69 as ESC and E. The indexes count from the list's own field, so box 6
        // is the fifth code.
        for (const auto& [box, code] : {std::pair{6, L"27.0.255"}, {10, L"27.69"}, {11, L"27.70"}}) {
            Click(fields.at(box));
            Type(code);
            WaitUntil("the code", [&] { return TextOf(fields.at(box)) == code; });
        }
        Screenshot("editor.png");
        Click(Child(editor, L"Grabar"));
        WaitUntil("the save", [&] { return !IsWindowEnabled(Child(editor, L"Grabar")); });
        Click(Child(editor, L"Salir"));
        WaitUntilGone(editor);
        Close(dialog);
    });
    // Two models and the new one: it took the place of the half record instead of going behind it.
    EXPECT_EQ(ReadWholeFile(path).size(), 3 * 174u);

    PrintWithDialog([](HWND dialog) {
        Click(Child(dialog, L"Imprimir Texto"));
        Press(VK_TAB);
        Press(VK_END);
        Press('A', VK_MENU);
    });
    EXPECT_EQ(Setting(L"Impresora solo texto"), L"Almacén             ");
    const auto jobs = spool.Take();
    ASSERT_EQ(jobs.size(), 1u);
    // The length is given because the code holds a null, at which the string would otherwise end.
    // \033 is octal, as E is a hex digit and would be read into \x1B.
    EXPECT_EQ(jobs[0].bytes, std::string("\x1B\0\xFF", 3) + "\033ETotal\033F \r\n");
}

TEST_F(Printing, TheEditorRewritesOnlyTheModelChangedAndKeepsThoseAfterTheThirtieth) {
    Begin();
    WritePages({L"Total"});
    std::string file;
    for (int model = 1; model <= 32; ++model) {
        // The first code takes 11 bytes, a count and room for ten, so the second begins at 31 with
        // its count of 2. The model's number lies behind the two counted bytes, and the final
        // comparison shows that it is kept for the models not edited.
        const std::string codes =
            std::string("\1\x12").append(9, '\0') + "\2\x1B\x4D" + static_cast<char>(model);
        file += ModelRecord("MODELO " + std::to_string(model), codes);
    }
    file += ModelRecord("PARCIAL", "\1\x0F").substr(0, 120);
    const std::wstring path = ControlFolder() + L"PRINTER.CFG";
    // Another program holds the file when the first save comes to replace it; the box names the file.
    UniqueHandle otherProgram;
    // The first try meets the held file. The box's action lets go of it and IDRETRY then saves, so
    // a single click on Grabar is enough.
    boxes.Expect(L"Módulo Impresoras.Grabar_Click.10\r\nPermiso denegado: " + path, IDRETRY,
                 [&] { otherProgram = UniqueHandle(); });

    PrintWithDialog([&](HWND dialog) {
        const HWND editor = OpenEditor(dialog, 2, [&] { WriteWholeFile(path, file); });
        const auto fields = Children(editor, L"Edit");
        WaitUntil("the codes", [&] { return TextOf(fields.at(3)) == L"27.77"; });
        EXPECT_EQ(SendMessageW(Children(editor, L"ComboBox").at(0), CB_GETCOUNT, 0, 0), 30);
        Click(fields.at(3));
        TypeInto(fields.at(3), L"27.80.3");
        // A share mode of 0 keeps others from opening the file. It is taken after the editor has
        // read its models, so the save is what meets it.
        otherProgram =
            UniqueHandle(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_NE(otherProgram.Get(), INVALID_HANDLE_VALUE);
        Click(Child(editor, L"Grabar"));
        WaitUntil("the save", [&] { return !IsWindowEnabled(Child(editor, L"Grabar")); });
        Click(Child(editor, L"Salir"));
        WaitUntilGone(editor);
        Close(dialog);
    });
    // Only the count and the codes of 12 characters per inch of the first model.
    EXPECT_EQ(ReadWholeFile(path), file.replace(31, 4, "\3\x1B\x50\3"));
}

TEST_F(Printing, AfterALoadThatFailedTheEditorSavesNothing) {
    Begin();
    WritePages({L"Total"});
    const std::wstring path = ControlFolder() + L"PRINTER.CFG";
    const std::wstring refusal =
        L"No se pudo leer PRINTER.CFG y no se grabó ningún cambio. Salga y vuelva a abrir esta ventana.";
    std::string file;
    UniqueHandle otherProgram;
    // The hold ends with this box, before anything is saved. The refusal that follows therefore
    // comes from the failed reading and not from a file still held.
    boxes.Expect(L"Módulo AUXILOR.GetPrinters.10\r\nPermiso denegado", IDCANCEL,
                 [&] { otherProgram = UniqueHandle(); });
    boxes.Expect(L"¿Configurar nueva impresora?", IDYES);
    boxes.Expect(refusal, IDOK, [] { Screenshot("refusal.png"); });

    PrintWithDialog([&](HWND dialog) {
        // Another program adds a model after the print dialog has read the file, and holds it when the editor
        // reads it.
        const HWND editor = OpenEditor(dialog, 2, [&] {
            file = ReadWholeFile(path);
            file += ModelRecord("OKI", "\1\x12");
            WriteWholeFile(path, file);
            otherProgram =
                UniqueHandle(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
            ASSERT_NE(otherProgram.Get(), INVALID_HANDLE_VALUE);
        });
        const auto fields = Children(editor, L"Edit");
        WaitUntil("the codes", [&] { return TextOf(fields.at(3)) == L"27.77"; });
        TypeInto(fields.at(0), L"Nueva");
        Press(VK_RETURN);
        WaitUntil("the answer", [&] { return TextOf(fields.at(1)) == L"Nueva"; });
        SaveRefused(editor, refusal);
        Click(Child(editor, L"Salir"));
        WaitUntilGone(editor);
        Close(dialog);
    });
    EXPECT_EQ(ReadWholeFile(path), file);
}

TEST_F(Printing, TheEditorWritesNothingOverAModelThatAnotherProgramAddedMeanwhile) {
    Begin();
    WritePages({L"Total"});
    const std::wstring path = ControlFolder() + L"PRINTER.CFG";
    const std::wstring refusal =
        L"Otro programa modificó PRINTER.CFG desde que se abrió esta ventana. No se grabaron los cambios; "
        L"cierre y vuelva a abrir para verlos.";
    boxes.Expect(refusal, IDOK, [] { Screenshot("refusal.png"); });
    std::string file;

    PrintWithDialog([&](HWND dialog) {
        const HWND editor = OpenEditor(dialog, 2);
        const auto fields = Children(editor, L"Edit");
        WaitUntil("the codes", [&] { return TextOf(fields.at(3)) == L"27.77"; });
        Click(fields.at(3));
        TypeInto(fields.at(3), L"27.80");
        file = ReadWholeFile(path) + ModelRecord("OKI", "\1\x12");
        WriteWholeFile(path, file);
        SaveRefused(editor, refusal);
        // The edit is still there to be saved.
        EXPECT_EQ(TextOf(fields.at(3)), L"27.80");
        EXPECT_TRUE(IsWindowEnabled(Child(editor, L"Grabar")));
        Screenshot("editor.png");
        Click(Child(editor, L"Salir"));
        WaitUntilGone(editor);
        Close(dialog);
    });
    EXPECT_EQ(ReadWholeFile(path), file);
}

TEST_F(Printing, CancelInTheProgressWindowPrintsThePagesDrawnSoFar) {
    Begin();
    control.Call("Reporte_Nombre", L"Debe & Haber");
    // The message about the unknown code holds the run on its second page.
    WritePages({L"uno", L"dos^77", L"tres"});
    // The script runs while the box is open, so page 2 is half done and the progress window can be
    // examined and cancelled at a known point.
    boxes.Expect(L"CÓDIGO 77", IDOK, [] {
        const HWND progress = WaitForWindow(L"Generando Impresión");
        EXPECT_NO_THROW(Child(progress, L"Imprimiendo página 2"));
        // Out from under the message.
        SetWindowPos(progress, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Screenshot("progress.png");
        const HWND button = Child(progress, L"Cancelar");
        // Sent as the command that the button itself would give, since a message box may keep the
        // mouse from windows behind it while a sent message still arrives.
        SendMessageW(progress, WM_COMMAND, GetDlgCtrlID(button), reinterpret_cast<LPARAM>(button));
    });
    PrintWithDialog([](HWND) { Press(VK_RETURN); });
    const auto jobs = spool.Take();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_THAT(Matches(TextOfJob(jobs[0]), "(uno|dos|tres)"), ElementsAre("uno", "dos"));
    EXPECT_TRUE(VisibleWindows().empty());
}

using Progress = ControlTest;

TEST_F(Progress, StopsTheHostAndNeverOutlivesItsUse) {
    // Starts a report and writes one line, after which the window is there. It also begins anew
    // after a report that was cancelled or left without EndDoc.
    const auto begin = [&] {
        control.Call("ConfigurarEmpresa", L"Muñoz", L"");
        control.Call("Inicializa", false, true);
        control.Call("Reporte_Nombre", L"Debe & Haber");
        control.Call("LF");
        return WaitForWindow(L"Generando Impresión");
    };
    HWND window = begin();
    Screenshot("progress.png");
    Click(Child(window, L"Cancelar"));
    WaitUntil("the cancel", [&] { return control.Get("Cancelar").Bool(); });
    // The cancel tells the host, through Cancelar; the window stays until EndDoc.
    EXPECT_TRUE(IsWindowVisible(window));
    control.Call("EndDoc");
    EXPECT_FALSE(IsWindow(window));

    Close(begin());
    EXPECT_TRUE(control.Get("Cancelar").Bool());

    window = begin();
    // No EndDoc here: letting go of the control has to take the window away.
    control.Release();
    EXPECT_FALSE(IsWindow(window));
}

using PrinterService = WindowsTest;

TEST_F(PrinterService, TurnsTheSystemsRefusalsIntoErrors) {
    WindowsPrinters printers;
    EXPECT_THROW(printers.OpenRaw(L"Ninguna"), Error);
    EXPECT_THROW(printers.OpenDrawn(L"Ninguna", {}), Error);
    // No job has been begun on either of these two, so writing to one and ending one are refused.
    EXPECT_THROW(printers.OpenRaw(kOtherPrinter)->Write("sin trabajo"), Error);
    EXPECT_THROW(printers.OpenDrawn(kOtherPrinter, {})->EndJob(), Error);
    EXPECT_FALSE(printers.OpenDrawn(kOtherPrinter, {})->HasFont(L"Ninguna"));
    EXPECT_TRUE(printers.OpenDrawn(kOtherPrinter, {})->HasFont(L"ARIAL"));
}

// The sandbox's driver leaves no trace of the colour mode in its jobs.
TEST_F(PrinterService, TheDriverTakesTheColourMode) {
    // Both modes are asked for, since one of them may be the driver's default and would hold
    // without the setting.
    EXPECT_EQ(DeviceMode(kOtherPrinter, {.colour = true}).front().dmColor, DMCOLOR_COLOR);
    EXPECT_EQ(DeviceMode(kOtherPrinter, {.colour = false}).front().dmColor, DMCOLOR_MONOCHROME);
}

}  // namespace
}  // namespace velmora::e2e
