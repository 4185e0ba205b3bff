// The windows of printing. Each has a file of its own.
#pragma once

#include "platform/print_windows.h"

namespace velmora {

class PrintForms : public PrintWindows {
public:
    void ShowPrintDialog(FieldEvents& events) override;
    void ShowCodeEditor(FieldEvents& events) override;
    std::unique_ptr<PrintProgress> NewProgress(std::function<void()> cancel) override;
};

}  // namespace velmora
