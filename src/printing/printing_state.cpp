/*
 * Reads the saved printing choices back from the settings and finds the installed printer that a
 * run will use.
 */
#include "printing/printing_state.h"

#include <algorithm>

#include "common/auxilor.h"
#include "common/numbers.h"
#include "platform/platform.h"

namespace velmora {

SavedChoices SavedChoices::Read() {
    return {InfoGet(kPrinterSetting), Val(InfoGet(kTextModeSetting)) == 1, InfoGet(kModelSetting)};
}

std::optional<InstalledPrinter> PrintingState::PrinterFor(const std::wstring& name) const {
    const std::vector<InstalledPrinter> installed = g_platform.printers->Installed();
    auto found = std::ranges::find(installed, name, &InstalledPrinter::name);
    if (found == installed.end()) {
        // This name must be installed too: when the last printer has been removed, the result is
        // empty, and the system's default is not tried.
        const std::wstring current = lastPrinter.empty() ? g_platform.printers->DefaultName() : lastPrinter;
        found = std::ranges::find(installed, current, &InstalledPrinter::name);
    }
    if (found == installed.end()) return std::nullopt;
    return *found;
}

}  // namespace velmora
