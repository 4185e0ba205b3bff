/*
 * Lists the installed printers, answers questions about them, and opens print jobs either drawn
 * through GDI or sent raw to the spooler.
 */
#include "win32/services/windows_printers.h"

#include <span>

#include "win32/services/gdi_job.h"
#include "win32/services/spooler_job.h"

namespace velmora {
namespace {

// Level 5 is answered from the registry, so a print server that is down does not hold the list up.
constexpr DWORD kListLevel = 5;

}  // namespace

std::vector<InstalledPrinter> WindowsPrinters::Installed() {
    std::vector<BYTE> buffer;
    DWORD needed = 0, count = 0;
    // The first call has an empty buffer and fails, but tells the size needed. It is a loop
    // because the list may grow between two calls.
    while (!EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, kListLevel, buffer.data(),
                          static_cast<DWORD>(buffer.size()), &needed, &count)) {
        // With the spooler stopped there are no printers.
        if (needed <= buffer.size()) return {};
        buffer.resize(needed);
    }

    std::vector<InstalledPrinter> printers;
    // The names that the records point to lie in the buffer too, so it must outlive this loop.
    for (const auto& info : std::span(reinterpret_cast<const PRINTER_INFO_5W*>(buffer.data()), count)) {
        if (info.pPrinterName) printers.push_back({info.pPrinterName, info.pPortName ? info.pPortName : L""});
    }
    return printers;
}

std::wstring WindowsPrinters::DefaultName() {
    DWORD length = 0;
    // This call only asks for the length, which counts the closing null; c_str() below drops that
    // null from the result.
    GetDefaultPrinterW(nullptr, &length);
    std::wstring name(length, L'\0');
    return GetDefaultPrinterW(name.data(), &length) ? name.c_str() : L"";
}

bool WindowsPrinters::SupportsDuplex(const InstalledPrinter& printer) {
    // A failed query gives -1, which a plain test for nonzero would take for yes.
    return DeviceCapabilitiesW(printer.name.c_str(), printer.port.c_str(), DC_DUPLEX, nullptr, nullptr) == 1;
}

std::unique_ptr<DrawnJob> WindowsPrinters::OpenDrawn(const std::wstring& printer, DeviceSettings settings) {
    return std::make_unique<GdiJob>(printer, settings);
}

std::unique_ptr<RawJob> WindowsPrinters::OpenRaw(const std::wstring& printer) {
    return std::make_unique<SpoolerJob>(printer);
}

}  // namespace velmora
