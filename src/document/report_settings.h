// What a host can configure: the settings of one report, and those that outlive it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "document/images.h"

namespace velmora {

// Hosts may send any 32-bit value for these.
enum EnumTiposEncabezados : int32_t {
    vbEncabezadoautomatico,
    vbEncabezadoSemiAutomatico,
    vbEncabezadoManual,
    vbEncabezadoNinguno,
};

enum EnumTiposLetra : int32_t {
    vbletraDobleAncho = 8,
    vbletra10cpi = 10,
    vbletra12cpi = 12,
    vbLetra15Cpi = 15,
    vbletra17cpi = 17,
    vbLetra20Cpi = 20,
};

enum EnumLineasxPlg : int32_t { vbLineas66Lpi = 6, vbLineas88Lpi = 8, vbLinease110Lpi = 10 };

enum EnumAlignTypes : int32_t { vbLeft, vbright, vbCenter, vbNone };

enum EnumTipoPapel : int32_t {
    vbPapelCarta,
    vbPapel15Pulgadas,
    vbPapelAutomatico,
    vbPapelAutomaticoNoLandScape,
    vbPapelOficio,
};

enum EnumOrientacion : int32_t { vbPapelVertical, vbPapelHorizontal };

// An argument of ConfigurarPagina that leaves its setting alone.
inline constexpr int16_t kUnchanged = -1;

inline constexpr size_t kMaxHeaderLines = 20;
inline constexpr size_t kMaxFooterLines = 20;

// Kept by the control from one report to the next.
struct StandingSettings {
    std::string m_sSistema;
    std::string m_sEmpresaNombre;
    bool m_bFechaHora = false;
    std::string m_sLeyendaOriginal;
    std::string m_sLeyendaCopia;
    Logo logo;

    // A new report resets the counts of these lines, not their texts.
    std::array<std::string, kMaxHeaderLines> m_asEncabezados;
    std::array<int32_t, kMaxHeaderLines> m_alEncabezadoLetra{};
    std::array<std::string, kMaxFooterLines> m_asPiePagina;

    std::string LeyendaCopias() const;
    void SetLeyendaCopias(std::string_view legends);
};

// The initial values are those of a new report.
struct ReportSettings {
    int32_t m_lTamanoLetra = vbletra17cpi;
    int32_t m_lLineasxPulgada = vbLineas88Lpi;
    int32_t m_lTipoPapel = vbPapelCarta;
    int32_t m_lOrientacion = vbPapelVertical;
    int16_t m_iRenglones = 0;

    bool m_bManual = false;
    bool m_bImprimirFecha = true;
    bool m_bImprimirNumHojas = true;
    bool m_bVerificarImpresion = false;
    bool m_bVerificarCadaPagina = false;
    bool m_bColor = false;

    std::string m_sEmpresaReporte;
    std::string m_sReferencia;
    std::string m_sReporteNombre;
    bool m_bReporteNombre = false;
    std::string m_sReporteRango;
    bool m_bReporteRango = false;
    int32_t m_lReporteRangoLetra = 0;
    std::string m_sEncabezadoRFC;
    bool m_bEncabezadoRFC = false;
    int32_t m_lReportePaginaNo = 1;

    int32_t m_lTipoEncabezado = vbEncabezadoautomatico;
    uint8_t m_byEncabezados = 0;
    uint8_t m_byPiePagina = 0;
    bool m_bCancelaLogotipo = false;

    bool m_bBackGround = false;
    bool m_bPresentarMensaje = false;
    bool m_bDirectoArchivo = false;
    bool m_bDirectoImpresora = false;
    bool m_bImpresoraMatriz = false;
    std::wstring m_sImpresoraWindows;
    std::wstring m_sImpresoraTexto;

    std::string m_sExcelColWidth;
    std::wstring m_sEmails;

    // Whether each page opens with the line that holds the sheet mark, under the company's name.
    bool HasAutomaticHeader() const { return !m_bManual && m_lTipoEncabezado == vbEncabezadoautomatico; }
    // That line, the range line, an empty one and the header lines.
    size_t AutomaticHeaderLines() const { return (m_bReporteRango ? 3u : 2u) + m_byEncabezados; }
};

// The font that the codes of the page being rendered have chosen. Every renderer shares it.
struct FontState {
    bool m_bFuentePropia = false;
    double m_dFuenteTamano = 0;
    std::string m_sFuenteNombre;
    bool m_bAvisoFuente = false;
};

}  // namespace velmora
