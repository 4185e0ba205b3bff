/*
 * Runs other programs for the tests, on both sides of Wine, and handles their files. RunOnLinux
 * and RunProgram each send both output streams to a new temporary file and read it back once the
 * program has ended; OutputOf and RunScript build on them. A failure to start or to read throws,
 * while a program's own failure is a status that only OutputOf turns into an exception.
 */
#include "e2e/support/programs.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/auxilor.h"
#include "common/code_page.h"
#include "e2e/support/waiting.h"
#include "win32/module.h"

namespace velmora::e2e {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kSecondsForAProgram = 200;

void CloseKernelHandle(HANDLE handle) {
    CloseHandle(handle);
}
using UniqueHandle = Unique<HANDLE, CloseKernelHandle>;

// Function carries the calling convention, which must match the export's in 32 bits. The library
// has to be loaded already, as GetModuleHandleW does not load it.
template <typename Function>
Function* WineExport(const wchar_t* library, const char* name) {
    const FARPROC address = GetProcAddress(GetModuleHandleW(library), name);
    if (!address) throw std::runtime_error(std::string("this Wine lacks ") + name);
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
}

std::string LinuxPath(const std::wstring& path) {
    char* name =
        WineExport<char * CDECL(const wchar_t*)>(L"kernel32", "wine_get_unix_file_name")(path.c_str());
    if (!name) throw std::runtime_error("no Linux name for " + ToUtf8(path));
    const std::string result = name;
    // Wine allocates the name on the process heap, so it is freed there, after it has been copied.
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

// The process id keeps programs apart and the count keeps calls apart, as in 312-1.txt and
// 312-2.txt. The count is atomic because the time limit's timer calls RunOnLinux from another
// thread.
std::wstring NewTemporaryName(const wchar_t* extension) {
    static std::atomic<int> count;
    return L"C:\\windows\\temp\\" + std::to_wstring(GetCurrentProcessId()) + L'-' + std::to_wstring(++count) +
           extension;
}

}  // namespace

Outcome RunOnLinux(const std::string& command) {
    const std::wstring output = NewTemporaryName(L".txt");
    // The redirection comes first, so that a failing `cd` leaves its message in the output as
    // well. Both paths arrive as arguments and need no escaping, whatever characters they hold.
    // Input is empty, so a command that reads it ends instead of waiting.
    const std::string script = "exec >\"$1\" 2>&1 </dev/null; cd \"$2\" || exit\n" + command;
    const std::string outputName = LinuxPath(output);
    const std::string folder = LinuxPath(FullPath(L"."));
    // The second "sh" becomes $0, which makes the output file $1 and the folder $2.
    const char* arguments[] = {"/bin/sh",          "-c",           script.c_str(), "sh",
                               outputName.c_str(), folder.c_str(), nullptr};
    const auto spawn = WineExport<LONG WINAPI(const char* const*, int wait)>(L"ntdll", "__wine_unix_spawnvp");
    // Blocks this thread until the command ends, without handling its messages.
    const int status = spawn(arguments, true);
    return {status, ReadWholeFile(output)};
}

std::string OutputOf(const std::string& command) {
    const Outcome outcome = RunOnLinux(command);
    if (outcome.status != 0) throw std::runtime_error(command + " failed:\n" + outcome.output);
    return outcome.output;
}

Outcome RunProgram(std::wstring commandLine) {
    const std::wstring output = NewTemporaryName(L".txt");
    // The handle must be inheritable, and CreateProcessW must be told to pass such handles on;
    // without either, the output would be lost. The sharing flags let ReadWholeFile open the file
    // while this handle is still open.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const UniqueHandle file(CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        &inherited, CREATE_ALWAYS, 0, nullptr));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = file.Get();
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, hence a string of our own, taken by value.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr,
                        nullptr, &startup, &started)) {
        throw std::runtime_error("cannot run " + ToUtf8(commandLine));
    }
    const UniqueHandle process(started.hProcess), thread(started.hThread);
    // Only looks, with a timeout of 0, and leaves the waiting to WaitUntil; a blocking wait here
    // would hold up this thread's messages.
    WaitUntil(
        "the end of " + ToUtf8(commandLine),
        [&] { return WaitForSingleObject(process.Get(), 0) == WAIT_OBJECT_0; }, kSecondsForAProgram);
    DWORD status = 0;
    GetExitCodeProcess(process.Get(), &status);
    return {static_cast<int>(status), ReadWholeFile(output)};
}

Outcome RunScript(std::wstring_view source, Arch arch) {
    const std::wstring script = NewTemporaryName(L".vbs");
    // cscript reads a script without a byte order mark in the ANSI code page, so accented text has
    // to be converted.
    WriteWholeFile(script, ToAnsi(source));
    return RunProgram(SystemProgram(L"cscript.exe", arch) + L" //nologo " + script);
}

// Windows redirects system32 to syswow64 for a 32-bit process. Such a process reaches the 64-bit
// programs through sysnative, a name that does not exist for a 64-bit one.
std::wstring SystemProgram(const std::wstring& name, Arch arch) {
    if (arch == Arch::x86) return L"C:\\windows\\syswow64\\" + name;
    return (kThisArch == Arch::x64 ? L"C:\\windows\\system32\\" : L"C:\\windows\\sysnative\\") + name;
}

std::wstring ControlPath(Arch arch) {
    return ControlFolder(arch) + L"VelmoraPrinter.ocx";
}

std::wstring ControlFolder(Arch arch) {
    return arch == Arch::x86 ? L"C:\\Velmora\\x86\\" : L"C:\\Velmora\\x64\\";
}

std::wstring StandInPath(const std::wstring& name) {
    return GetPath(ModulePath()) + name + L".dll";
}

std::wstring ProjectPath(const std::wstring& name) {
    // The program is in build/<arch>/tests/e2e.
    return FullPath(GetPath(ModulePath()) + L"..\\..\\..\\..\\" + name);
}

std::string WorksheetRows(const std::string& file) {
    // copy_file throws when its target exists, so read.py is removed after a successful run and
    // the next call can copy it again.
    fs::copy_file(ProjectPath(L"tests/support/read_worksheet.py"), "read.py");
    return OutputOf("/usr/bin/python3 read.py " + file + " && rm read.py");
}

std::wstring FullPath(const std::wstring& name) {
    return fs::absolute(name).wstring();
}

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + ToUtf8(path.wstring()));
    std::ostringstream bytes;
    // An empty file sets the fail bit of `bytes`, which is not checked, and gives an empty string.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteWholeFile(const fs::path& path, std::string_view bytes) {
    // Without the flush, a full disk might show only when the stream closes, after its state was
    // tested.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + ToUtf8(path.wstring()));
    }
}

}  // namespace velmora::e2e
