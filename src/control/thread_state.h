// What the controls of one thread share. Controls on different threads share nothing.
#pragma once

#include <memory>
#include <vector>

#include "preview/preview_host.h"
#include "printing/printing_state.h"

namespace velmora {

class Paginor;

// It lives as long as the thread has a control: each of them holds it.
class ThreadState : public std::enable_shared_from_this<ThreadState> {
public:
    // The calling thread's, made if it has none.
    static std::shared_ptr<ThreadState> Join(Paginor& control);
    void Leave(Paginor& control);
    ~ThreadState();

    // The control that the thread's windows talk to: the last one created of those that live, or null.
    Paginor* g_oControl() const { return m_controls.empty() ? nullptr : m_controls.back(); }

    PreviewThreadState preview;
    PrintingState printing;

private:
    std::vector<Paginor*> m_controls;
};

}  // namespace velmora
