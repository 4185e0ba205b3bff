// Answers the message boxes of every program on the desktop. A box that was not expected fails the test and
// is cancelled; so does an expected box that never came.
//
//   boxes.Expect(L"No hay información");      // Part of the text. Answered with OK.
//   boxes.Expect(L"Rutina", IDRETRY, [] { /* mends the cause while the box is open */ });
//   control.Call("OnCommand", vbPreviewImprimir);
//   EXPECT_EQ(boxes.Seen().back().title, L"Error");
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "win32/handles.h"

namespace velmora::e2e {

struct Box {
    std::wstring title;
    std::wstring text;
    std::vector<int> buttons;  // IDOK and the like.
};

class MessageBoxes : Pinned {
public:
    MessageBoxes();
    ~MessageBoxes();

    // Boxes must come in the order in which they are expected. `whileOpen` runs on another thread.
    void Expect(std::wstring text, int answer = IDOK, std::function<void()> whileOpen = {});
    std::vector<Box> Seen() const;

private:
    struct Expected {
        std::wstring text;
        int answer;
        std::function<void()> whileOpen;
    };

    void Watch();
    int AnswerFor(const Box& box);

    mutable std::mutex m_mutex;
    std::deque<Expected> m_expected;
    std::vector<Box> m_seen;
    std::atomic<bool> m_stopping = false;
    std::thread m_watcher;
};

}  // namespace velmora::e2e
