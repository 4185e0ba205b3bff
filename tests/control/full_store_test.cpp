// A report that filled the page store still counts the page after its last slot. No reader goes there.
#include "common/text.h"
#include "support/core_test.h"
#include "support/pdf_reading.h"

namespace velmora {
namespace {

using ::testing::Contains;
using ::testing::EndsWith;

class FullStore : public ControlTest {
protected:
    // Every page holds its number, under the automatic header, and the footer "pie".
    FullStore() {
        control.Inicializa(false, false);
        control.PiePagina("pie");
        control.ConfigurarPagina(kUnchanged, kUnchanged, kUnchanged, kUnchanged, 2);
        for (int page = 1; page <= kMaxPages; ++page) {
            report().Prn("p\xE1gina " + std::to_string(page));
            control.FF();
        }
        EXPECT_TRUE(control.Cancelar());
        EXPECT_EQ(control.Pagina_Contador(), kMaxPages + 1);
        control.show();
        shell.chosenFile = L"out";
    }

    FakePreviewView& window() { return previewWindows.Window(); }
};

TEST_F(FullStore, ThePdfAndTheTextFileEndAtTheLastPage) {
    ASSERT_TRUE(control.SAVE_PDF(L"out.pdf"));
    EXPECT_EQ(PageCountOf("out.pdf"), kMaxPages);
    EXPECT_THAT(OutputOf("pdftotext -f 99999 -l 99999 out.pdf -"), HasSubstr("HOJA 99999/99999"));

    control.OnCommand(vbExportar_Txt);
    EXPECT_THAT(messages.Take(),
                ElementsAre(HasSubstr(L"predeterminada"), L"Exportación terminada en archivo 'out'."));
    const std::string text = ReadWholeFile("out");
    EXPECT_EQ(std::ranges::count(text, '\f'), kMaxPages);
    const std::string last = text.substr(text.rfind('\f', text.size() - 2) + 1);
    EXPECT_THAT(last, HasSubstr("HOJA 99999/99999"));
    EXPECT_THAT(last, HasSubstr("p\xA0gina 99999"));
    // A text printer gets the footer on the last page.
    EXPECT_THAT(last, EndsWith("pie\r\n\f"));
}

TEST_F(FullStore, ThePreviewTurnsNoFurtherThanTheLastPage) {
    control.OnCommand(vbCommand_Preview_LastPage);
    EXPECT_EQ(control.Pagina_Pos(), kMaxPages);
    EXPECT_EQ(window().display.txtPage, L"99999 de 99999");
    control.OnCommand(vbCommand_Preview_NextPage);
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_EQ(control.Pagina_Pos(), kMaxPages);

    previewWindows.inDialog = [&](FakeDialog& dialog) {
        EXPECT_EQ(dialog.pageCount, L"de 99999");
        dialog.text = L"100000";
        dialog.user->cmdFind_Click();
    };
    window().User()->Form_KeyDown('I', 0);
    EXPECT_THAT(messages.Take(), ElementsAre(L"No existe la página número 100000 en esta impresión."));
}

TEST_F(FullStore, ADirectPrintRunEndsAtTheLastPage) {
    control.ConfigurarDirectoImpresora(false, L"Laser", L"");
    control.OnCommand(vbPreviewImprimir);
    EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr(L"predeterminada")));
    ASSERT_EQ(printers.jobs.size(), 1u);
    const auto& sheets = printers.jobs[0].sheets;
    ASSERT_EQ(sheets.size(), static_cast<size_t>(kMaxPages));
    EXPECT_TRUE(std::ranges::any_of(sheets.back().runs, [](const auto& run) {
        return run.text.find("HOJA 99999/99999") != std::string::npos;
    }));
    EXPECT_EQ(control.Pagina_Pos(), kMaxPages);
}

TEST_F(FullStore, WordIsToldTheCountOfTheStoredPages) {
    control.OnCommand(vbExportar_DOC);
    const std::vector<std::wstring>& labels = exportProgress.shown.back().labels;
    EXPECT_EQ(labels.back(), L"Exportando pagina 99999 de 99999");
    EXPECT_THAT(automation.calls, Contains(HasSubstr("HOJA 99999/99999")));
    EXPECT_EQ(control.Pagina_Pos(), kMaxPages + 1);
}

}  // namespace
}  // namespace velmora
