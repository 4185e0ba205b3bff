// What every end-to-end test includes. Each tests/e2e/<name>_test.cpp is a program that runs in a sandbox of
// its own, in 32 and in 64 bits, under the Mexican locale:
//
//   make test-e2e [SUITE=<name>] [ARCH=x86] [FILTER='Ledger.*']
//
//   namespace velmora::e2e {
//   using Ledger = ControlTest;
//   TEST_F(Ledger, HasItsPages) {
//       WriteLedger(control, {.pages = 3});
//       EXPECT_EQ(control.Call("Pagina_Contador").Int(), 3);
//   }
//   }
//
// A test with "AnyLocale" in its name runs once more under the Spanish locale, which has a decimal comma.
// What a test leaves in its current folder is kept in build/e2e/<arch>/<name>/<test>.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/commands.h"
#include "document/geometry.h"
#include "e2e/support/control.h"
#include "e2e/support/desktop.h"
#include "e2e/support/ledger.h"
#include "e2e/support/message_boxes.h"
#include "e2e/support/print_jobs.h"
#include "e2e/support/programs.h"
#include "e2e/support/resources.h"
#include "e2e/support/stored_pages.h"
#include "e2e/support/waiting.h"

namespace velmora::e2e {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

inline constexpr const wchar_t* kErrorLog = L"C:\\error.log";
inline constexpr const wchar_t* kSettingsKey = L"Software\\VB and VBA Program Settings\\VEL-MORA\\Config";

// The user's settings as they are in the registry; empty when missing.
std::wstring Setting(const std::wstring& name);
void PutSetting(const std::wstring& name, const std::wstring& value);

bool DecimalComma();

// Starts with no settings, error log or PRINTER.CFG, in an empty current folder, and closes the windows that
// are left. To test a service by itself, call InstallWindowsPlatform() or construct the service.
class WindowsTest : public testing::Test {
protected:
    WindowsTest();
    void TearDown() override;

    MessageBoxes boxes;
};

class ControlTest : public WindowsTest {
protected:
    void TearDown() override;

    Control control;
};

}  // namespace velmora::e2e
