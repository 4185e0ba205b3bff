#include "control/thread_state.h"

namespace velmora {
namespace {

// A plain pointer: a DLL cannot count on the destructors of thread-local objects.
thread_local ThreadState* t_state = nullptr;

}  // namespace

std::shared_ptr<ThreadState> ThreadState::Join(Paginor& control) {
    std::shared_ptr<ThreadState> state = t_state ? t_state->weak_from_this().lock() : nullptr;
    if (!state) state = std::make_shared<ThreadState>();
    state->m_controls.push_back(&control);
    t_state = state.get();
    return state;
}

void ThreadState::Leave(Paginor& control) {
    std::erase(m_controls, &control);
}

ThreadState::~ThreadState() {
    if (t_state == this) t_state = nullptr;
}

}  // namespace velmora
