// Waiting for conditions, and acting as the user while the test's own thread is inside a call.
//
//   WaitUntil("page 2", [&] { return control.Get("Pagina_Pos").Int() == 2; });
//
//   {
//       Meanwhile user([] { Click(Child(WaitForWindow(L"Imprimir"), L"Aceptar")); });
//       control.Call("OnCommand", vbPreviewImprimir);
//   }
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "win32/handles.h"

namespace velmora::e2e {

// Runs the calling thread's queue until it is empty, as the plainest of hosts would.
void Pump();

// Pumps until the condition holds. When the time is up it saves "timeout.png" and throws, which fails the
// test.
void WaitUntil(const std::string& what, const std::function<bool()>& condition, DWORD seconds = 60);

// Runs a script on another thread, which may use EXPECT but must not call the control. The destructor pumps
// until it has ended. When it throws, the test fails and open windows are closed to end a modal call.
class Meanwhile : Pinned {
public:
    explicit Meanwhile(std::function<void()> script);
    ~Meanwhile();

private:
    std::atomic<bool> m_awaited = false;
    std::atomic<bool> m_ended = false;
    std::thread m_thread;
};

}  // namespace velmora::e2e
