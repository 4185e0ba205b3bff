// The fuzz targets. Each takes any bytes, and must end without a crash, a leak or a broken promise.
#pragma once

#include <array>
#include <string_view>

#include "control/paginor.h"
#include "support/fake_platform.h"

namespace velmora::fuzz {

struct Target {
    std::string_view name;
    void (*run)(FakePlatform& platform, std::string_view bytes);
};

void PageText(FakePlatform& platform, std::string_view bytes);
void Calls(FakePlatform& platform, std::string_view bytes);
void FormatStrings(FakePlatform& platform, std::string_view bytes);
void SavedReportFile(FakePlatform& platform, std::string_view bytes);
void BitmapFile(FakePlatform& platform, std::string_view bytes);
void JpegFile(FakePlatform& platform, std::string_view bytes);
void PrinterFile(FakePlatform& platform, std::string_view bytes);

inline constexpr std::array<Target, 7> kTargets = {{{"page_text", PageText},
                                                    {"calls", Calls},
                                                    {"format_strings", FormatStrings},
                                                    {"saved_report", SavedReportFile},
                                                    {"bitmap", BitmapFile},
                                                    {"jpeg", JpegFile},
                                                    {"printer_file", PrinterFile}}};

// Runs the target on a platform and in a folder of its own.
void Run(std::string_view target, std::string_view bytes);

// Ends the program when the condition is false.
void Require(bool condition, const char* promise);

// Makes the user accept every dialog: "out" as the file, `wanted` as the text to find.
void AcceptDialogs(FakePlatform& platform, std::string_view wanted);
// The report held goes through every renderer and export.
void RunEveryOutput(FakePlatform& platform, Paginor& control);

}  // namespace velmora::fuzz
