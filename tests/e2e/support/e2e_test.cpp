/*
 * Gives each test fresh settings and a folder of its own, and closes the windows it leaves.
 * Setting and PutSetting go straight to the registry, so tests can check the settings service from
 * outside.
 */
#include "e2e/support/e2e_test.h"

#include <shlwapi.h>

#include <algorithm>

namespace velmora::e2e {

namespace fs = std::filesystem;

std::wstring Setting(const std::wstring& name) {
    wchar_t value[4096]{};
    DWORD size = sizeof value;
    RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, name.c_str(), RRF_RT_REG_SZ, nullptr, value, &size);
    // A missing value leaves the zeroed buffer alone and reads as empty.
    return value;
}

void PutSetting(const std::wstring& name, const std::wstring& value) {
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, name.c_str(), REG_SZ, value.c_str(),
                              (value.size() + 1) * sizeof(wchar_t)),
              ERROR_SUCCESS);
}

bool DecimalComma() {
    wchar_t symbol[8]{};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol, std::size(symbol));
    return symbol[0] == L',';
}

WindowsTest::WindowsTest() {
    SHDeleteKeyW(HKEY_CURRENT_USER, kSettingsKey);
    fs::remove_all(kErrorLog);
    for (const Arch arch : {Arch::x86, Arch::x64}) fs::remove_all(ControlFolder(arch) + L"PRINTER.CFG");

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + '.' + test.name();
    // Parameterised tests have slashes in their names, which would mean subfolders.
    std::ranges::replace(name, '/', '-');
    const fs::path folder = "C:\\work\\" + name;
    fs::create_directory(folder);
    fs::current_path(folder);
}

void WindowsTest::TearDown() {
    WaitUntil("the windows to close", [] {
        // Asked again on each try, because closing one window may enable another.
        AskWindowsToClose();
        return VisibleWindows().empty();
    });
}

void ControlTest::TearDown() {
    // The handler may refer to locals of the finished test body, and closing windows could still
    // fire the event.
    control.onUnload = {};
    WindowsTest::TearDown();
}

}  // namespace velmora::e2e
