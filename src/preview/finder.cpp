/*
 * Finds a text in a report's pages, keeps the place of each hit and builds a copy of a page with
 * marks around its hits. Search cuts a page into the runs of text that the preview draws and looks
 * inside each run. It stores the hits in page order, which the lookups by page rely on.
 * ReplaceFind reuses the hit length that Search set, and OpensCurrentHit tells the renderer which
 * mark belongs to the hit numbered in m_iHallazgoActual.
 */
#include "preview/finder.h"

#include <algorithm>
#include <array>

#include "common/code_page.h"
#include "document/page_header.h"
#include "document/page_text.h"

namespace velmora {
namespace {

constexpr std::string_view kDelimiters = " ,.;=+-/*";
constexpr std::string_view kHitOn = "^98";
constexpr std::string_view kHitOff = "^99";

// Through a table, because a search may pass over hundreds of megabytes.
std::string_view InLowerCase(std::string_view text, std::string& scratch) {
    static const auto table = [] {
        std::array<char, 256> lower{};
        for (size_t i = 0; i < lower.size(); ++i) lower[i] = LowerAnsi(static_cast<char>(i));
        return lower;
    }();
    // The copy keeps the page's length, so an offset found in it also holds in the stored text.
    // The view lasts only until scratch changes.
    scratch.resize(text.size());
    std::ranges::transform(text, scratch.begin(),
                           [&](char c) { return table[static_cast<unsigned char>(c)]; });
    return scratch;
}

// Only kDelimiters and the two ends of the page bound a word: "total" in "subtotal" fails, as a
// "b" stands before it.
bool IsWholeWord(std::string_view page, size_t start, size_t end) {
    const auto delimits = [&](size_t i) { return kDelimiters.find(page[i]) != std::string_view::npos; };
    return (start == 0 || delimits(start - 1)) && (end == page.size() || delimits(end));
}

// How many characters of the page's first line are drawn in its header.
size_t DrawnOfFirstLine(std::string_view page, const ReportSettings& settings, int32_t pageCount) {
    const FirstLine first = ReadFirstLine(page);
    const size_t length = first.text.size();
    if (settings.m_bImprimirNumHojas) {
        return std::min<size_t>(length, static_cast<size_t>(SheetTextColumns(first.sheet, pageCount)));
    }
    // With neither sheet numbers nor date the first line is not drawn, so nothing in it may match.
    return settings.m_bImprimirFecha ? length : 0;
}

struct Run {
    size_t offset, length;
};

// Spends the header's room token by token: with room for 10, texts of 6 and 8 characters give runs
// of 6 and 4.
std::vector<Run> DrawnRuns(std::string_view page, const ReportSettings& settings, int32_t pageCount) {
    std::vector<Run> runs;
    bool inHeader = settings.HasAutomaticHeader();
    size_t headerRoom = inHeader ? DrawnOfFirstLine(page, settings, pageCount) : 0;

    PageScanner scanner(page);
    for (Token token; scanner.Next(token);) {
        if (token.kind == Token::Kind::LineEnd) inHeader = false;
        // DrawBody stops at the same code, so text beyond it must not give hits.
        if (!inHeader && token.Is(Codigo::FormFeed) && settings.m_bImprimirNumHojas) break;
        if (token.kind != Token::Kind::Text) continue;
        const size_t length = inHeader ? std::min(token.text.size(), headerRoom) : token.text.size();
        if (inHeader) headerRoom -= length;
        runs.push_back({token.offset, length});
    }
    return runs;
}

}  // namespace

void Finder::Search(const Document& report, std::string_view text, FindOptions options) {
    *this = {};
    m_hitLength = text.size();
    const std::string wanted = options.matchCase ? std::string(text) : LowerAnsi(text);
    std::string scratch;

    for (int32_t number = 1; number <= report.Pages().Count(); ++number) {
        const std::string_view stored = report.Pages().Body(number);
        const std::string_view page = options.matchCase ? stored : InLowerCase(stored, scratch);
        // A cheap test that spares most of the work: the raw page still holds codes, so a match
        // here is not yet a hit.
        if (page.find(wanted) == std::string_view::npos) continue;

        int32_t marks = 0;
        for (const auto [offset, length] : DrawnRuns(stored, report.settings, report.LastPage())) {
            const std::string_view run = page.substr(offset, length);
            // Going on from the next character lets hits overlap: "aa" is found twice in "aaa".
            // The test against length also ends the loop on npos.
            for (size_t at = run.find(wanted); at < length; at = run.find(wanted, at + 1)) {
                const size_t start = offset + at;
                if (options.wholeWord && !IsWholeWord(stored, start, start + m_hitLength)) continue;
                const auto position = static_cast<int32_t>(start + 1);
                // Each earlier hit on the page adds six characters of marks: hits at offsets 10
                // and 20 get iPos 11 and 21, but iPosMarcada 11 and 27.
                m_aHallazgos.push_back({number, position + marks, position});
                marks += static_cast<int32_t>(kHitOn.size() + kHitOff.size());
                if (m_aHallazgos.size() == kMaxHits) return;
            }
        }
    }
}

std::vector<REG_HALLAZGO>::const_iterator Finder::HitsFrom(int32_t page) const {
    return std::ranges::lower_bound(m_aHallazgos, page, {}, &REG_HALLAZGO::iPagina);
}

int32_t Finder::FirstFrom(int32_t page) const {
    const auto hit = HitsFrom(page);
    return hit == m_aHallazgos.end() ? 1 : static_cast<int32_t>(hit - m_aHallazgos.begin()) + 1;
}

bool Finder::OpensCurrentHit(int32_t page, size_t offset) const {
    if (m_iHallazgoActual == 0) return false;
    const REG_HALLAZGO& hit = Hit(m_iHallazgoActual);
    return hit.iPagina == page && static_cast<size_t>(hit.iPosMarcada) == offset + 1;
}

std::string Finder::ReplaceFind(const Document& report, int32_t page) const {
    const std::string_view stored = report.Pages().Body(page);
    const REG_HALLAZGO* current = m_iHallazgoActual == 0 ? nullptr : &Hit(m_iHallazgoActual);
    std::string marked;
    size_t copied = 0;
    const auto copyUpTo = [&](size_t end) {
        // Never steps back, so text that an overlapping hit has already copied is not repeated.
        end = std::clamp(end, copied, stored.size());
        marked += stored.substr(copied, end - copied);
        copied = end;
    };
    const auto startOf = [](auto hit) { return static_cast<size_t>(hit->iPos - 1); };

    const auto last = HitsFrom(page + 1);
    for (auto hit = HitsFrom(page); hit != last; ++hit) {
        size_t end = startOf(hit) + m_hitLength;
        // For "aa" in "aaa", with the second hit current, the first is cut to one "a" and the
        // second keeps both.
        if (&*hit != current && hit + 1 != last) end = std::min(end, startOf(hit + 1));
        copyUpTo(startOf(hit));
        marked += kHitOn;
        copyUpTo(end);
        marked += kHitOff;
    }
    copyUpTo(stored.size());
    return marked;
}

}  // namespace velmora
