/*
 * Looks over the desktop from a thread of its own and presses a button in each message box it
 * finds, so that a test blocked inside a modal box gets on. Expect fills a queue and Watch takes
 * from its front; the queue and the list of seen boxes are shared under one mutex.
 */
#include "e2e/support/message_boxes.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "common/code_page.h"
#include "e2e/support/desktop.h"

namespace velmora::e2e {
namespace {

constexpr int kTextId = 0xFFFF;
constexpr int kIconId = stc1;
constexpr const wchar_t* kAnsweredMark = L"VelmoraTestAnswered";
constexpr DWORD kMillisecondsBetweenLooks = 25;

// Every standard dialog has the class #32770, so the text, the icon and the count of static
// controls must match too.
bool IsMessageBox(HWND window) {
    return ClassOf(window) == L"#32770" && GetDlgItem(window, kTextId) && GetDlgItem(window, kIconId) &&
           Children(window, L"Static").size() == 2;
}

Box Read(HWND window) {
    Box box{TextOf(window), TextOf(GetDlgItem(window, kTextId)), {}};
    for (const HWND button : Children(window, L"Button")) {
        // Hidden buttons are not choices. The style bit speaks of the button alone, while
        // IsWindowVisible would also depend on its parents.
        if (GetWindowLongW(button, GWL_STYLE) & WS_VISIBLE) box.buttons.push_back(GetDlgCtrlID(button));
    }
    return box;
}

bool Offers(const Box& box, int button) {
    return std::ranges::count(box.buttons, button) > 0;
}

int WayOut(const Box& box) {
    return Offers(box, IDCANCEL) ? IDCANCEL : Offers(box, IDNO) ? IDNO : IDOK;
}

}  // namespace

MessageBoxes::MessageBoxes() : m_watcher(&MessageBoxes::Watch, this) {}

MessageBoxes::~MessageBoxes() {
    m_stopping = true;
    // Once the thread has ended, nothing else takes from the queue, so it can be read below
    // without the lock.
    m_watcher.join();
    for (const Expected& box : m_expected) ADD_FAILURE() << "no message box said: " << ToUtf8(box.text);
}

void MessageBoxes::Expect(std::wstring text, int answer, std::function<void()> whileOpen) {
    const std::lock_guard lock(m_mutex);
    m_expected.push_back({std::move(text), answer, std::move(whileOpen)});
}

std::vector<Box> MessageBoxes::Seen() const {
    const std::lock_guard lock(m_mutex);
    return m_seen;
}

void MessageBoxes::Watch() {
    for (; !m_stopping; Sleep(kMillisecondsBetweenLooks)) {
        for (const HWND window : VisibleWindows()) {
            // An answered box may still be on screen at the next look; the mark keeps it from
            // being recorded and answered twice.
            if (!IsMessageBox(window) || GetPropW(window, kAnsweredMark)) continue;
            // Fails when an answered box, and the mark with it, has gone since it was listed.
            if (!SetPropW(window, kAnsweredMark, window) || !IsWindowVisible(window)) continue;
            // AnswerFor runs `whileOpen` before the answer is posted, so the box is still open
            // then. Posting does not wait for the thread that owns the box.
            PostMessageW(window, WM_COMMAND, AnswerFor(Read(window)), 0);
        }
    }
}

int MessageBoxes::AnswerFor(const Box& box) {
    std::optional<Expected> expected;
    {
        // Released before `whileOpen` runs, which may then call Expect or Seen; the mutex is not
        // recursive. Only the front of the queue is compared, so a box that comes too early fails
        // and leaves the queue as it was.
        const std::lock_guard lock(m_mutex);
        m_seen.push_back(box);
        if (!m_expected.empty() && box.text.find(m_expected.front().text) != std::wstring::npos) {
            expected = std::move(m_expected.front());
            m_expected.pop_front();
        }
    }
    try {
        if (!expected) throw std::runtime_error("it was not expected");
        if (!Offers(box, expected->answer)) throw std::runtime_error("it lacks the button to answer with");
        if (expected->whileOpen) expected->whileOpen();
        return expected->answer;
    } catch (const std::exception& error) {
        ADD_FAILURE() << "message box \"" << ToUtf8(box.title) << "\": " << error.what() << '\n'
                      << ToUtf8(box.text);
        return WayOut(box);
    }
}

}  // namespace velmora::e2e
