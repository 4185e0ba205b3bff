/*
 * Sends raw bytes to a printer through the Windows spooler. The order is StartJob, StartPage,
 * Write, EndPage, EndJob, and two flags record what is open, so that the destructor can close a
 * job left halfway.
 */
#include "win32/services/spooler_job.h"

#include <iterator>

#include "common/error.h"
#include "common/text.h"

namespace velmora {

void CheckPrinterCall(bool succeeded, const std::wstring& printer) {
    if (succeeded) return;
    // Read first, before another system call can replace it.
    const DWORD number = GetLastError();
    wchar_t reason[512] = L"";
    if (number != ERROR_SUCCESS) {
        FormatMessageW(
            FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
            nullptr, number, 0, reason, std::size(reason), nullptr);
    }
    throw Error(ErrorCode::Printer, std::wstring(Trim(printer + L". " + reason)));
}

UniquePrinter OpenSpooler(std::wstring printer) {
    HANDLE handle = nullptr;
    CheckPrinterCall(OpenPrinterW(printer.data(), &handle, nullptr), printer);
    return UniquePrinter(handle);
}

SpoolerJob::~SpoolerJob() {
    // The page ends before the document, and results are ignored because a destructor must not
    // throw.
    if (m_inPage) EndPagePrinter(m_lhImpresora.Get());
    if (m_inDocument) EndDocPrinter(m_lhImpresora.Get());
}

void SpoolerJob::StartJob(const std::wstring& name) {
    std::wstring writable = name;
    DOC_INFO_1W document{writable.data(), nullptr, nullptr};
    CheckPrinterCall(StartDocPrinterW(m_lhImpresora.Get(), 1, reinterpret_cast<BYTE*>(&document)) != 0,
                     m_name);
    m_inDocument = true;
}

void SpoolerJob::StartPage() {
    CheckPrinterCall(StartPagePrinter(m_lhImpresora.Get()), m_name);
    m_inPage = true;
}

size_t SpoolerJob::Write(std::string_view bytes) {
    DWORD written = 0;
    const BOOL succeeded = WritePrinter(m_lhImpresora.Get(), const_cast<char*>(bytes.data()),
                                        static_cast<DWORD>(bytes.size()), &written);
    // A partial write counts as progress even if the call failed: with 100 of 4096 bytes taken,
    // 100 is returned and the caller can go on from there.
    CheckPrinterCall(succeeded || (written > 0 && written < bytes.size()), m_name);
    return written;
}

void SpoolerJob::EndPage() {
    CheckPrinterCall(EndPagePrinter(m_lhImpresora.Get()), m_name);
    // Cleared only after success, so a failed call leaves the destructor to try again.
    m_inPage = false;
}

void SpoolerJob::EndJob() {
    CheckPrinterCall(EndDocPrinter(m_lhImpresora.Get()), m_name);
    m_inDocument = false;
}

}  // namespace velmora
