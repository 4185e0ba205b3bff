// One run of printing: where its settings come from, the choice of the printer, and the jobs of its copies.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "document/document.h"
#include "platform/printers.h"
#include "printing/printing_state.h"
#include "printing/progress_window.h"

namespace velmora {

// Reports its own errors. Cancel in the error's box ends the run and closes its job.
class PrintRun {
public:
    PrintRun(std::shared_ptr<Document> report, PrintingState& state);

    // True when the run came to its end, if only through the progress window's Cancel; false when it was
    // called off before anything was printed, or given up after an error.
    bool Print();

private:
    bool TakeDirectSettings();
    bool AskForSettings();
    bool ChoosePrinter();
    bool PrintCopies();

    bool IsWide() const;
    DeviceSettings SettingsOfDevice() const;
    bool PrintDrawnCopy();
    bool PrintTextCopy();

    std::shared_ptr<Document> m_report;
    const ReportSettings& m_settings;
    PrintingState& m_state;

    SavedChoices m_choices;
    int m_copies = 1;
    int32_t m_firstPage = 1;
    int32_t m_lastPage;
    bool m_duplex = false;

    InstalledPrinter m_oImpresora;
    std::optional<Impresora_Imprimiendo> m_progress;
    // The user has seen a page come out of the text printer, and is not to be asked again.
    bool m_verified = false;
};

}  // namespace velmora
