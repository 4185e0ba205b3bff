/*
 * Pins down the text of finished PDF files, from the smallest document byte for byte to paper
 * boxes, pages, reusable forms and file names. The tests share the `writer` of their fixture: they
 * change it, close the document with Finish() and search the result for exact fragments. Object
 * numbers are handed out in the order of the calls, so an added or moved call shifts the numbers
 * that later expectations name.
 */
#include "common/code_page.h"
#include "writer_test.h"

namespace velmora {
namespace {

using PdfDocument = WriterTest;

TEST_F(PdfDocument, TheEmptyDocumentByteForByte) {
    // The title has no effect at this point: the information dictionary below still holds the
    // default one.
    writer.SetTitle("too late");
    const std::string file = Finish();
    // The cross-reference table depends on every byte before it. Object 4 starts at 342 and takes
    // 47 bytes, so object 3, written after it, starts at 389.
    EXPECT_EQ(file.size(), 695u);
    EXPECT_EQ(
        file,
        "%PDF-1.3\r\n"
        "1 0 obj\r\n<<\r/Title (\\(senza titolo\\))\r/Author (Velmora)\r/Creator  (VelPDF)\r/Producer ()\r"
        "/CreationDate (D:20060305143000+01'00')\r>>\r\nendobj\r\n"
        "2 0 obj\r\n<<\r/Type /Catalog\r/Pages 3 0 R\r/PageLayout /OneColumn\r/PageMode /UseNone\r"
        "/Lang (it) \r/ViewerPreferences << /HideToolbar false /DisplayDocTitle true "
        "/HideWindowUI false >>\r>>\r\nendobj\r\n"
        "4 0 obj\r\n<<\r/ProcSet [/PDF /Text ]\r>>\r\nendobj\r\n"
        "3 0 obj\r\n<<\r/Type /Pages\r/Count 0\r/MediaBox [0 0 595.2 842]\r/CropBox [0 0 595.2 842]\r\r"
        "/Kids [ ]\r/Resources 4 0 R\r>>\r\nendobj\r\n"
        "xref\r\n0 5\r\n0000000000 65535 f\r\n0000000010 00000 n\r\n0000000150 00000 n\r\n"
        "0000000389 00000 n\r\n0000000342 00000 n\r\n"
        "trailer\r<<\r/Size 5\r/Info 1 0 R\r/Root 2 0 R\r>>\r\nstartxref\r514\r\n%%EOF\r\r\n");
}

TEST_F(PdfDocument, PaperMarginAndOrientation) {
    // The inner lambda copies unit, setter and value, because the parameters of `inUnit` are gone
    // by the time a case runs. The scale mode must come first, as it decides how the value is
    // converted: 21 cm / 2.54 * 72 = 595.276 points.
    const auto inUnit = [&](PdfUnit unit, void (clsPdfWriter::*set)(float), float value) {
        return [=, this] {
            writer.SetScaleMode(unit);
            (writer.*set)(value);
        };
    };
    // Landscape leaves the media box alone and adds a rotation, and the custom size keeps the
    // default paper. A margin moves all four edges of the crop box inwards: half an inch gives 36,
    // 595.2 - 36 = 559.2 and 842 - 36 = 806. In an unknown unit the margin counts as nothing.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { writer.SetOrientation(PdfOrientation::Landscape); }, "[0 0 595.2 842]\r/Rotate 90\r/Kids"},
        {[&] { writer.SetPaperSize(PdfPaper::A3); }, "/MediaBox [0 0 842 1190.5]"},
        {[&] { writer.SetPaperSize(PdfPaper::Fanfold); }, "/MediaBox [0 0 612 864]"},
        {[&] { writer.SetPaperSize(PdfPaper::Custom); }, "/MediaBox [0 0 595.2 842]"},
        {inUnit(PdfUnit::Centimetres, &clsPdfWriter::SetPaperWidth, 21), "/MediaBox [0 0 595.276 842]"},
        {inUnit(PdfUnit::Millimetres, &clsPdfWriter::SetPaperHeight, 254), "/MediaBox [0 0 595.2 720]"},
        {inUnit(PdfUnit::Inches, &clsPdfWriter::SetMargin, 0.5), "/CropBox [36 36 559.2 806]"},
        {inUnit(PdfUnit::Centimetres, &clsPdfWriter::SetMargin, 1),
         "/CropBox [28.346 28.346 566.854 813.654]"},
        {inUnit(PdfUnit{9}, &clsPdfWriter::SetMargin, 1), "/CropBox [0 0 595.2 842]"}};
    for (const auto& [set, expected] : cases) {
        // A fresh writer keeps the paper, margin and unit of one case out of the next.
        writer = clsPdfWriter();
        Open();
        set();
        EXPECT_THAT(Finish(), HasSubstr(expected));
    }
}

// A page takes a dictionary, a content stream and the stream's length as an object of its own.
// Numbers 1 to 4 belong to the document, so the pages start at objects 5 and 8.
TEST_F(PdfDocument, APageIsThreeObjects) {
    EXPECT_EQ(writer.BeginPage(), 1);
    writer.EndPage();
    EXPECT_EQ(writer.BeginPage(), 2);
    writer.MoveTo(1, 2);
    writer.EndPage();
    EXPECT_EQ(writer.Pages(), 2);
    const std::string file = Finish();
    EXPECT_THAT(file, HasSubstr("5 0 obj\r\n<<\r/Type /Page\r/Parent 3 0 R\r/Contents 6 0 R\r>>\r\nendobj\r\n"
                                "6 0 obj\r\n<< /Length 7 0 R >>\rstream\r\nendstream\r\nendobj\r\n"
                                "7 0 obj\r\n0\r\nendobj\r\n"));
    // The length counts the operator with its line end: five characters of "1 2 m" and CR LF make
    // 7.
    EXPECT_THAT(file, HasSubstr("stream\r\n1 2 m\r\nendstream\r\nendobj\r\n10 0 obj\r\n7\r\nendobj\r\n"));
    EXPECT_THAT(file, HasSubstr("/Kids [5 0 R 8 0 R  ]"));
}

TEST_F(PdfDocument, FormObjectsAppearOnThePagesThatTheirFlagsSelect) {
    // Bit 2 puts a form on even pages and bit 4 on odd ones. Adding 8 keeps it off page 1, yet 15
    // shows on all three pages. Forms 0, 1, 8 and 16 select no page, so F0 appears just where it
    // is drawn by name, after the automatic forms.
    for (const int32_t flags : {0, 1, 2, 4, 6, 7, 8, 11, 13, 14, 15, 16}) {
        writer.StartObject("F" + std::to_string(flags), flags);
        writer.DrawCircle(100, 742, 50, kPathFill);
        writer.EndObject();
    }
    ExpectOperators({{[&] { writer.DrawObject("F0"); }, "/F4 Do / /F6 Do / /F7 Do / /F15 Do / /F0 Do / "},
                     {[] {}, "/F2 Do / /F6 Do / /F7 Do / /F11 Do / /F14 Do / /F15 Do / "},
                     {[] {}, "/F4 Do / /F6 Do / /F7 Do / /F13 Do / /F14 Do / /F15 Do / "}});
    // The circle's centre lies at 742 from the bottom, which is 842 - 742 = 100 from the top,
    // where ColourAt counts from.
    EXPECT_EQ(ColourAt("out.pdf", 100, 100), "000000");
    const std::string file = ReadWholeFile("out.pdf");
    EXPECT_THAT(file,
                HasSubstr("<<\r/Type /XObject\r/Subtype /Form\r/FormType 1\r/Name /F0\r"
                          "/BBox [0 0 595.2 842]\r/Matrix [1 0 0 1 0 0]\r/Length 6 0 R >>\rstream\r\n"));
    EXPECT_THAT(file, HasSubstr("/ProcSet [/PDF /Text ]\r/XObject <<\r\r/F0 5 0 R \r/F1 7 0 R \r"));
}

TEST_F(PdfDocument, ABlankNameIsMadeUpFromTheTime) {
    std::wstring name = L"  ";
    ASSERT_TRUE(writer.InitPDFFile(name));
    EXPECT_THAT(ToAnsi(name), testing::MatchesRegex(R"(\./~[0-9A-F]+\.pdf)"));
    // InitPDFFile writes the invented name back into `name`. After "./~" comes a hexadecimal
    // number, and stoi stops at the dot. Without its last decimal digit it reads day 5, 14:30:00,
    // the same moment as the creation date of the empty document.
    EXPECT_EQ(std::stoi(name.substr(3), nullptr, 16) / 10, 5'14'30'00);
    writer.ClosePDFFile();
    CheckPdf(ToAnsi(name));
}

TEST_F(PdfDocument, AMissingFolderIsLoggedAndARefusedFileIsNot) {
    std::wstring name = L"nowhere/out.pdf";
    EXPECT_FALSE(writer.InitPDFFile(name));
    EXPECT_THAT(messages.Take(), ElementsAre(L"InitPDFFile 76"));

    name = L"/proc/sys/kernel/ostype";  // Refused even to root.
    EXPECT_FALSE(writer.InitPDFFile(name));
    EXPECT_EQ(messages.boxes.at(0).title, L"Exportación de Pdf");
    // ElementsAre admits nothing besides the box's text, so a log entry for the refused file would
    // fail here.
    EXPECT_THAT(messages.Take(), ElementsAre(L"El archivo " + name +
                                             L", esta esta siendo usado por otra "
                                             L"aplicación, por favor verifique."));
}

}  // namespace
}  // namespace velmora
