// What printing remembers from one run to the next. Each thread has its own.
#pragma once

#include <optional>
#include <string>

#include "platform/printers.h"
#include "printing/printer_table.h"

namespace velmora {

// What the print dialog saves and a run reads back; kModelSetting is the third.
inline constexpr const wchar_t* kPrinterSetting = L"Impresora";
inline constexpr const wchar_t* kTextModeSetting = L"Imprimir solo texto";

struct SavedChoices {
    static SavedChoices Read();

    std::wstring printer;
    bool textMode = false;
    std::wstring model;
};

struct PrintingState {
    // The installed printer of exactly that name, or else the current one.
    std::optional<InstalledPrinter> PrinterFor(const std::wstring& name) const;

    PrinterTable models;
    // Set by the progress window; a run stops at its next page or copy.
    bool g_bCancelarImpresion = false;
    // The printer of the last run. Until there is one, the system's default printer is the current one.
    std::wstring lastPrinter;
};

}  // namespace velmora
