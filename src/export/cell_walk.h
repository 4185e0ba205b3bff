// The report as rows of cells, for the worksheet and for CSV: the column titles of page 1, then every report
// line that is not blank. Page-number lines, the later pages' titles, footers and codes are left out.
#pragma once

#include <string_view>

#include "document/document.h"

namespace velmora {

class CellSink {
public:
    virtual ~CellSink() = default;

    virtual void BeginRow(bool /*titles*/) {}
    // With its surrounding blanks; it may be empty.
    virtual void Cell(std::string_view text) = 0;
    virtual void EndRow() {}
};

// A report line is cut at its column separators; a title line at "|", at "!" and at gaps of `titleGap` blanks
// or more. Leaves Pagina_Pos one past the last page, or at the page where the sink threw.
void WalkCells(Document& report, int titleGap, CellSink& sink);

}  // namespace velmora
