// Runs the tests on an OLE thread, as a host's are, and ends the program when one hangs or crashes.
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

// Wine swallows a crash inside a window procedure and carries on, so the test might pass. Its own libraries
// probe pointers on purpose: only a fault in this program or in the control counts.
LONG CALLBACK EndOnCrash(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    MEMORY_BASIC_INFORMATION code{};
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION &&
        VirtualQuery(record.ExceptionAddress, &code, sizeof code) &&
        (code.AllocationBase == GetModuleHandleW(nullptr) ||
         code.AllocationBase == GetModuleHandleW(L"VelmoraPrinter.ocx"))) {
        std::printf("Access violation at %p, in the module at %p.\n", record.ExceptionAddress,
                    code.AllocationBase);
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace
}  // namespace velmora::e2e

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new velmora::e2e::TimeLimit);
    AddVectoredExceptionHandler(TRUE, velmora::e2e::EndOnCrash);
    OleInitialize(nullptr);
    const int status = RUN_ALL_TESTS();
    OleUninitialize();
    return status;
}
