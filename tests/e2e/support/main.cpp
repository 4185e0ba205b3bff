// Runs the tests on an OLE thread, as a host's are, and ends the program when one of them hangs.
#include <gmock/gmock.h>

#include <cstdio>

#include "e2e/support/programs.h"
#include "win32/handles.h"

namespace velmora::e2e {
namespace {

constexpr DWORD kMillisecondsForATest = 240'000;

class TimeLimit : public testing::EmptyTestEventListener {
    static void CALLBACK Expire(void*, BOOLEAN) {
        std::puts("The test ran out of time; see timeout.png in its folder.");
        std::fflush(stdout);
        RunOnLinux("import -window root timeout.png");
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    }

    void OnTestStart(const testing::TestInfo&) override {
        CreateTimerQueueTimer(&m_timer, nullptr, Expire, nullptr, kMillisecondsForATest, 0, 0);
    }
    void OnTestEnd(const testing::TestInfo&) override { DeleteTimerQueueTimer(nullptr, m_timer, nullptr); }

    HANDLE m_timer = nullptr;
};

}  // namespace
}  // namespace velmora::e2e

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new velmora::e2e::TimeLimit);
    OleInitialize(nullptr);
    const int status = RUN_ALL_TESTS();
    OleUninitialize();
    return status;
}
