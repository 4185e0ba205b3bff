// The page being written, and the pages that are finished.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr int32_t kMaxPages = 99999;

// One text, written in place and used again for every page.
class PageBuffer {
public:
    // Until then there is no report, and appending is an invalid call.
    void Open();
    bool IsOpen() const { return !m_sSpool.empty(); }

    // Both report their own errors, and give false when the text was not appended.
    bool AgregaSpooler(std::string_view text);
    bool AgregaSpoolerLF();

    std::string_view Text() const { return {m_sSpool.data(), m_lSpoolPos}; }
    void Rewind() { m_lSpoolPos = 0; }

private:
    void Append(std::string_view text);

    std::string m_sSpool;
    size_t m_lSpoolPos = 0;  // The length of the page's text.
    size_t m_lSpoolCapacidad = 0;
};

// Pages are numbered from 1. One that is not stored reads as empty, and a view stays good while others are
// added.
class PageStore {
public:
    int32_t Count() const { return static_cast<int32_t>(m_asPaginas.size()); }
    std::string_view Body(int32_t page) const { return Element(m_asPaginas, page); }
    // Each line is followed by CR LF.
    std::string_view Footer(int32_t page) const { return Element(m_asPaginasPie, page); }

    // A page beyond kMaxPages is the subscript error.
    void Add(std::string body, std::string footer = {});

private:
    std::string_view Element(const std::deque<std::string>& texts, int32_t page) const {
        return page >= 1 && page <= Count() ? texts[static_cast<size_t>(page - 1)] : std::string_view();
    }

    std::deque<std::string> m_asPaginas;
    std::deque<std::string> m_asPaginasPie;
};

}  // namespace velmora
