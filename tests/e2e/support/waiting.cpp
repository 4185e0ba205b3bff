/*
 * Keeps the test's thread handling messages while it waits, either for a condition or for a script
 * on a second thread. The two threads share only two atomic flags: one says that the script has
 * ended, the other that the destructor has been reached.
 */
#include "e2e/support/waiting.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "e2e/support/desktop.h"

namespace velmora::e2e {
namespace {

constexpr DWORD kMillisecondsBetweenLooks = 10;
constexpr DWORD kMillisecondsBetweenClosings = 500;

void Idle() {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kMillisecondsBetweenLooks, QS_ALLINPUT);
}

}  // namespace

void Pump() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void WaitUntil(const std::string& what, const std::function<bool()>& condition, DWORD seconds) {
    const DWORD start = GetTickCount();
    for (Pump(); !condition(); Idle(), Pump()) {
        // The unsigned difference stays right when the tick count wraps round to zero.
        if (GetTickCount() - start < seconds * 1000) continue;
        Screenshot("timeout.png");
        throw std::runtime_error("waited in vain for " + what);
    }
}

// The flags are declared before the thread, so they are set before the script can start.
Meanwhile::Meanwhile(std::function<void()> script)
    : m_thread([this, script = std::move(script)] {
          try {
              script();
          } catch (const std::exception& error) {
              ADD_FAILURE() << error.what();
              // Closing goes on until the destructor runs, as one modal window may follow another
              // and hold the test's thread.
              for (; !m_awaited; Sleep(kMillisecondsBetweenClosings)) AskWindowsToClose();
          }
          m_ended = true;
      }) {}

Meanwhile::~Meanwhile() {
    m_awaited = true;
    for (; !m_ended; Idle()) Pump();
    m_thread.join();
}

}  // namespace velmora::e2e
