// A printer opened in the spooler, and a job whose bytes reach it as they are.
#pragma once

#include <string>

#include "platform/printers.h"
#include "win32/handles.h"
//
#include <winspool.h>

namespace velmora {

namespace freeing {
inline void Printer(HANDLE printer) {
    ClosePrinter(printer);
}
}  // namespace freeing

using UniquePrinter = Unique<HANDLE, freeing::Printer>;

// Unless the call succeeded, throws the printer error with the printer's name and the system's reason.
void CheckPrinterCall(bool succeeded, const std::wstring& printer);
UniquePrinter OpenSpooler(std::wstring printer);

class SpoolerJob : public RawJob, Pinned {
public:
    explicit SpoolerJob(const std::wstring& printer) : m_name(printer), m_lhImpresora(OpenSpooler(printer)) {}
    ~SpoolerJob() override;

    void StartJob(const std::wstring& name) override;
    void StartPage() override;
    size_t Write(std::string_view bytes) override;
    void EndPage() override;
    void EndJob() override;

private:
    std::wstring m_name;
    UniquePrinter m_lhImpresora;
    bool m_inDocument = false;
    bool m_inPage = false;
};

}  // namespace velmora
