/*
 * Draws report pages on the fake canvas and compares the recorded fills, runs and pictures with
 * the expected places, fonts and inks. A test sets up the header first, then shows its pages,
 * because the header decides which rows come before the body. Codes in the page text, begun by ^,
 * change the look of what follows them, and complaints about them arrive in messages. The last
 * test calls ShrinkText directly on small pixel rows.
 */
#include "common/text.h"
#include "preview/shrinking.h"
#include "preview_test.h"

namespace velmora {
namespace {

using Rendering = PreviewTest;

TEST_F(Rendering, ASheetHasItsShadowFrameHeaderTextAndFooter) {
    BeginHeaded();
    control.Reporte_Nombre("Mayor");
    Show(Texts(12,
               "Listado\xA4"
               "7\r\nTOTAL!|\r\n\r\n"),
         "\r\nPie^11!\r\n");

    using Fill = std::pair<PixelRect, Colour>;
    // The order is part of the test, since a later fill covers an earlier one: the shadow lies 4
    // pixels down and right, and the frame shows one pixel around the sheet.
    EXPECT_THAT(canvas().fills,
                ElementsAre(Fill{{72, 20, 936, 1076}, kBlack}, Fill{{67, 15, 933, 1073}, kBlue},
                            Fill{{68, 16, 932, 1072}, kWhite}));
    // The first line is padded to 118 characters before the sheet number, which comes from the 7
    // after \xA4; 12 is the number of pages. In the body ! and | become blanks, but the footer
    // keeps its code and its ! as text.
    const struct {
        std::string text;
        int32_t x, row;
        float points;
    } expected[] = {{Blanks(41) + "EMPRESA", kLeft - 4, 0, 11.25f},
                    {"Listado" + Blanks(111) + "HOJA    7/12  ", kLeft, 1, 7.2f},
                    {Blanks(42) + "Mayor", kLeft, 2, 11.25f},
                    {"TOTAL  ", kLeft, 3, 7.2f},
                    {"Pie^11!", kLeft, 6, 7.2f}};
    EXPECT_EQ(canvas().runs.size(), std::size(expected));
    for (const auto& [text, x, row, points] : expected) {
        const auto run = Drawn(text);
        EXPECT_EQ(std::tuple(run.x, run.y, run.points), std::tuple(x, kTop + row * kRow, points)) << text;
    }
    EXPECT_EQ(display().caption, L"Mayor");
}

TEST_F(Rendering, TheHeaderTakesTheRowsThatItDraws) {
    // With the date or the name the company's line takes row 0 and the body starts in row 2. With
    // neither, the body moves up to row 0. A manual header leaves the first line as it was written
    // and drops the footer.
    const struct {
        bool manual, date, name;
        const char* firstLine;
        int32_t bodyRow;
    } cases[] = {{false, true, false, "RFC", 2},
                 {false, false, true, nullptr, 2},
                 {false, false, false, nullptr, 0},
                 {true, true, true,
                  "RFC\xA4"
                  "1",
                  1}};
    for (const auto& c : cases) {
        BeginHeaded();
        control.ConfigurarImpresion(c.manual, false, c.date, false);
        if (c.name) control.Reporte_Nombre("Mayor");
        Show({"RFC\xA4"
              "1\r\nbody"},
             "pie\r\n");
        EXPECT_EQ(Drawn("body").y, kTop + c.bodyRow * kRow);
        EXPECT_EQ(std::ranges::count(AllDrawn(), c.firstLine ? c.firstLine : "RFC"), c.firstLine != nullptr);
        EXPECT_EQ(std::ranges::count(AllDrawn(), "pie"), !c.manual);
    }
}

TEST_F(Rendering, ALongOrCodedFirstLineCostsNeitherThePageNorItsFont) {
    BeginHeaded();
    // The codes take no room: of the 130 letters 118 remain beside the sheet number. The line
    // itself keeps the preview font, yet its font and size codes still hold for the body.
    Show({"^50Arial^^5110^^901,1,1,1,1^91" + std::string(130, 'r') +
          "\xA4"
          "1\r\nbody"});
    EXPECT_EQ(Drawn(std::string(118, 'r') + "HOJA    1/1   ").font, kPreviewFont);
    EXPECT_EQ(Drawn("body").font, "Arial");
    EXPECT_EQ(Drawn("body").points, 10);
}

TEST_F(Rendering, CodesChangeTheLookOfWhatFollows) {
    // A size given by ^51 wins over ^0 until ^52 ends it. Sizes 0 and 1639 bring back the default,
    // the latter even after a valid 9, and with -2 the ^0 that follows still works.
    const struct {
        const char* page;
        float points = 7.2f;
        Colour ink = kBlack;
        TextStyle style = {};
    } cases[] = {{"^0 X", 11.25f},
                 {"^abX", 11.25f},
                 {"^1 X", 8.25f},
                 {"^0 ^2 X"},
                 {"^6 X", 12},
                 {"^6 ^7 X"},
                 {"^6 a^11X", 7.2f, kBlack, {.bold = true}},
                 {"^11^8 a^12X", 7.2f, kBlack, {.underline = true}},
                 {"^8 a^9 ^95^40^41^91X"},
                 {"^80X", 7.2f, kRed},
                 {"^80a^81X"},
                 {"^519^^0 X", 9},
                 {"^519^^52X"},
                 {"^0 ^51 0^X"},
                 {"^519^^511639^X"},
                 {"^51-2^^0 X", 11.25f},
                 {"^90X"}};
    for (const auto& c : cases) {
        ShowPlain({c.page});
        const auto run = Drawn("X");
        EXPECT_EQ(std::tuple(run.points, run.ink, run.style), std::tuple(c.points, c.ink, c.style)) << c.page;
    }

    // The row height in force at the line break counts: ^3 makes the first row 16 high, and ^5,
    // though it stands after b, makes b's own row 10.
    ShowPlain({"^3 a\r\nb^5 \r\nc"});
    EXPECT_EQ(Drawn("b").y, kTop + 16);
    EXPECT_EQ(Drawn("c").y, kTop + 16 + 10);
}

TEST_F(Rendering, HeaderLinesTakeTheirPitchesAfterTheRangeLine) {
    BeginHeaded();
    control.Reporte_Rango("r");
    control.Encabezado("a", vbNone, 0, vbletra10cpi);
    control.Encabezado("b", vbNone, 0, vbletra12cpi);
    // The pitches are counted from the line after the range, so the blank lines and r itself use
    // none of them up.
    Show({"\r\nr\r\n\r\na\r\nb\r\n"});
    EXPECT_EQ(std::tuple(Drawn("r").points, Drawn("a").points, Drawn("b").points),
              std::tuple(7.2f, 11.25f, 8.25f));
}

TEST_F(Rendering, AFormFeedEndsThePageOnlyWhenSheetsAreNumbered) {
    BeginPlain();
    Show({"a^10b\r\n"}, "pie\r\n");
    EXPECT_THAT(AllDrawn(), ElementsAre("a"));
    // The same page is drawn again under the new setting: what follows ^10 now appears, and so
    // does the footer.
    control.ConfigurarImpresion(false, false, true, false);
    control.PreviewDraw();
    EXPECT_THAT(AllDrawn(), ElementsAre("a", "b", "pie"));
}

TEST_F(Rendering, WhatCannotBeDrawnIsReported) {
    ShowPlain({"a^77b"});
    EXPECT_THAT(messages.Take(), ElementsAre(L"NO SE HA IMPLEMENTEADO ESE CÓDIGO 77."));
    EXPECT_THAT(AllDrawn(), ElementsAre("a", "b"));

    // The font name has no closing ^. Drawing stops there with a message, and the text before it
    // stays.
    ShowPlain({"a^50Arial"});
    EXPECT_THAT(messages.Take(), ElementsAre(L"PreviewPagina 5"));
    EXPECT_THAT(AllDrawn(), ElementsAre("a"));

    // Two fonts are missing but one message is expected, so a page with many such codes does not
    // flood the user.
    ShowPlain({"^50Nada^a^50Otra^b"});
    EXPECT_THAT(
        messages.Take(),
        ElementsAre(L"No se encontró la fuente Nada\r\nSe utilizará la fuente predetermianda: COURIER NEW"));
    EXPECT_EQ(Drawn("b").font, kPreviewFont);

    EXPECT_EQ(PreviewFontSize(vbLetra15Cpi, {}, 125), 7.5);
    EXPECT_THAT(messages.Take(), ElementsAre(L"No de cpi equivocado."));
}

TEST_F(Rendering, NeitherAFontNorAColourLeaksIntoTheNextPage) {
    // At half size both pages are in view at once, so the first could pass its font and ink on to
    // the second. Arial shows 20 * 0.5 = 10 points, while the preview font has 0 points below real
    // size.
    control.LetZoom(int16_t{50});
    ShowPlain({"^50Arial^^5120^^80a", "b"});
    EXPECT_EQ(std::tuple(Drawn("a").font, Drawn("a").points), std::tuple("Arial", 10));
    EXPECT_EQ(std::tuple(Drawn("b").font, Drawn("b").points, Drawn("b").ink),
              std::tuple(kPreviewFont, 0, kBlack));
}

TEST_F(Rendering, ColumnsLineUpAtEveryZoomHoweverALineIsCutIntoRuns) {
    std::string pieces;
    // Each piece draws three characters, so twenty of them fill 60 columns like the dashes above.
    // A and B share a column, and positions rounded run by run would drift apart.
    for (int i = 0; i < 20; ++i) pieces += "^80a^81^95^11bc^12";
    ShowPlain({std::string(60, '-') + "^95A\r\n" + pieces + "B"});
    for (int16_t zoom = 50; zoom <= 250; ++zoom) {
        control.LetZoom(zoom);
        EXPECT_NEAR(Drawn("A").x, Drawn("B").x, 0.001) << zoom;
        EXPECT_EQ(Drawn("A").points == 0, zoom < 100) << zoom;
    }
}

TEST_F(Rendering, TheLargestFontIsDrawnAtEveryZoomAndWhatFollowsItKeepsItsPlace) {
    ShowPlain({"^50Arial^^511638^AB^52CD"});
    // Wide enough for both runs.
    window().ResizeCanvas({20000, 700});
    // The size of the letters stops growing at kLargestPoints, but the distance to the next run
    // must go on growing with the zoom.
    const double atRealSize = Drawn("CD").x - Drawn("AB").x;
    for (const int16_t zoom : {50, 131, 132, 200, 250}) {
        control.LetZoom(zoom);
        EXPECT_THAT(messages.Take(), ElementsAre()) << zoom;
        EXPECT_FLOAT_EQ(Drawn("AB").points, std::min(1638 * zoom / 100.0f, PreviewSurface::kLargestPoints));
        EXPECT_NEAR((Drawn("CD").x - Drawn("AB").x) / atRealSize, zoom / 100.0, 0.002) << zoom;
    }
}

TEST_F(Rendering, PicturesAreFittedIntoTheirBoxesAndThoseNotHeldAreSkipped) {
    pictures.Add(L"a.bmp", 50, 50);
    BeginPlain();
    control.InsertaImagenArchivo(L"a.bmp", {}, false, false);
    // 2.54 becomes 96 pixels, so the box is 192 by 96 and starts 96 to the right. The square
    // picture is fitted to 96 by 96 and centred, which adds 48 to its left edge. Pictures 2 and 99
    // were not inserted and leave no trace in the text.
    Show({"^901,2.54,2.54,5.08,2.54^91^902,0,0,1,1^91^9099,0,0,1,1^91text"});
    EXPECT_THAT(canvas().pictures, ElementsAre(PixelRect{kLeft + 144, kTop + 96, kLeft + 240, kTop + 192}));
    EXPECT_THAT(AllDrawn(), ElementsAre("text"));
    control.LetZoom(int16_t{50});
    EXPECT_EQ(canvas().pictures.at(0).Size(), (PixelSize{48, 48}));
}

TEST(Shrinking, NoStrokeIsLostAndWhatIsBehindTheTextStays) {
    // Pure green has no red part, so all red found in the target comes from the text.
    constexpr uint32_t kBehind = 0x00FF00;
    for (size_t stroke = 0; stroke < 10; ++stroke) {
        std::vector<uint32_t> text(10, 0xFFFFFF), target(6, kBehind);
        text[stroke] = 0;
        ShrinkText({text.data(), {10, 1}, 10}, {target.data(), {6, 1}, 6}, {0.5, 4, 0, 1}, kRed);

        uint32_t red = 0;
        for (const uint32_t pixel : target) red += pixel >> 16;
        // The sum must be the same wherever the stroke falls, also between two target pixels. Four
        // of the six pixels at least keep their green.
        EXPECT_NEAR(red, 138, 1) << stroke;
        EXPECT_GE(std::ranges::count(target, kBehind), 4);
        // A box that reaches out of the target on every side.
        ShrinkText({text.data(), {10, 1}, 10}, {target.data(), {6, 1}, 6}, {-1.5, 9, -1, 3}, kRed);
    }
}

}  // namespace
}  // namespace velmora
