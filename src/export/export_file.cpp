/*
 * Proposes a path from the stored folder, the report's name and the extension, and stores the
 * folder again only after the dialog is accepted.
 */
#include "export/export_file.h"

#include "common/auxilor.h"
#include "common/text.h"

namespace velmora {
namespace {

constexpr const wchar_t* kFirstFolder = L"C:\\";
constexpr const wchar_t* kUnnamedReport = L"Quorvel";

}  // namespace

std::optional<std::wstring> AskForExportFile(const ExportFormat& format, std::string_view reportName) {
    std::wstring path = InfoGet(format.folderKey);
    if (Trim(path).empty()) path = kFirstFolder;
    // No separator goes in between, so the stored folder has to end in one, as kFirstFolder does.
    path += Trim(reportName).empty() ? kUnnamedReport : fFileName(reportName);
    path += format.extension;

    if (!OpenFile(path, format.filter)) return std::nullopt;
    InfoPut(format.folderKey, GetPath(path));
    return path;
}

}  // namespace velmora
