// Files, and the other programs that a test runs: readers on the Linux side, and scripts.
//
//   EXPECT_THAT(OutputOf("pdftotext -layout mayor.pdf -"), HasSubstr("BANCOS"));
//   EXPECT_EQ(RunOnLinux("qpdf --check mayor.pdf").status, 0);
//   EXPECT_EQ(RunScript(LR"(WScript.Echo CreateObject("VelmoraPrinter.Paginor").Cancelar + 0)").output,
//   "0\r\n");
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::e2e {

enum class Arch { x86, x64 };
inline constexpr Arch kThisArch = sizeof(void*) == 4 ? Arch::x86 : Arch::x64;
inline constexpr Arch kOtherArch = sizeof(void*) == 4 ? Arch::x64 : Arch::x86;

struct Outcome {
    int status;
    std::string output;  // Of both streams.
};

// A shell command, in the current folder. Text is UTF-8.
Outcome RunOnLinux(const std::string& command);
// Throws when the command fails or its program is missing.
std::string OutputOf(const std::string& command);

// What xlrd reads in the worksheet, as tests/support/read_worksheet.py prints it.
std::string WorksheetRows(const std::string& file);

// A Windows program, in the current folder; pumps until it ends.
Outcome RunProgram(std::wstring commandLine);
// VBScript source under cscript. Wine ends a failing script silently with status 0: have it echo its results.
Outcome RunScript(std::wstring_view source, Arch arch = kThisArch);
// "cscript.exe", "regsvr32.exe" and the like.
std::wstring SystemProgram(const std::wstring& name, Arch arch = kThisArch);

// The registered copy of the control, and its folder with the final "\".
std::wstring ControlPath(Arch arch = kThisArch);
std::wstring ControlFolder(Arch arch = kThisArch);
// The library built from tests/e2e/standins/<name>.cpp.
std::wstring StandInPath(const std::wstring& name);
// A file of the project, such as "examples/report.vbs".
std::wstring ProjectPath(const std::wstring& name);
// The full path of a file in the current folder.
std::wstring FullPath(const std::wstring& name);

// Both throw when they fail.
std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace velmora::e2e
