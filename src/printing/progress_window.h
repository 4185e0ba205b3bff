// What the printing-progress window says and does, while a report is written and while it is printed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "document/document.h"
#include "platform/print_windows.h"
#include "printing/printing_state.h"

namespace velmora {

// The window closes with this object, so whoever holds it outlives every click.
class Impresora_Imprimiendo {
public:
    Impresora_Imprimiendo(std::shared_ptr<Document> report, PrintingState& state);
    Impresora_Imprimiendo(const Impresora_Imprimiendo&) = delete;

    void ShowComposing();
    void ShowPrinting(const std::wstring& printer);
    void SetPage(int32_t page);
    void BringToFront() { m_window->BringToFront(); }

private:
    void Command1_Click();
    std::wstring QuotedName() const;

    std::shared_ptr<Document> m_report;
    PrintingState& m_state;
    std::unique_ptr<PrintProgress> m_window;
};

}  // namespace velmora
