#include "export/word_export.h"

#include <algorithm>

#include "common/error.h"
#include "common/text.h"
#include "support/core_test.h"

namespace velmora {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;

class WordExport : public ControlTest {
protected:
    void Store(std::initializer_list<const char*> pages, bool manual = true) {
        Begin();
        PageStore store;
        for (const char* page : pages) store.Add(page);
        report().settings.m_bManual = manual;
        report().AdoptPages(std::move(store));
        report().m_bDocumentoAbierto = false;
    }

    // What reached the document between the set-up and the end: text as it is, the rest in brackets.
    std::string Typed() {
        constexpr size_t kSetUpCalls = 16;
        std::string typed;
        for (size_t i = kSetUpCalls; i < automation.calls.size() && automation.calls[i] != "Visible=true";
             ++i)
            typed += "[" + automation.calls[i] + "]";
        constexpr std::pair<const char*, const char*> kShortForms[] = {
            {"Selection.", ""},       {"[TypeParagraph()]", "\n"}, {"[TypeText(\"", "<"}, {"Font.size=", ""},
            {"ParagraphFormat.", ""}, {"InlineShapes.", ""},       {"AddPicture().", ""}, {"\")]", ">"}};
        for (const auto& [from, to] : kShortForms) typed = ReplaceAll(typed, from, to);
        return typed;
    }

    std::string Export(double zoom = 100) {
        automation.calls.clear();
        ExportToWord(report(), [=] { return zoom; });
        EXPECT_EQ(automation.objectsHeld, 0);
        EXPECT_FALSE(exportProgress.shown.back().IsOpen());
        return Typed();
    }

    void FailOnceAt(const std::string& text) {
        automation.onCall = [text, failed = std::make_shared<bool>()](const std::string& call) {
            if (call.find(text) != call.npos && !std::exchange(*failed, true))
                throw Error(5152, L"Word", L"No");
        };
    }
};

TEST_F(WordExport, CarriesOverTextAndBoldOnly) {
    const std::pair<const char*, const char*> kCases[] = {
        {"a|b!\r\n\r\n", "<a b!>\n\n"},
        {"a^95b^80-1^81^2 ^77\r\n", "<a><b><-1>\n"},
        {"^11a\r\nb^12c\r\n", "[Font.Bold=true]<a>\n<b>[Font.Bold=false]<c>\n"},
        {"^50ARIAL^^5112^a^52b\r\n", "<a><b>\n"},
        {"^51 0^a^511e99^b^51-4^c\r\n", "<a><b><c>\n"},
        {"a^901,0,0,1,1^91b^90c\r\n", "<a><b><c>\n"},
        {"x\xA4"
         "1\r\ny",
         "<x¤1>\n<y>\n"},
        {"a^95", "<a>"},
    };
    for (const auto& [page, typed] : kCases) {
        Store({page});
        EXPECT_EQ(Export(), std::string("[11#][7#]") + typed) << page;
    }
}

TEST_F(WordExport, OpensEachPageWithItsHeader) {
    const auto header = [](const std::string& text, const std::string& sheet) {
        return "[11#][Alignment=1%]<EMPRESA>\n[Alignment=0%][7#]<" + FitLeft(text, 118) + "HOJA" + sheet +
               ">\n[7#]";
    };
    const std::string longLine = std::string(130, 'x') +
                                 "\xA4"
                                 "9\r\n";
    Store({"^50ARIAL^R|C\xA4"
           "7\r\nuno\r\n",
           "dos\r\n\xA4"
           "5\r\n",
           longLine.c_str()},
          false);
    EXPECT_EQ(Export(), header("R C", "    7/3   ") + "<uno>\n[InsertBreak()]" + header("", "    0/3   ") +
                            "<dos>\n<¤5>\n[InsertBreak()]" + header(std::string(118, 'x'), "    9/3   "));
    EXPECT_EQ(control.Pagina_Pos(), 4);

    Store({"RFC\xA4"
           "1\r\nuno\r\n"},
          false);
    report().settings.m_bImprimirNumHojas = false;
    report().Reporte_Nombre("MAYOR");
    EXPECT_THAT(Export(), EndsWith("[7#][11#][Alignment=1%]<MAYOR>\n[Alignment=0%][7#]<uno>\n"));
}

TEST_F(WordExport, HeaderLinesTakeTheirOwnSizes) {
    control.Reporte_Rango("rango");
    control.Encabezado("a", vbNone, 0, 10);
    control.Encabezado("b", vbNone, 0, vbletraDobleAncho);
    control.Encabezado("c", vbNone, 0, 12);
    Line("cuerpo");
    control.EndDoc();
    messages.Take();  // The preview has no size for double width.
    EXPECT_THAT(Export(), HasSubstr("rango>\n\n[11#]<a>\n<b>\n[9#]<c>\n<cuerpo>\n"));
}

TEST_F(WordExport, PicturesComeFirstAndFollowTheZoom) {
    pictures.Add(L"wide.bmp", 200, 100);
    pictures.Add(L"full.bmp", 200, 100);
    pictures.handles[7] = pictures.files[L"wide.bmp"];
    control.ConfigurarImpresion(true);
    report().Prn("a");
    ASSERT_TRUE(control.InsertaImagenArchivo(L"wide.bmp", {1, 1, 2.54f, 2.54f}, false, false));
    ASSERT_TRUE(control.InsertaImagenHdc(7, {}));
    ASSERT_TRUE(control.InsertaImagenArchivo(L"full.bmp", {0, 0, 2.54f, 5.08f}, true, false));
    Line("^9099,0,0,1,1^91^908,0,0,1,1^91b");
    control.EndDoc();
    EXPECT_EQ(Export(150),
              "[11#][7#][AddPicture(\"here/wide.bmp>[Height=72!][Width=144!]\n"
              "[AddPicture(\"here/full.bmp>[Height=288!][Width=144!]\n<a><b >\n");
}

TEST_F(WordExport, ShowsProgressAndStopsAtTheLineAfterCancel) {
    Store({"1234567\r\n\r\n", "dos\r\ntres\r\n", "cuatro\r\n"});
    automation.onCall = [&](const std::string& call) {
        // The user pages through the preview meanwhile.
        if (call.find("TypeText") != call.npos) control.SetPagina_Pos(3);
        if (call.find("dos") != call.npos) exportProgress.shown.back().PressCancel();
    };
    EXPECT_THAT(Export(), EndsWith("[InsertBreak()][11#][7#]<dos>\n"));
    EXPECT_EQ(automation.calls.back(), "ShowMe()");
    EXPECT_EQ(control.Pagina_Pos(), 2);
    EXPECT_THAT(exportProgress.shown[0].values, ElementsAre(72, 90, 36));
    EXPECT_THAT(
        exportProgress.shown[0].labels,
        ElementsAre(L"CARGANDO WORD EN MEMORIA", L"Exportando pagina 1 de 3", L"Exportando pagina 2 de 3"));
}

TEST_F(WordExport, RetryRepeatsOneCallAndCancelLeavesWordVisible) {
    Store({"uno\r\ndos\r\n"});
    FailOnceAt("dos");
    messages.answers = {Answer::Retry};
    EXPECT_EQ(Export(), "[11#][7#]<uno>\n<dos>\n");

    FailOnceAt("dos");
    EXPECT_EQ(Export(), "[11#][7#]<uno>\n");
    EXPECT_EQ(automation.calls.back(), "Visible=true");

    automation.installed = false;
    Export();
    EXPECT_THAT(messages.Take(), ElementsAre(L"EXPORT_DOC 5152", L"EXPORT_DOC 5152", L"EXPORT_DOC 429"));
}

TEST_F(WordExport, AnOpenReportIsExportedOnlyWhenTheUserEndsIt) {
    Line("uno");
    messages.answers = {Answer::No, Answer::Yes};
    control.OnCommand(vbExportar_DOC);
    EXPECT_THAT(exportProgress.shown, IsEmpty());
    control.OnCommand(vbExportar_DOC);
    EXPECT_THAT(Typed(), HasSubstr("<uno>\n"));
    EXPECT_THAT(messages.Take(), ElementsAre(StartsWith(L"Todavía"), StartsWith(L"Todavía")));
}

TEST_F(WordExport, OutlivesASecondExportANewReportAndTheHost) {
    Store({"uno\r\n", "dos\r\n"});
    queue.waiting = {nullptr, [&] { control.OnCommand(vbExportar_DOC); }, nullptr, [&] { Begin(); },
                     [&] { host.reset(); }};
    control.OnCommand(vbExportar_DOC);
    EXPECT_EQ(std::ranges::count(automation.calls, "Selection.TypeText(\"dos\")"), 2);
    EXPECT_EQ(std::ranges::count(automation.calls, "ShowMe()"), 2);
}

}  // namespace
}  // namespace velmora
