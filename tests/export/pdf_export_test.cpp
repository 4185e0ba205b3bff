/*
 * Exports reports to real PDF files and reads them back, comparing text, fonts, sizes, colours,
 * positions, pictures and page sizes. Many tests put page texts straight into the report with
 * Adopt or AdoptBare, call Save, which also has the file checked, and take the drawn text from
 * Items. Others compose through the control, where paper, pictures or yields matter. The queue
 * counts the export's yields and can run an action inside one, which is how cancelling and
 * re-entry are tried.
 */
#include "export/pdf_export.h"

#include <regex>

#include "common/code_page.h"
#include "common/file.h"
#include "support/core_test.h"
#include "support/pdf_reading.h"

namespace velmora {
namespace {

// Reports no marked page and ignores the font calls, so ExportPdf can run without a preview and
// draws the stored page text.
struct FakePdfPreview : PdfPreview {
    std::optional<std::string> MarkedPage(int32_t) override { return std::nullopt; }
    void PrnSetPreviewFont() override {}
    void ResetFont() override {}
};

class PdfExport : public ControlTest {
protected:
    // A finished report with these page texts, each with the footer.
    void Adopt(const std::vector<std::string>& bodies, const std::string& footer = {}) {
        PageStore pages;
        for (const std::string& body : bodies) pages.Add(body, footer);
        report().AdoptPages(std::move(pages));
        // While a report is open, SAVE_PDF asks whether to end it first.
        report().m_bDocumentoAbierto = false;
    }

    void AdoptBare(const std::vector<std::string>& bodies, const std::string& footer = {}) {
        // Without the header, Items holds body and footer alone, and the page's first line is
        // drawn like the others.
        report().settings.m_lTipoEncabezado = vbEncabezadoNinguno;
        Adopt(bodies, footer);
    }

    void Save() {
        EXPECT_TRUE(control.SAVE_PDF(L"out.pdf"));
        CheckPdf("out.pdf");
    }

    // A page's text items, as "text:font:size", then ":x:y" if wanted, ":red" and ":underlined".
    static std::vector<std::string> Items(int page = 1, bool placed = false) {
        // Captures the colour's first digit, the font number, the size, x, y, the text and
        // whatever stands between ET and the closing Q, which is taken as an underline. The
        // colour's other digits must be zeros, so black and red text is matched. Parentheses in
        // the text keep their backslashes.
        static const std::regex item(
            R"(q (\d)[0. ]+rg / BT / /Fnt(\d) (\S+) Tf / (\S+) (\S+) Td / \((.*?)\) Tj / ET / ([^Q]*)Q)");
        const std::string content = PageContent("out.pdf", page);
        std::vector<std::string> items;
        for (std::sregex_iterator i(content.begin(), content.end(), item), end; i != end; ++i) {
            items.push_back(i->format(placed ? "$6:$2:$3:$4:$5" : "$6:$2:$3") +
                            ((*i)[1] == "1" ? ":red" : "") + (i->length(7) ? ":underlined" : ""));
        }
        return items;
    }

    // The action runs inside that yield, counted from 1.
    void AtYield(size_t number, std::function<void()> action) {
        // For number 5 this queues four empty tasks and then the action, one for each yield. The
        // number must be at least 1, since back() needs an element.
        queue.waiting.assign(number, nullptr);
        queue.waiting.back() = std::move(action);
    }
};

TEST_F(PdfExport, HeaderTextAndFooterStandWhereTheyShould) {
    report().settings.m_lLineasxPulgada = 6;
    control.Reporte_Nombre("Diario (1)");
    // The \xA4 parts the first line's left text from the page number, and that line goes into the
    // header. The left text is padded to 118 columns: 8 for the date and 110 blanks. The literal
    // is split because \xA47 would be read as one escape.
    Adopt({"05/03/06\xA4"
           "7\r\nA|b^95c\r\n\r\nd\r\n",
           "sin marca\r\nfin"},
          "^11pie|\r\n\r\nresto");
    queue.runs = 0;
    Save();

    // Six lines per inch make each step 72 / 6 = 12 points, and blank lines use a step without an
    // item. The ^95 splits the run: c starts three columns of 0.6 * 7.2 = 4.32 points after A, at
    // 12.756 + 12.96 = 25.716. A bar in the body is drawn as a blank, while the footer's codes and
    // bar are drawn as they stand.
    EXPECT_THAT(Items(1, true),
                ElementsAre(Blanks(41) + "EMPRESA:2:11.25:12.756:770.74",
                            "05/03/06" + Blanks(110) + "HOJA    7/2   :2:7.2:12.756:758.74",
                            Blanks(40) + "Diario \\(1\\):2:11.25:12.756:746.74", "A b:2:7.2:12.756:734.74",
                            "c:2:7.2:25.716:734.74", "d:2:7.2:12.756:710.74", "^11pie|:2:7.2:12.756:698.74",
                            "resto:2:7.2:12.756:674.74"));
    const auto second = Items(2, true);
    // The second page has no mark and shows the 7 of the first again.
    EXPECT_THAT(second.at(1), HasSubstr("HOJA    7/2 "));
    EXPECT_EQ(second.at(4), "^11pie|:2:7.2:12.756:722.74");
    EXPECT_THAT(OutputOf("pdfinfo out.pdf"), testing::ContainsRegex("Title: +Diario \\(1\\)"));
    // Once at the start; then after each company line, text run and footer line.
    EXPECT_EQ(queue.runs, 1 + (1 + 3 + 2) + (1 + 1 + 2));
    EXPECT_THAT(exportProgress.shown, IsEmpty());
    EXPECT_THAT(shell.openedDocuments, IsEmpty());
}

TEST_F(PdfExport, WhatTheCodesDo) {
    // A code is a caret and two characters, and one that is no number, such as ^xx, acts as ^0. ^6
    // lasts to the end of its line or to ^7, and ^98 to ^99 interrupts the red of ^80. ^50 takes a
    // name and ^51 a size up to the next caret: ^5110.5^ sets 10.5, which then outranks ^0 until
    // ^52.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"^0 a^1 b^2 c^xxd", {"a:2:11.25", "b:2:8", "c:2:7.2", "d:2:11.25"}},
        {"^3 ^4 ^5 ^40^41^91^95^901,1,1,1,1^91a^90b", {"a:2:7.2", "b:2:7.2"}},
        {"^6 a\r\nb^6 ^7 c", {"a:2:11.25", "b:2:7.2", "c:2:7.2"}},
        {"^8 a^9 ^11b^12c", {"a:2:7.2:underlined", "b:3:7.2", "c:2:7.2"}},
        {"^80a^98b^99c^81d", {"a:2:7.2:red", "b:2:7.2", "c:2:7.2:red", "d:2:7.2"}},
        {"^50Arial^^5110.5^a^0 b^52c", {"a:2:10.5", "b:2:10.5", "c:2:7.2"}},
        {"^50times new roman^^5112^a^11b^12c", {"a:1:12", "b:3:12", "c:2:12"}},
        {"^50Arial^^1 a^50b", {"a:2:8", "b:2:8"}},
        // Sizes that no font has give the report's own.
        {"^0 ^51 0^a^5110^b^51-3^c^511639^d^511e99^e",
         {"a:2:7.2", "b:2:10", "c:2:7.2", "d:2:7.2", "e:2:7.2"}}};
    for (const auto& [text, items] : cases) {
        AdoptBare({text});
        Save();
        EXPECT_EQ(Items(), items) << text;
    }

    // Code 13 brings a message and is passed over. Code 10 ends the page there, so neither the
    // rest of the line nor the footer is drawn.
    AdoptBare({"a^13b^10dropped\r\n"}, "no footer\r\n");
    Save();
    EXPECT_THAT(Items(), ElementsAre("a:2:7.2", "b:2:7.2"));
    EXPECT_THAT(messages.Take(), ElementsAre(L"NO SE HA IMPLEMENTEADO ESE CÓDIGO 13."));
}

TEST_F(PdfExport, ThePreviewMarksItsHitsAndWarnsOnceOfAMissingFont) {
    AdoptBare({"^80-1,250^81 pesos\r\n", "^50Rara^^519^a^50Rara^^519^b"});
    previewWindows.inDialog = [](FakeDialog& dialog) {
        dialog.text = L"25";
        dialog.user->cmdFind_Click();
    };
    Save();
    EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr(L"No se encontró la fuente Rara")));

    // The search marks the 25 in the second export. The text around it is already red, so the hit
    // is drawn in black between two red runs.
    control.OnCommand(vbCommand_FindNEXT);
    Save();
    EXPECT_THAT(Items(), ElementsAre("-1,:2:7.2:red", "25:2:7.2", "0:2:7.2:red", " pesos:2:7.2"));
}

TEST_F(PdfExport, ColourUnderlineAndCustomSizeCarryOverToTheNextPage) {
    AdoptBare({"^80^8 ^11^5110^a\r\n", "b\r\n"}, "pie\r\n");
    Save();
    // The footer keeps the font and size of the text but not its red or underline. On the next
    // page the font is back to 2, while colour, underline and size go on.
    EXPECT_THAT(Items(1), ElementsAre("a:3:10:red:underlined", "pie:3:10"));
    EXPECT_THAT(Items(2), ElementsAre("b:2:10:red:underlined", "pie:2:10"));
    EXPECT_TRUE(report().font.m_bFuentePropia);
}

TEST_F(PdfExport, HeaderLinesTakeTheirPitchesAfterTheRangeLine) {
    control.Reporte_Rango("r");
    control.Encabezado("x", vbNone, 0, vbletra12cpi);
    control.Encabezado("y", vbNone, 0, vbLetra20Cpi);
    report().settings.m_lTamanoLetra = vbLetra15Cpi;
    report().settings.m_bManual = true;
    // The range line comes first and takes no pitch from the header lines, so the pitches go to x
    // and y, giving sizes 8 and 6. The body goes on with the 6 of the line before it.
    Adopt({"^2 r\r\nx\r\ny\r\nbody\r\n"}, "no footer\r\n");
    Save();
    EXPECT_THAT(Items(), ElementsAre("r:2:7.2", "x:2:8", "y:2:6", "body:2:6"));
    EXPECT_THAT(messages.Take(), ElementsAre(L"No de cpi equivocado."));
}

TEST_F(PdfExport, AFirstLineThatIsTooLongOrHoldsCodesCostsNothing) {
    // The first line is cut to 118 columns before the page number, so 12 of the 130 letters are
    // lost. Its codes do not change the header line itself, yet the font and size they set hold
    // for the body: font 1 at 9 points.
    Adopt({"^50Times^^519^" + std::string(130, 'x') +
           "\xA4"
           "1\r\nbody\r\n"});
    Save();
    EXPECT_THAT(Items(), ElementsAre(HasSubstr("EMPRESA:2:11.25"),
                                     std::string(118, 'x') + "HOJA    1/1   :2:7.2", "body:1:9"));
}

TEST_F(PdfExport, ThePaperHoldsTheCompanyLineAndTheLongestLine) {
    // vbPapelCarta stays 612 points wide even for 200 columns, but upright automatic paper grows
    // when left margin and line pass its width. At pitch 10 a column is 0.6 * 11.25 = 6.75 points:
    // 94 columns end at 12.756 + 634.5 = 647.256 and fit in 648, while 95 end at 654.006 and give
    // 641.25 + 2 * 12.756 = 666.762.
    const struct {
        int32_t orientation, paper, pitch, columns;
        std::string size, top;
    } cases[] = {{vbPapelVertical, vbPapelCarta, 17, 200, "612 792", "770.74"},
                 {vbPapelVertical, vbPapelOficio, 17, 10, "612 1008", "985.039"},
                 {vbPapelVertical, vbPapelAutomatico, 17, 10, "648 792", "770.74"},
                 {vbPapelVertical, vbPapelAutomatico, 17, 169, "792 792", "770.74"},
                 {vbPapelVertical, vbPapelAutomatico, 10, 94, "648 792", "770.74"},
                 {vbPapelVertical, vbPapelAutomatico, 10, 95, "666.762 792", "770.74"},
                 {vbPapelVertical, vbPapelAutomaticoNoLandScape, 17, 134, "595.2 842", "829.134"},
                 {vbPapelVertical, vbPapelAutomaticoNoLandScape, 17, 135, "608.712 842", "829.134"},
                 {vbPapelVertical, vbPapel15Pulgadas, 10, 136, "943.512 842", "770.74"},
                 {vbPapelHorizontal, vbPapelOficio, 17, 10, "1008 612", "602.362"},
                 {vbPapelHorizontal, vbPapel15Pulgadas, 17, 200, "792 612", "602.362"}};
    for (const auto& c : cases) {
        Begin();
        control.ConfigurarPagina(c.pitch, 8, c.paper, c.orientation);
        Line("first page");
        control.FF();
        // The long line stands on the second page, so a width taken from the first page alone
        // would fail.
        Line(std::string(static_cast<size_t>(c.columns), 'x'));
        control.EndDoc();
        Save();
        EXPECT_THAT(ReadWholeFile("out.pdf"), HasSubstr("/MediaBox [0 0 " + c.size + "]")) << c.size;
        EXPECT_THAT(Items(1, true).at(0), testing::EndsWith(c.top)) << c.size;
    }
}

TEST_F(PdfExport, OnlyPicturesFromBitmapAndJpegFilesAreDrawn) {
    for (const char* file : {"logo.bmp", "photo.jpeg", "drawing.gif"}) {
        OutputOf(std::string("convert -size 400x100 xc:red -type truecolor ") + file);
    }
    // The picture loader knows gone.bmp although no such file is on disk, and handle 5 gives a
    // picture without naming a file. Neither is drawn.
    for (const wchar_t* file : {L"logo.bmp", L"photo.jpeg", L"drawing.gif", L"gone.bmp"})
        pictures.Add(file, 400, 100);
    pictures.handles[5] = pictures.files[L"logo.bmp"];
    control.SetLogotipo(L"logo.bmp|2|3|4|2|1");
    control.SetLogotipoImprime(true);
    Begin();
    control.Encabezado("the logo follows the first header line");
    Line("text");
    for (const wchar_t* file : {L"drawing.gif", L"photo.jpeg", L"gone.bmp"}) {
        ASSERT_TRUE(control.InsertaImagenArchivo(file, {1, 5, 4, 2}, false, false));
    }
    ASSERT_TRUE(control.InsertaImagenHdc(5, {1, 1, 1, 1}));
    control.FF();
    // Picture 42 was never inserted, so the code draws nothing and the page shows the logo alone.
    Line("^9042,1,1,1,1^91");
    control.EndDoc();
    Save();

    // One centimetre is 28.346 points, so 4 by 2 gives 113.386 by 56.693. The bitmap's height is
    // negative because its rows are stored from the bottom up and must be turned over.
    const std::string logo = "q\r113.386  0 0 -56.693 68.032 697.039 cm\r/Logo Do\rQ / ";
    // The JPEG is 400 by 100 pixels, so a width of 4 cm gives a height of 1 cm although 2 were
    // asked for. Its number counts the inserted pictures, the GIF being the first.
    const std::string photo = "q\r113.386  0 0 28.346 41.102 600.378 cm\r/Img2 Do\rQ / ";
    EXPECT_THAT(PageContent("out.pdf", 1), HasSubstr("Q / " + logo + photo + "q 0.000"));
    EXPECT_THAT(PageContent("out.pdf", 2), HasSubstr("Q / " + logo + "q 0.000"));
    EXPECT_THAT(ReadWholeFile("out.pdf"), HasSubstr("/XObject <<\r/Logo 11 0 R \r/Img2 13 0 R \r\r>>"));
}

TEST_F(PdfExport, TheCommandAsksForAFileShowsProgressAndOpensIt) {
    Line("text");
    control.OnCommand(vbExportar_PDF);  // No, to ending the report.
    EXPECT_THAT(shell.dialogs, IsEmpty());
    messages.answers = {Answer::Yes};
    EXPECT_FALSE(control.SAVE_PDF(L" "));  // The dialog is cancelled.
    EXPECT_EQ(messages.Take().size(), 2u);
    EXPECT_EQ(shell.dialogs.at(0).file, L"C:\\Quorvel.pdf");
    EXPECT_FALSE(settings.values.contains(L"EXPORT_PDF"));

    shell.chosenFile = L"D:\\a b & c";
    control.OnCommand(vbExportar_PDF);
    EXPECT_THAT(shell.openedDocuments, ElementsAre(L"D:\\a b & c"));
    EXPECT_THAT(ReadWholeFile("D:\\a b & c"), HasSubstr("/Title (Quorvel.pdf)"));
    const auto& window = exportProgress.shown.at(0);
    EXPECT_EQ(window.caption, L"Exportación a PDF ");
    EXPECT_THAT(window.labels, ElementsAre(L"Creando documento PDF"));
    EXPECT_EQ(window.maximum, 1);
    EXPECT_FALSE(window.IsOpen());

    control.Reporte_Nombre("Mayor 1/2");
    EXPECT_TRUE(control.SAVE_PDF(L""));
    // The folder comes from the file chosen last, and the slash in the report's name becomes a
    // blank, since it would otherwise start a folder.
    EXPECT_EQ(shell.dialogs.back().file, L"D:\\Mayor 1 2.pdf");
    EXPECT_EQ(shell.openedDocuments.size(), 1u);
}

TEST_F(PdfExport, CancelLeavesAValidFileWithThePagesBegun) {
    AdoptBare({"a\r\nb\r\n", "c\r\nd\r\ne\r\n", "f\r\n"}, "pie\r\n");
    shell.chosenFile = L"out.pdf";
    const auto cancel = [&] { exportProgress.shown.back().PressCancel(); };
    // Yield 1 comes at the start, 2 to 4 after a, b and the footer, and 5 after c. The export
    // still draws d before it stops, so e and the second footer are missing, but the file is
    // complete and gets opened.
    AtYield(5, cancel);
    control.OnCommand(vbExportar_PDF);
    CheckPdf("out.pdf");
    EXPECT_EQ(PageCountOf("out.pdf"), 2);
    EXPECT_THAT(Items(2), ElementsAre("c:2:7.2", "d:2:7.2"));
    EXPECT_THAT(exportProgress.shown.at(0).values, ElementsAre(1, 2));
    EXPECT_THAT(shell.openedDocuments, ElementsAre(L"out.pdf"));

    // When the export is cancelled before the first page there is nothing to keep, and the result
    // is false.
    AtYield(1, cancel);
    EXPECT_FALSE(control.SAVE_PDF(L""));
}

TEST_F(PdfExport, ARangeOfPages) {
    AdoptBare({"a", "b", "c"});
    FakePdfPreview preview;
    // A last page of 0 runs to the end of the report. A first page of 0 means the last one alone,
    // so {0, 2} gives b and not ab.
    const std::tuple<int32_t, int32_t, std::string> cases[] = {{0, 2, "b"}, {2, 0, "bc"}, {1, 2, "ab"}};
    for (const auto& [first, last, expected] : cases) {
        EXPECT_TRUE(ExportPdf(report(), preview, {L"out.pdf", false, first, last}));
        EXPECT_EQ(OutputOf("pdftotext out.pdf - | tr -d '[:space:]'"), expected);
    }
}

TEST_F(PdfExport, GivingUpOnABadPageIsFalseAndKeepsTheOlderFile) {
    pictures.Add(L"p.gif", 1, 1);
    control.InsertaImagenArchivo(L"p.gif", {}, false, false);
    shell.chosenFile = L"out.pdf";
    // The first page lacks the caret that ends the size, and the second gives two numbers where a
    // picture code has five. Each error is seen twice, from the command and from SAVE_PDF.
    const std::pair<std::string, std::wstring> cases[] = {{"a^5112", L"EXPORT_PDF 5"},
                                                          {"^901,2^91", L"EXPORT_PDF 9"}};
    for (const auto& [page, error] : cases) {
        AdoptBare({page, "never reached"});
        WriteWholeFile("out.pdf", "the earlier one");
        control.OnCommand(vbExportar_PDF);
        EXPECT_FALSE(control.SAVE_PDF(L"out.pdf"));
        EXPECT_THAT(messages.Take(), ElementsAre(error, error));
        EXPECT_EQ(ReadWholeFile("out.pdf"), "the earlier one");
    }
    EXPECT_THAT(shell.openedDocuments, IsEmpty());
    EXPECT_FALSE(exportProgress.shown.back().IsOpen());
}

TEST_F(PdfExport, AFullDiskIsNeverASuccessAndRetryMakesItGood) {
    OutputOf("convert -size 400x300 xc:red -type truecolor p.bmp");
    pictures.Add(L"p.bmp", 400, 300);
    control.InsertaImagenArchivo(L"p.bmp", {}, false, false);
    AdoptBare(std::vector<std::string>(200, std::string(2000, 'x')));
    shell.chosenFile = L"out.pdf";
    Save();
    const std::string whole = ReadWholeFile("out.pdf");

    for (const size_t room : {size_t{0}, size_t{200'000}, size_t{500'000}, whole.size() - 1}) {
        std::optional<FullDisk> disk(room);
        messages.whileOpen = nullptr;
        control.OnCommand(vbExportar_PDF);
        const bool saved = control.SAVE_PDF(L"out.pdf");
        // The two saves before this find the disk still full after their box. From here opening
        // the box frees it, so Retry can start over and must give the same bytes.
        messages.whileOpen = [&] { disk.reset(); };
        messages.answers = {Answer::Retry};
        const bool savedAfterRetry = control.SAVE_PDF(L"out.pdf");

        EXPECT_FALSE(saved) << room;
        EXPECT_TRUE(savedAfterRetry) << room;
        EXPECT_TRUE(ReadWholeFile("out.pdf") == whole) << room;
        const auto boxes = messages.Take();
        EXPECT_THAT(boxes, testing::AllOf(testing::SizeIs(3), testing::Each(testing::EndsWith(L" 61"))));
    }
    EXPECT_THAT(shell.openedDocuments, IsEmpty());
}

// The disk is first touched by the write that overflows the buffer, so a long title can choose that write.
// It has room again at once: the writes that follow succeed, and must not hide the one that did not.
TEST_F(PdfExport, WhicheverWriteFailsCancelIsAFailureAndRetryLosesNothing) {
    for (const std::string file : {"p.bmp", "p.jpg"}) {
        OutputOf("convert -size 2x2 xc:red -type palette -compress none " + file);
        pictures.Add(ToWide(file), 2, 2);
        ASSERT_TRUE(control.InsertaImagenArchivo(ToWide(file), {}, false, false));
    }
    Adopt({"\r\n^901,1,1,1,1^91^8 a\r\n", "\r\n^902,1,1,1,1^91b\r\n"}, "pie\r\n");
    std::string& title = report().settings.m_sReporteNombre;
    title = "t";
    Save();
    const std::string small = ReadWholeFile("out.pdf");
    ASSERT_THAT(small, testing::AllOf(HasSubstr("/Img1 Do"), HasSubstr("/Img2 Do")));

    const auto saveOnFullDisk = [&](Answer answer) {
        std::optional<FullDisk> disk(1000);
        messages.whileOpen = [&] { disk.reset(); };
        messages.answers = {answer};
        return control.SAVE_PDF(L"out.pdf");
    };
    // The title's length can move only what follows it, so the walk over the line ends starts
    // there.
    for (size_t end = small.find(kCrLf, small.find("/Title")); end != std::string::npos;
         end = small.find(kCrLf, end + 1)) {
        SCOPED_TRACE("the line that ends at " + std::to_string(end));
        // The small file has a one-letter title, so a title of n letters moves what follows by n -
        // 1. With n = kCapacity + 1 - end, the line break at end moves to offset kCapacity, the
        // first byte that no longer fits. For end = 500 the move is kCapacity - 500.
        title.assign(BufferedFile::kCapacity + 1 - end, 't');
        ASSERT_TRUE(control.SAVE_PDF(L"whole.pdf"));

        // The box frees the disk for both answers, so Cancel must fail on the earlier error even
        // though later writes succeed.
        ASSERT_FALSE(saveOnFullDisk(Answer::Cancel));
        ASSERT_TRUE(saveOnFullDisk(Answer::Retry));
        ASSERT_TRUE(ReadWholeFile("out.pdf") == ReadWholeFile("whole.pdf"));
        ASSERT_THAT(messages.Take(), ElementsAre(L"WriteObj 61", L"WriteObj 61"));
    }
}

TEST_F(PdfExport, WhatHappensBeforeItOrInsideItsYieldsDoesNotChangeTheFile) {
    const auto compose = [&] {
        Begin();
        control.Encabezado("cabecera", vbNone, 0, vbletra12cpi);
        for (int line = 0; line < 100; ++line) Line("line " + std::to_string(line));
        control.EndDoc();
    };
    compose();
    Save();
    const std::string undisturbed = ReadWholeFile("out.pdf");

    const auto leaveCustomFont = [&] { report().font = {true, 30, "Arial"}; };
    const auto nextReport = [&] {
        Begin();
        control.Encabezado("otra", vbNone, 0, vbLetra20Cpi);
        Line("other");
    };
    const auto secondExport = [&] { EXPECT_TRUE(control.SAVE_PDF(L"inner.pdf")); };
    for (const auto& action : std::vector<std::function<void()>>{leaveCustomFont, nextReport, secondExport}) {
        // The actions replace the report or its font, so each round composes anew. The custom font
        // is then left behind before the export starts, and must not show in it.
        compose();
        leaveCustomFont();
        // The tenth yield falls among the hundred lines. A changed font, a new report or a nested
        // export begun there must not reach the export under way.
        AtYield(10, action);
        Save();
        EXPECT_TRUE(ReadWholeFile("out.pdf") == undisturbed);
    }
    EXPECT_TRUE(ReadWholeFile("inner.pdf") == undisturbed);
}

TEST_F(PdfExport, AReportWithNoPageGivesAFileThatReadersOpen) {
    control.Inicializa(false, false);
    // Ending without a line leaves the report with no page, yet the PDF still carries the header
    // text.
    control.EndDoc();
    ASSERT_EQ(report().Pagina_Contador(), 0);
    Save();
    EXPECT_THAT(OutputOf("pdftotext out.pdf -"), HasSubstr("EMPRESA"));
}

TEST_F(PdfExport, TheLongestReportExports) {
    AdoptBare(std::vector<std::string>(kMaxPages, "x"));
    EXPECT_TRUE(control.SAVE_PDF(L"out.pdf"));
    EXPECT_EQ(PageCountOf("out.pdf"), kMaxPages);
    EXPECT_THAT(OutputOf("pdftotext -f 99999 out.pdf -"), testing::StartsWith("x"));
}

}  // namespace
}  // namespace velmora
