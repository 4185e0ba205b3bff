// Message boxes, and the thread's message queue.
#pragma once

#include "platform/message_queue.h"
#include "platform/messages.h"

namespace velmora {

class WindowsMessages : public Messages {
public:
    Answer Show(const std::wstring& text, BoxStyle style, const std::wstring& title) override;
    void Beep() override;
};

class WindowsMessageQueue : public MessageQueue {
public:
    void Run() override;
    void RunIfDue() override;
};

}  // namespace velmora
