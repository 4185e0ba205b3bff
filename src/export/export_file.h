// Asking the user where an export goes. Each format remembers a folder of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct ExportFormat {
    const wchar_t* folderKey;  // The setting that holds the folder: "EXPORT_CSV".
    const wchar_t* extension;  // ".csv"
    const wchar_t* filter;     // As OpenFile takes it.
};

// Proposes the report's name in the format's last folder, and remembers the folder chosen. The name comes
// back as the user typed it; nothing when the user cancels. The message queue runs while the dialog is open.
std::optional<std::wstring> AskForExportFile(const ExportFormat& format, std::string_view reportName);

}  // namespace velmora
