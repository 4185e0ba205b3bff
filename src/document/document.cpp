/*
 * Begins a report and keeps its page counts in step with the stored pages. Open resets the
 * counters to page 1 and cuts the previous report off from its listener. AdoptPages then replaces
 * that empty state with finished pages, and the queries at the end read whichever of the two is
 * there.
 */
#include "document/document.h"

#include <cmath>
#include <utility>

#include "common/auxilor.h"
#include "common/dates.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/text.h"
#include "document/date_format.h"
#include "document/geometry.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace velmora {
namespace {

// "Contabilidad   05/03/06 14:30   ref:5220012": the reference counts hundredths of a second since midnight.
std::string ReferenceLine(const std::string& system, const NumberSymbols& symbols) {
    constexpr double kHundredthsPerDay = 8640000;
    const double now = NowToTheSecond();
    const CivilTime time = ToCivil(now);
    // The fraction of the day becomes hundredths: 14:30 is 52,200 seconds, so 5,220,000. A float
    // holds whole numbers exactly up to 16,777,216, which covers a full day.
    const auto reference = static_cast<float>(std::fmod(g_platform.clock->Now(), 1) * kHundredthsPerDay);
    return system + "   " + Date2Str(now, kDateWithSlashes) + " " + TwoDigits(time.hour) + ":" +
           TwoDigits(time.minute) + "   ref:" + ToText(reference, symbols);
}

}  // namespace

Document::Document(StandingSettings& standing) : standing(standing), symbols(g_platform.locale->Symbols()) {}

void Document::Open(Document& previous, DocumentListener& listener) {
    m_buffer.Open();
    settings.m_sReferencia = ReferenceLine(standing.m_sSistema, symbols);
    settings.m_sEmpresaReporte = standing.m_sEmpresaNombre;
    settings.m_lLineasxPulgada = StoredLinesPerInch(Val(InfoGet(L"LPI")));
    CalculaLineasByPage();
    m_lPaginaIndice = m_lPaginaContador = Pagina_Pos = 1;
    m_bDocumentoAbierto = true;
    m_listener = &listener;

    // A call that is waiting in a yield comes back to the report that it began on, and must do nothing more.
    previous.m_bCancelar = true;
    previous.m_listener = nullptr;
}

void Document::AdoptPages(PageStore stored) {
    m_pages = std::move(stored);
    m_lPaginaContador = m_pages.Count();
    // One past the adopted pages: after 12 of them the next free slot is 13.
    m_lPaginaIndice = m_pages.Count() + 1;
}

std::optional<size_t> Document::HeaderLinesOf(int32_t page) const {
    if (page < 1 || page > std::ssize(m_headerLinesByPage)) return std::nullopt;
    return m_headerLinesByPage[static_cast<size_t>(page - 1)];
}

bool Document::TieneInformacion() const {
    // Page 1 is read only when the count is exactly 1, so an empty store is not asked for it.
    return m_lPaginaContador > 1 || (m_lPaginaContador == 1 && !Trim(m_pages.Body(1)).empty());
}

}  // namespace velmora
