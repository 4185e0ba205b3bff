// The report as a worksheet (.xls): amounts become numbers, everything else text.
#pragma once

#include "document/document.h"

namespace velmora {

// Asks for the file, writes it and offers to open it in Excel. Reports its own errors.
void ExportWorksheet(Document& report);

}  // namespace velmora
