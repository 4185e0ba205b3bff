#include <cmath>

#include "document_test.h"

namespace velmora {
namespace {

using Placing = DocumentTest;

TEST_F(Placing, ItemsAreFittedAndMovedToTheirColumn) {
    struct Case {
        const char* text;
        int16_t width, position;
        int32_t alignment;
        const char* stored;
    };
    const Case cases[] = {
        {"abc", 6, 10, vbright, "            abc^95"},
        {"abc", 6, 0, vbNone, "abc   ^95"},
        {"abcdef", 3, 0, vbright, "abc^95"},
        {"  ab  ", 0, 0, vbCenter, "  ab  ^95"},
        {"ab", 5, 0, vbCenter, " ab  ^95"},
        {" abcdef", 4, 0, vbCenter, "abcd^95"},
        {"50^Total", 0, 1, vbNone, "50^Total^95"},
    };
    control.ConfigurarImpresion(true);
    for (const Case& c : cases) {
        EXPECT_EQ(Written([&] { Prn(c.text, c.width, c.position, c.alignment); }), c.stored);
        LF();
    }
    // Column 16, and the blank cell with which the first line feed starts the page.
    EXPECT_EQ(report().MaxLinea(), 17);
}

TEST_F(Placing, NothingMovesBackAndCodesTakeNoColumn) {
    control.ConfigurarImpresion(true);
    int16_t width = 0;
    control.Prn("abcd", width, 0, vbLeft, false);
    control.InsertaCodigo(1);
    control.InsertaCodigo(123);
    control.Font("Arial", 10.5);
    control.FontReset();
    control.Tabs(3);
    control.Tabs(7);
    control.Espacios(std::string("1"));
    Prn("x", 0, 2);
    EXPECT_EQ(report().CurrentPage(), "abcd^1 ^12^50Arial^^5110.5^^52   x^95");
    EXPECT_EQ(width, 4);
    EXPECT_EQ(report().Columna(), 9);
}

TEST_F(Placing, TheAutomaticHeaderOpensEachPage) {
    pictures.Add(L"logo.bmp", 96, 48);
    control.SetLogotipo(L"logo.bmp|1.5|2|0|0|0");
    control.SetLogotipoImprime(true);
    control.SetFechaHora(true);
    Begin();
    control.Encabezado_RFC(" RFC ");
    control.Reporte_Rango("Marzo", 10);
    control.Encabezado("uno");
    control.Encabezado("dos");
    control.SetReporte_PaginaNo(7);

    control.InsertaCodigo(11);
    EXPECT_EQ(report().CurrentPage(),
              "05/03/2006 14:30:00 RFC\xA4"
              "7\r\n^0 " +
                  std::string(42, ' ') + "Marzo\r\n\r\nuno\r\n^9099,1.5,2,2.54,1.27^91dos\r\n^11");
    EXPECT_EQ(control.Pagina_LineaActual(), 4);
    EXPECT_EQ(control.Reporte_PaginaNo(), 8);
}

TEST_F(Placing, OtherHeaderKindsWriteTheirLinesOnceOrNotAtAll) {
    const std::tuple<int32_t, std::string, int> cases[] = {
        {vbEncabezadoSemiAutomatico, "^1 uno\r\n^2 dos\r\na^95b^95 ^95\r\n", 1},
        {vbEncabezadoManual, "^1 uno\r\n^2 dos\r\na^95b^95\r\n", 3},
        {vbEncabezadoNinguno, "a^95b^95 ^95\r\n", 1},
    };
    for (const auto& [kind, text, counted] : cases) {
        Begin();
        control.ConfigurarEncabezado(kind);
        control.Encabezado("uno", vbNone, 0, 12);
        control.Encabezado("dos");
        for (int page = 0; page < 2; ++page) {
            Prn("a");
            Prn("b");
            LF();
            EXPECT_EQ(report().CurrentPage(), text);
            EXPECT_EQ(control.Pagina_LineaActual(), counted);
            control.FF();
        }
    }
}

TEST_F(Placing, TextoAlinearUsesTheWidthOfThePitch) {
    std::string text = " Total ";
    EXPECT_EQ(control.Texto_Alinear(text, vbright, 12, true), std::string(92, ' ') + "Total");
    EXPECT_EQ(control.Texto_Alinear(text, vbLeft, 15, false), "");
    EXPECT_EQ(control.Texto_Alinear(text, vbNone, 0, false), " Total ");
    EXPECT_EQ(control.Texto_Alinear(text, vbCenter, 10, true), std::string(42, ' ') + "Total");
    EXPECT_EQ(text, "Total");
}

TEST_F(Placing, BadInputIsReportedAndLeavesThePageWhole) {
    Line("antes");
    const std::string written = Written([&] {
        control.Espacios(int16_t{-1});
        control.Espacios(std::string("x"));
        LF(256);
        // No font can be drawn at these sizes.
        for (const double size : {0.0, -8.0, 1638.01, 1e300, double{NAN}}) control.Font("Arial", size);
    });
    EXPECT_EQ(written, "");
    std::vector<std::wstring> errors = {L"Espacios 5", L"Espacios 13", L"LF 6"};
    errors.resize(errors.size() + 5, L"Font 5");
    EXPECT_EQ(messages.Take(), errors);
    EXPECT_EQ(Written([&] { control.Font("Arial", 1638); }), "^50Arial^^511638^");
}

TEST_F(Placing, AnItemOfAnyLengthIsStoredWhole) {
    const std::string item(300000, 'x');
    Line("antes");
    EXPECT_TRUE(Written([&] { Prn(item); }) == item + "^95");
}

}  // namespace
}  // namespace velmora
