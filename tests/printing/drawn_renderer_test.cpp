/*
 * Draws stored report pages on a fake printer and compares what landed on the sheet with the
 * expected runs. Store fills the report, a DrawnRenderer turns one page into text runs and
 * pictures, and Draw reads them back as short strings with their position in twips, 1440 to the
 * inch. The job is started when the fixture is made, and each drawn page needs its own StartPage
 * before the renderer is called.
 */
#include "printing/drawn_renderer.h"

#include <cmath>

#include "common/code_page.h"
#include "common/numbers.h"
#include "common/text.h"
#include "stored_pages.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

struct DrawnPage : StoredPagesTest {
    DrawnPage() { device->StartJob(L""); }

    FakePrinters::Sheet& Sheet() { return printers.jobs.back().sheets.back(); }

    // A line for each run: "x,y size[b][u][ font]:text".
    Lines Draw(DrawnRenderer& renderer, int32_t page) {
        device->StartPage();
        EXPECT_TRUE(renderer.ImprimePagina(page));
        Lines lines;
        for (const auto& [text, at, font] : Sheet().runs) {
            lines.push_back(std::to_string(std::lround(at.x)) + "," + PointText(at.y) + " " +
                            PointText(font.size) + (font.weight == 700 ? "b" : "") +
                            (font.underline ? "u" : "") +
                            (font.name == L"COURIER NEW" ? "" : " " + ToAnsi(font.name)) + ":" + text);
        }
        return lines;
    }

    Lines Draw(const std::string& body, const std::string& footer = {}, bool wide = false) {
        Store({body}, footer);
        DrawnRenderer renderer(report, *device, wide);
        return Draw(renderer, 1);
    }

    std::unique_ptr<DrawnJob> device = printers.OpenDrawn(L"Laser", {});
    const std::string company = "0,0 11.25:" + Blanks(41) + "EMPRESA";
};

TEST_F(DrawnPage, TheHeaderTakesTheRowsThatItsSettingsAskFor) {
    const std::string name = " 11.25:" + Blanks(42) + "Diario";
    // The title, 109 blanks and the 16 characters of the sheet text fill 132 columns: 7 + 109 +
    // 16.
    const std::string sheet = "0,180 7.2:Listado" + Blanks(109) + "HOJA 12345/1    ";
    const struct {
        bool sheets, date, named;
        Lines expected;
    } cases[] = {
        {true, false, true, {company, sheet, "0,360" + name, "0,540 7.2:a"}},
        {false, true, false, {company, "0,180 7.2:Listado", "0,540 7.2:a"}},
        {false, false, true, {company, "0,180" + name, "0,360 7.2:a"}},
        {false, false, false, {company, "0,0 7.2:a"}},
    };
    report.settings.m_sReporteNombre = "Diario";
    for (const auto& [sheets, date, named, expected] : cases) {
        report.settings.m_bImprimirNumHojas = sheets;
        report.settings.m_bImprimirFecha = date;
        report.settings.m_bReporteNombre = named;
        // The literal is split after \xA4 because a hex escape would take the digits that follow
        // it as its own.
        EXPECT_EQ(Draw("Listado\xA4"
                       "12345\r\na\r\n"),
                  expected);
    }
}

TEST_F(DrawnPage, CodesChangeTheFontAndTheLineHeight) {
    // A Courier character is 0.6 of its size wide, so at 8.25 points it takes 99 twips: "ab" ends
    // at 198 and the ten bold letters at 1188. Lines take 1440 / 6 = 240 twips after ^3 and 144
    // after ^5. An unknown font name, or a size of 0, -1 or 1639, gives the 7.2 point default.
    const std::pair<std::string, Lines> cases[] = {
        {"^1 ab^11cdefghijkl^12^95m!|", {"0,0 8.25:ab", "198,0 8.25b:cdefghijkl", "1188,0 8.25:m  "}},
        {"^6 AB^8 CD^9 ^6 ^7 E", {"0,0 12:AB", "288,0 7.2u:CD", "461,0 7.2:E"}},
        {"^3 a\r\n\r\n^5 b^10\r\n^0 ^80c^81", {"0,0 7.2:a", "0,480 7.2:b", "0,624 11.25:c"}},
        {"^50Arial^^5110^a^52b", {"0,0 10 Arial:a", "120,0 7.2:b"}},
        {"^50Ninguna^^510^a^90b", {"0,0 7.2:a", "86,0 7.2:b"}},
        {"^0 a^51-1^b^5110^c^511639^d", {"0,0 11.25:a", "135,0 7.2:b", "221,0 10:c", "341,0 7.2:d"}},
    };
    report.settings.m_bManual = true;
    for (const auto& [page, expected] : cases) EXPECT_EQ(Draw(page, "pie\r\n"), expected);
}

TEST_F(DrawnPage, HeaderPitchesAndFootersOnWideAndLegalPaper) {
    ReportSettings& settings = report.settings;
    settings.m_lTipoEncabezado = vbEncabezadoManual;
    settings.m_lLineasxPulgada = vbLineas66Lpi;
    settings.m_byEncabezados = 1;
    settings.m_bReporteRango = true;
    standing.m_alEncabezadoLetra[0] = vbletra10cpi;
    // Codes are not carried out in a footer, so its ^11 is drawn as text.
    EXPECT_EQ(Draw("r\r\nh\r\n^3 b\r\n", "\r\nTOTAL!^11\r\n", true),
              (Lines{"0,0 6:r", "0,169 9:h", "0,338 9:b", "0,698 6:TOTAL!^11"}));

    settings.m_lTipoPapel = vbPapelOficio;
    settings.m_lOrientacion = vbPapelHorizontal;
    EXPECT_EQ(Draw("r", "pie\r\n"), (Lines{"900,0 7.2:r", "900,240 7.2:pie"}));
}

TEST_F(DrawnPage, BoldReachesTheNextPagesCompanyLineButAChosenFontDoesNot) {
    report.settings.m_bImprimirNumHojas = false;
    Store(
        {"^50Arial^^5110^uno\xA4"
         "1\r\n^11a\r\n",
         "dos\r\nb\r\n"});
    // One renderer draws both pages, since the test is about what it carries over: the ^11 that
    // page 1 never closes.
    DrawnRenderer renderer(report, *device, false);
    EXPECT_EQ(Draw(renderer, 1), (Lines{company, "0,180 7.2:uno", "0,540 10b Arial:a"}));
    report.font.m_bFuentePropia = false;  // As the preview may between two pages.
    EXPECT_EQ(Draw(renderer, 2),
              (Lines{"0,0 11.25b:" + Blanks(41) + "EMPRESA", "0,180 7.2:dos", "0,540 7.2:b"}));
}

TEST_F(DrawnPage, OnlyPicturesThatAreHeldAreDrawn) {
    report.settings.m_bManual = true;
    for (const bool stretch : {false, true}) {
        report.images.Add(*MakeImage(std::make_shared<FakePicture>(50, 50), L"", stretch));
    }
    // The numbers after the picture's index are left, top, width and height in centimetres.
    // Picture 1 keeps its shape and is centred: the box starts at 1440 and is 2880 wide, so a
    // square of 1440 starts at 1440 + 720 = 2160. Picture 2 is stretched over its whole box.
    // Indexes 99 and 7 name no held picture and are passed over.
    EXPECT_EQ(Draw("^901,2.54,0,5.08,2.54^91^9099,1,1,1,1^91a^907,1,1,1,1^91^902,0,2.54,5.08,2.54^91"),
              Lines{"0,0 7.2:a"});
    EXPECT_THAT(Sheet().pictures,
                ElementsAre(ElementsAre(2160, 0, 1440, 1440), ElementsAre(0, 1440, 2880, 1440)));
}

TEST_F(DrawnPage, FaultsAreReportedAndRetryDrawsNothingTwice) {
    report.settings.m_bManual = true;
    printers.failingCall = printers.calls + 2;  // The first text, after the sheet's start.
    messages.answers = {Answer::Retry};
    // The font name has no closing ^, which is reported as error 5 and ends the page before "c".
    EXPECT_EQ(Draw("a^77b^50Arial\r\nc"), (Lines{"0,0 7.2:a", "86,0 7.2:b"}));
    EXPECT_THAT(messages.Take(), ElementsAre(L"ImprimePagina 482", L"NO SE HA IMPLEMENTEADO ESE CÓDIGO 77.",
                                             L"ImprimePagina 5"));
}

}  // namespace
}  // namespace velmora
