/*
 * Checks how pictures become ^90 references in the page text: which calls insert one, which number
 * it gets, and where repeated pictures and the logo land. The fixture registers fake pictures by
 * file name and by handle; the tests call control and then read the pages, the picture list and
 * the load count. A file is loaded once and its references share one number, whereas a handle
 * takes a new number at each insertion, which the numbering test relies on.
 */
#include "document_test.h"

namespace velmora {
namespace {

int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    // The search goes on behind the whole match, so overlapping matches count once. An empty part
    // would be found at the same place without end.
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

class Images : public DocumentTest {
protected:
    // The handles point to the pictures added just before, so the Add calls come first. Foto.BMP
    // measures 96 by 48, and icono.ico has no size, which the refusals below need.
    Images() {
        pictures.Add(L"Foto.BMP", 96, 48);
        pictures.Add(L"icono.ico", 0, 0);
        pictures.handles[1] = pictures.files[L"Foto.BMP"];
        pictures.handles[2] = pictures.files[L"icono.ico"];
    }
};

// The second call finds the loaded picture despite its other letter case and refers to number 1
// again. Its box has no width or height, so both come from the picture: 96 by 48 gives 2.54 by
// 1.27. Commas separate the values of a reference, so a decimal comma would split 1.5 in two.
TEST_F(Images, AFileIsLoadedOnceAndItsReferenceUsesPointsInEveryLocale) {
    locale.UseDecimalComma();
    Begin();
    EXPECT_TRUE(control.InsertaImagenArchivo(L" Foto.BMP ", {1.5f, 2, 4, 3}, false, false));
    EXPECT_TRUE(control.InsertaImagenArchivo(L"foto.bmp", {0.1f, 0, 0, 0}, true, false));
    // The literal is split after \xA4 because a hex escape takes in all hex digits that follow,
    // here the 1.
    EXPECT_EQ(report().CurrentPage(),
              "\xA4"
              "1\r\n\r\n^901,1.5,2,4,3^91^901,0.1,0,2.54,1.27^91");
    EXPECT_EQ(pictures.loads, 1);
    EXPECT_FALSE(report().FindImage(1)->bStretch);
}

// A blank name, an absent file, a picture without size and an unregistered handle are refused
// without a message; a window text that is no number also logs error 13.
TEST_F(Images, WhatHasNoPixelsIsNotInserted) {
    for (const wchar_t* file : {L" ", L"falta.bmp", L"icono.ico"}) {
        EXPECT_FALSE(control.InsertaImagenArchivo(file, {}, false, true));
    }
    EXPECT_FALSE(control.InsertaImagenHdc(2, {}));
    EXPECT_FALSE(control.InsertaImagenWindow("3", {}));
    EXPECT_FALSE(control.InsertaImagenWindow("ventana", {}));
    control.SetLogotipo(L"icono.ico|1|1|1|1|0");
    control.InsertaLogotipo();

    EXPECT_THAT(messages.Take(), ElementsAre(L"InsertaImagenWindow 13"));
    EXPECT_EQ(report().CurrentPage(), "");
    EXPECT_EQ(report().images.m_iImagenes, 0);
    EXPECT_EQ(report().m_iLogotipos, 0);
}

TEST_F(Images, NoPictureTakesTheLogosNumber) {
    // Each call takes a new number, so 98 calls use up 1 to 98. The logo holds 99, and the next
    // picture gets 100.
    for (int i = 0; i < 98; ++i) control.InsertaImagenHdc(1, {});
    EXPECT_EQ(Written([&] { control.InsertaImagenWindow("1", {1, 1, 1, 1}); }), "^90100,1,1,1,1^91");
    // Just ^90100 is found: 99 is the logo's, 101 and 0 name no picture, and the last reference
    // has neither values nor ^91.
    const auto found =
        report().PicturesOf("^9099,1,1,1,1^91^90100,1,2,3,4^91^90101,1,1,1,1^91^900,1,1,1,1^91^901");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].number, 100);
    EXPECT_EQ(found[0].box.height, 4);
}

TEST_F(Images, TwentyPicturesRepeatOnLaterPagesUntilCleared) {
    std::string repeated;
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(control.InsertaImagenArchivo(L"Foto.BMP", {1, 1, 1, 1}, false, true));
        repeated += "^901,1,1,1,1^91";
    }
    EXPECT_FALSE(control.InsertaImagenArchivo(L"Foto.BMP", {2, 2, 2, 2}, false, true));
    EXPECT_THAT(messages.Take(), ElementsAre(L"InsertaImagenArchivo 9"));

    control.FF();
    // FF leaves the new page empty; its header and repeated pictures are written when the first
    // item arrives, hence before x.
    EXPECT_EQ(Written([&] { Prn("x"); }),
              "\xA4"
              "2\r\n\r\n" +
                  repeated + "x^95");
    control.ImagenRepetida_Borrar();
    control.FF();
    EXPECT_EQ(Written([&] { Prn("x"); }),
              "\xA4"
              "3\r\n\r\nx^95");
}

// Under every kind of header, also one that counts no line so that the page waits for its first line end,
// each page gets the repeated picture once, at its top, and otherwise the lines it would have without it.
TEST_F(Images, ARepeatedPictureIsWrittenOnceAtTheTopOfEachPage) {
    const struct {
        int32_t kind;
        bool manual;
        int headerLines;
        int onLaterPages;
    } cases[] = {
        {vbEncabezadoautomatico, false, 0, 1},     {vbEncabezadoSemiAutomatico, false, 0, 1},
        {vbEncabezadoSemiAutomatico, false, 2, 1}, {vbEncabezadoManual, false, 0, 1},
        {vbEncabezadoManual, false, 2, 1},         {vbEncabezadoNinguno, false, 0, 0},
        {vbEncabezadoManual, true, 0, 0},
    };
    const std::string reference = "^901,1,1,1,1^91";
    for (const auto& [kind, manual, headerLines, onLaterPages] : cases) {
        SCOPED_TRACE(testing::Message() << kind << (manual ? " manual" : "") << " " << headerLines);
        std::vector<std::string> pages[2];
        std::vector<int32_t> counted[2];
        // The bool is also the index: the first run fills the pages without the picture, the
        // second those with it.
        for (const bool withPicture : {false, true}) {
            Begin();
            control.ConfigurarEncabezado(kind);
            control.ConfigurarImpresion(manual);
            for (int i = 0; i < headerLines; ++i) control.Encabezado("titulo");
            if (withPicture) control.InsertaImagenArchivo(L"Foto.BMP", {1, 1, 1, 1}, false, true);
            for (int page = 0; page < 3; ++page) {
                // Each way of starting a page: an item, a code and a red amount, then the line feed.
                if (page == 1) control.InsertaCodigo(11);
                if (page == 2) report().PrnInRed("-1.00");
                Prn("a");
                Prn("b");
                Prn("c");
                LF();
                Prn("d");
                LF();
                counted[withPicture].push_back(control.Pagina_LineaActual());
                control.FF();
            }
            control.EndDoc();
            for (int page = 1; page <= 3; ++page) {
                pages[withPicture].emplace_back(report().Pages().Body(page));
            }
        }
        // A picture that counted as a line would make the page break earlier.
        EXPECT_EQ(counted[true], counted[false]);
        for (size_t page = 0; page < 3; ++page) {
            const std::string& text = pages[true][page];
            const size_t at = text.find(reference);
            // The first page has the reference under every kind, since the inserting call itself
            // writes it there.
            const int expected = page == 0 ? 1 : onLaterPages;
            EXPECT_EQ(Occurrences(text, reference), expected) << text;
            if (expected == 0) {
                EXPECT_EQ(text, pages[false][page]);
                continue;
            }
            // Right after the header, before the first item of the page.
            ASSERT_NE(at, std::string::npos);
            // erase throws when at is npos, so the assertion above must end the test first.
            EXPECT_EQ(std::string(text).erase(at, reference.size()), pages[false][page]);
            EXPECT_LT(at, text.find("a^95"));
        }
    }
}

TEST_F(Images, TheLogoIsLoadedOnceForEachDescription) {
    locale.UseDecimalComma();
    control.SetLogotipoImprime(true);
    control.SetLogotipo(L"Foto.BMP|1,5|1|4|2|1");
    Begin();
    Begin();
    EXPECT_EQ(pictures.loads, 1);
    EXPECT_EQ(report().m_iLogotipos, 1);
    EXPECT_EQ(report().standing.logo.m_asLogotipoCodigo, "^9099,1.5,1,4,2^91");

    // This description has five fields instead of six; after it and InsertaLogotipo,
    // LogotipoImprime reads false although it was set to true.
    control.SetLogotipo(L"Foto.BMP|1|1|4|2");
    control.InsertaLogotipo();
    EXPECT_FALSE(control.LogotipoImprime());
}

TEST_F(Images, APictureThatIsNotStretchedIsCentredInItsBox) {
    // The picture is four times as wide as high, so width 4 gives height 1. Half of the spare
    // height, 0.5, moves y from 5 to 5.5.
    const PictureBox box =
        FitPicture({1, 5, 4, 2}, {.sArchivo = {}, .oImagen = std::make_shared<FakePicture>(400, 100)});
    EXPECT_THAT((std::vector{box.x, box.y, box.width, box.height}), ElementsAre(1, 5.5, 4, 1));
}

}  // namespace
}  // namespace velmora
