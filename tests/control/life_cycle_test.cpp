#include "support/core_test.h"

namespace velmora {
namespace {

using LifeCycle = ControlTest;

TEST_F(LifeCycle, ANewControlHasNoPagesAndRefusesContent) {
    const auto fresh = std::make_shared<HostedControl>();
    EXPECT_EQ(fresh->control.Pagina_Contador(), 0);
    fresh->control.Report()->Prn("x");
    fresh->control.Report()->LF();
    fresh->control.EndDoc();
    EXPECT_THAT(messages.Take(), ElementsAre(L"Prn 5", L"LF 5"));
    EXPECT_EQ(fresh->control.Pagina_Contador(), 0);
}

}  // namespace
}  // namespace velmora
