// The system's printers: their list, and jobs through GDI and through the spooler.
#pragma once

#include "platform/printers.h"

namespace velmora {

class WindowsPrinters : public Printers {
public:
    std::vector<InstalledPrinter> Installed() override;
    std::wstring DefaultName() override;
    bool SupportsDuplex(const InstalledPrinter& printer) override;
    std::unique_ptr<DrawnJob> OpenDrawn(const std::wstring& printer, DeviceSettings settings) override;
    std::unique_ptr<RawJob> OpenRaw(const std::wstring& printer) override;
};

}  // namespace velmora
