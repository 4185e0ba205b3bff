// Lets the thread's windows work in the middle of a long operation.
#pragma once

namespace velmora {

// Either call is a re-entry: the user may close the preview or start a command, and the host may start
// another report or release the control.
class MessageQueue {
public:
    virtual ~MessageQueue() = default;

    // Handles every waiting message.
    virtual void Run() = 0;
    // For the exports' inner loops: as Run, but may return at once when the queue ran a moment ago.
    virtual void RunIfDue() = 0;
};

}  // namespace velmora
