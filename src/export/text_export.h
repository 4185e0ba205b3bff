// The report as the bytes that a text printer would get: with the model's escape codes (.prn) or without
// (.txt).
#pragma once

#include "document/document.h"
#include "printing/printer_table.h"
#include "printing/text_renderer.h"

namespace velmora {

// Asks for the file, writes it for the model last chosen in the print dialog and says so. Reports its own
// errors.
void ExportText(Document& report, EscapeCodes codes, PrinterTable& models);

}  // namespace velmora
