// The hits of the last search through a report, and the copy of a page in which they are marked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"

namespace velmora {

inline constexpr size_t kMaxHits = 10000;

// Positions count from 1.
struct REG_HALLAZGO {
    int32_t iPagina = 0;
    int32_t iPosMarcada = 0;  // Of its "^98" in the marked copy, while it is the current hit.
    int32_t iPos = 0;
};

struct FindOptions {
    bool matchCase = false;
    bool wholeWord = false;
};

class Finder {
public:
    // Only text that the preview draws matches. There is no current hit afterwards.
    void Search(const Document& report, std::string_view text, FindOptions options);

    int32_t m_iHallazgos() const { return static_cast<int32_t>(m_aHallazgos.size()); }
    // Hits are numbered from 1.
    const REG_HALLAZGO& Hit(int32_t number) const { return m_aHallazgos.at(static_cast<size_t>(number - 1)); }
    // The first hit on that page or a later one, else the first of all.
    int32_t FirstFrom(int32_t page) const;
    // Whether the code at that offset of the page's marked copy opens the current hit.
    bool OpensCurrentHit(int32_t page, size_t offset) const;

    // The page's text with "^98" before each hit and "^99" after it. Where hits overlap the current one is
    // marked whole, and the others share what is left.
    std::string ReplaceFind(const Document& report, int32_t page) const;

    int32_t m_iHallazgoActual = 0;

private:
    std::vector<REG_HALLAZGO>::const_iterator HitsFrom(int32_t page) const;

    std::vector<REG_HALLAZGO> m_aHallazgos;
    size_t m_hitLength = 0;
};

}  // namespace velmora
