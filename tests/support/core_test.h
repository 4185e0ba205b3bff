// The fixtures of the native tests.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "support/hosted_control.h"
#include "support/scratch_folder.h"

namespace velmora {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A fake platform and a scratch folder. A message box that the test did not take fails it.
class CoreTest : public ::testing::Test, protected FakePlatform {
protected:
    void TearDown() override { EXPECT_THAT(messages.Take(), IsEmpty()) << "unexpected message boxes"; }

private:
    ScratchFolder m_folder;
};

// A control with a company name and an open report that shows no window by itself.
class ControlTest : public CoreTest {
protected:
    ControlTest() {
        control.ConfigurarEmpresa("EMPRESA");
        Begin();
    }

    void Begin() {
        control.Inicializa(false, false);
        control.ConfigurarDirectoArchivo();
    }

    // The report held now.
    Document& report() { return *control.Report(); }

    void Line(std::string_view text) {
        report().Prn(text, false);
        report().LF();
    }

    std::shared_ptr<HostedControl> host = std::make_shared<HostedControl>();
    Paginor& control = host->control;
};

}  // namespace velmora
