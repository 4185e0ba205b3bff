/*
 * Answers platform calls from what the test has prepared and records what was asked. Constructing
 * a FakePlatform points the global g_platform at its own members, which is how the code under test
 * reaches them. Message boxes use up the prepared answers in order, and each run of the queue
 * handles at most one waiting action.
 */
#include "support/fake_platform.h"

#include <chrono>
#include <cwchar>
#include <filesystem>

#include "common/code_page.h"
#include "common/dates.h"

namespace velmora {

Answer FakeMessages::Show(const std::wstring& text, BoxStyle style, const std::wstring& title) {
    boxes.push_back({text, style, title});
    // The box is already recorded and the answer not yet picked, so the action can look at this
    // box and still queue its answer.
    if (const auto action = whileOpen) action();
    if (!answers.empty()) {
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    switch (style) {
        case BoxStyle::OkCancel:
        case BoxStyle::RetryCancel:
        case BoxStyle::YesNoCancelQuestion: return Answer::Cancel;
        case BoxStyle::YesNoQuestion:
        case BoxStyle::YesNoInformation: return Answer::No;
        default: return Answer::Ok;
    }
}

std::vector<std::wstring> FakeMessages::Take() {
    std::vector<std::wstring> texts;
    for (const Box& box : boxes) {
        if (box.style != BoxStyle::RetryCancel) {
            texts.push_back(box.text);
            continue;
        }
        // Takes the text between the first and second points, then the title from its last space
        // on: "A.PrnNum.B" with the title "Error 13" gives "PrnNum 13". The title needs a space,
        // or substr throws.
        const size_t routine = box.text.find(L'.') + 1;
        texts.push_back(box.text.substr(routine, box.text.find(L'.', routine) - routine) +
                        box.title.substr(box.title.rfind(L' ')));
    }
    boxes.clear();
    return texts;
}

void FakeQueue::Run() {
    ++runs;
    if (waiting.empty()) return;
    // Taken out before it runs, so the action may add to the queue or run it again without being
    // handled twice.
    const auto message = std::move(waiting.front());
    waiting.pop_front();
    if (message) message();
}

std::wstring FakeLocale::DateText(double date) {
    const CivilTime t = ToCivil(date);
    wchar_t text[64];
    // A whole number of days is written without a time: 38781 gives "05/03/2006", and 38781.5
    // gives "05/03/2006 12:00:00".
    const bool midnight = t.hour == 0 && t.minute == 0 && t.second == 0;
    std::swprintf(text, std::size(text), midnight ? L"%02d/%02d/%d" : L"%02d/%02d/%d %02d:%02d:%02d", t.day,
                  t.month, t.year, t.hour, t.minute, t.second);
    return text;
}

std::optional<double> FakeLocale::ReadDate(const std::wstring& text) {
    using namespace std::chrono;
    unsigned d, m, y;
    if (std::swscanf(text.c_str(), L"%2u/%2u/%4u", &d, &m, &y) != 3) return std::nullopt;
    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    // Turns away days that the calendar lacks, such as 31/02/2006.
    if (!date.ok()) return std::nullopt;
    // Counts days from 30 December 1899, so 31/12/1899 is 1 and 05/03/2006 is 38781.
    return static_cast<double>((sys_days{date} - sys_days{year{1899} / December / 30}).count());
}

std::optional<std::wstring> FakeShell::AskForFile(const SaveDialog& dialog) {
    dialogs.push_back(dialog);
    return chosenFile;
}

bool FakeShell::IsOrdinaryFile(const std::wstring& path) {
    // With an error code the check does not throw on a file system error; a missing path just
    // gives false.
    std::error_code ignored;
    return std::filesystem::is_regular_file(ToUtf8(path), ignored);
}

FakePlatform::FakePlatform() {
    g_platform.messages = &messages;
    g_platform.queue = &queue;
    g_platform.settings = &settings;
    g_platform.automation = &automation;
    g_platform.mail = &mail;
    g_platform.mailSettings = &mailSettings;
    g_platform.printers = &printers;
    g_platform.printWindows = &printWindows;
    g_platform.locale = &locale;
    g_platform.previewWindows = &previewWindows;
    g_platform.clock = &clock;
    g_platform.shell = &shell;
    g_platform.exportProgress = &exportProgress;
    g_platform.pictures = &pictures;
}

}  // namespace velmora
