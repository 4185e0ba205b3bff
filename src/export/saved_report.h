// The saved report (.vmr): the gzip of the report's stream, whose first 100 bytes are moved behind its end to
// make room for a header of our own.
//
//     0: signature and byte 26    95: length of the gzip stream    99: "z"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "export/report_stream.h"

namespace velmora {

inline constexpr const wchar_t* kSavedReportExtension = L".vmr";

// The name without its extension and surrounding blanks. A point in a folder's name is no extension. Empty
// when nothing of the file's own name is left: ".vmr", "C:\informes\ .vmr", "C:\informes\" and "C:.vmr"
// alike.
std::wstring SavedReportBase(std::wstring_view name);

// The path receives the name of the file written. An older file of that name is replaced last, so after a
// failure it is as it was. Reports its own errors; false without a message for a blank report or a blank
// name.
bool SaveReport(const Document& report, std::wstring& path);

// Why a file is not taken for a saved report.
struct Refusal {
    enum class Reason { TooShort, WrongSignature, Damaged };

    Reason reason = Reason::Damaged;
    int64_t length = 0;  // Of a file that is too short; a missing one has 0.
};

// Reads and checks the whole file, which may come from anybody. It needs no control and shows nothing.
// Failures of the machine, and header fields that are missing or are not numbers, are thrown.
std::variant<SavedReport, Refusal> ReadSavedReport(const std::wstring& path,
                                                   const std::wstring& workingFolder);

// Tells the user.
void ReportRefusal(const Refusal& refusal, const std::wstring& path);

}  // namespace velmora
