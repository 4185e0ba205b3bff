// What printing remembers from one run to the next. Each thread has its own.
#pragma once

#include <string>

#include "printing/printer_table.h"

namespace velmora {

struct PrintingState {
    PrinterTable models;
    // Set by the progress window; a run stops at its next page or copy.
    bool g_bCancelarImpresion = false;
    // The printer of the last run. Until there is one, the system's default printer is the current one.
    std::wstring lastPrinter;
};

}  // namespace velmora
