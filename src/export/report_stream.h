// The plain stream inside a saved report: thirteen settings and the page bodies. Footers, pictures and the
// header kind are not in it.
//
//     magic number, header length, header ("field|field|...|"), 20 zero bytes
//     for each page: 0, text length, text
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/file.h"
#include "document/document.h"

namespace velmora {

// Room for a page store full of the densest pages. No longer stream is written, so none needs to be expanded.
inline constexpr int64_t kLongestReportStream = int64_t{kMaxPages} * 16 * 1024;

struct SavedReport {
    // Gives a report that was just opened the saved settings and pages, and closes it.
    void MoveInto(Document& report) &&;

    ReportSettings settings;  // Only the saved ones mean anything.
    PageStore pages;
};

// A report too large to be read back is the overflow error.
void WriteReportStream(const Document& report, File file);

// Nothing when the layout is wrong, or a count or length disagrees with the bytes that are there. A header
// field that is missing or is not a number is thrown.
std::optional<SavedReport> ReadReportStream(File file);

}  // namespace velmora
