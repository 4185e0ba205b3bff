#include "common/code_page.h"
#include "support/core_test.h"

namespace velmora {
namespace {

using LifeCycle = ControlTest;

TEST_F(LifeCycle, ANewControlHasNoPagesAndRefusesContent) {
    const auto fresh = std::make_shared<HostedControl>();
    EXPECT_EQ(fresh->control.Pagina_Contador(), 0);
    fresh->control.Report()->Prn("x");
    fresh->control.Report()->LF();
    fresh->control.EndDoc();
    EXPECT_THAT(messages.Take(), ElementsAre(L"Prn 5", L"LF 5"));
    EXPECT_EQ(fresh->control.Pagina_Contador(), 0);
}

TEST_F(LifeCycle, InicializaDiscardsTheReportAndKeepsTheStandingSettings) {
    control.ConfigurarSistema("Contab");
    control.ConfigurarEmpresa("OTRA");
    control.SetLeyendaCopias("A|B");
    control.SetEmails(L"a@b");
    control.Reporte_Nombre("  " + std::string(100, 'n'));
    Line("uno");
    control.FF();
    EXPECT_EQ(report().settings.m_sEmpresaReporte, "EMPRESA");
    EXPECT_EQ(report().settings.m_sReporteNombre, std::string(91, 'n'));

    settings.values[L"LPI"] = L"6";
    Begin();
    EXPECT_FALSE(report().TieneInformacion());
    EXPECT_EQ(control.Pagina_Lineas(), 56);
    EXPECT_EQ(control.Emails(), L"");
    EXPECT_EQ(control.LeyendaCopias(), "A|B");
    EXPECT_EQ(report().settings.m_sEmpresaReporte, "OTRA");
    EXPECT_EQ(report().settings.m_sReferencia, "Contab   05/03/06 14:30   ref:5220000");

    control.ConfigurarEmpresa("");
    Begin();
    EXPECT_THAT(messages.Take(), ElementsAre(L"No se han inicializado los datos de la EMPRESA."));
}

TEST_F(LifeCycle, ASettingOfAnyOtherLineSpacingIsReadAsEight) {
    const std::pair<const wchar_t*, int16_t> cases[] = {{L"10", 100},  {L" 6", 56}, {L"7", 78},
                                                        {L"1e10", 78}, {L"-6", 78}, {L" Ω ", 78}};
    for (const auto& [setting, lines] : cases) {
        settings.values[L"LPI"] = setting;
        Begin();
        EXPECT_EQ(control.Pagina_Lineas(), lines) << ToUtf8(setting);
    }
}

TEST_F(LifeCycle, ACancelledReportStoresNothingMoreAndStaysOpen) {
    Line("uno");
    control.SetCancelar(true);
    Line("dos");
    control.FF();
    control.EndDoc();
    EXPECT_EQ(report().CurrentPage(),
              "\xA4"
              "1\r\n\r\nuno\r\n");
    EXPECT_EQ(control.Pagina_Contador(), 1);
    EXPECT_TRUE(report().m_bDocumentoAbierto);
}

TEST_F(LifeCycle, AnEmptyReportEndsWithAMessageOrWithNoPages) {
    control.EndDoc();
    EXPECT_EQ(control.Pagina_Contador(), 0);

    control.Inicializa(false, true);
    control.EndDoc();
    control.EndDoc();
    EXPECT_THAT(messages.Take(), ElementsAre(L"No se encontró información a imprimir."));
    EXPECT_TRUE(control.Cancelar());
}

TEST_F(LifeCycle, AReportBegunInsideALineFeedIsNotTouchedByIt) {
    Line("viejo");
    queue.waiting.push_back([&] { Begin(); });
    int16_t lines = 200;
    control.LF(lines);
    EXPECT_EQ(report().CurrentPage(), "");
    EXPECT_EQ(control.Pagina_Contador(), 1);
}

// A dangling g_oControl shows under AddressSanitizer, when the next control is made.
TEST_F(LifeCycle, ControlsMayGoInAnyOrder) {
    auto second = std::make_shared<HostedControl>();
    auto third = std::make_shared<HostedControl>();
    second.reset();
    third.reset();
    const auto fourth = std::make_shared<HostedControl>();
    fourth->control.OnCommand(vbCommand_Unload);
    EXPECT_EQ(fourth->unloadEvents, 1);
    EXPECT_EQ(host->unloadEvents, 0);
}

TEST_F(LifeCycle, OnlyTheUnloadCommandRaisesTheEvent) {
    for (const int32_t command : {-1, 13, 94, 95, 96}) control.OnCommand(command);
    EXPECT_EQ(host->unloadEvents, 1);
}

}  // namespace
}  // namespace velmora
