/*
 * Keeps the page being written in one blank-filled text that is overwritten from its start for the
 * next page, and files finished pages in two parallel lists. PageBuffer needs Open() before text
 * is appended, and its text must be copied into PageStore before Rewind() lets it be overwritten.
 */
#include "document/page_store.h"

#include <utility>

#include "common/error.h"
#include "common/text.h"

namespace velmora {
namespace {

constexpr size_t kSpoolGrowth = 64000;

}  // namespace

void PageBuffer::Open() {
    m_sSpool.assign(kSpoolGrowth, ' ');
    m_lSpoolCapacidad = m_sSpool.size();
    Rewind();
}

bool PageBuffer::AgregaSpooler(std::string_view text) {
    return Routine{kPaginor, "AgregaSpooler"}.Step(10, [&] { Append(text); });
}

bool PageBuffer::AgregaSpoolerLF() {
    return Routine{kPaginor, "AgregaSpoolerLF"}.Step(10, [&] { Append(kCrLf); });
}

void PageBuffer::Append(std::string_view text) {
    // The position never passes the capacity, so the subtraction cannot wrap. Before Open() both
    // are 0.
    if (text.size() > m_lSpoolCapacidad - m_lSpoolPos) {
        if (!IsOpen()) throw Error(ErrorCode::InvalidArgument);
        m_sSpool.append(text.size() + kSpoolGrowth, ' ');
        m_lSpoolCapacidad = m_sSpool.size();
    }
    m_lSpoolPos += text.copy(m_sSpool.data() + m_lSpoolPos, text.size());
}

void PageStore::Add(std::string body, std::string footer) {
    if (Count() >= kMaxPages) throw Error(ErrorCode::Subscript);
    // The body goes last, because it is what counts the page.
    m_asPaginasPie.resize(m_asPaginas.size() + 1);
    m_asPaginasPie.back() = std::move(footer);
    m_asPaginas.push_back(std::move(body));
}

}  // namespace velmora
