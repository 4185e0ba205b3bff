// The report as comma-separated text in Windows-1252. Every field, the last too, is followed by a comma.
#pragma once

#include "document/document.h"

namespace velmora {

// Asks for the file, writes it and says so. Reports its own errors.
void ExportCsv(Document& report);

}  // namespace velmora
