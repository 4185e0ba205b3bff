// Message boxes and the beep.
#pragma once

#include <string>

namespace velmora {

// The values are Windows' own message-box styles.
enum class BoxStyle {
    Ok = 0,
    OkCancel = 1,
    RetryCancel = 5,
    Critical = 16,
    YesNoCancelQuestion = 35,
    YesNoQuestion = 36,
    Exclamation = 48,
    Information = 64,
    YesNoInformation = 68,
};

enum class Answer { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

class Messages {
public:
    virtual ~Messages() = default;

    // The message queue runs while the box is open.
    virtual Answer Show(const std::wstring& text, BoxStyle style, const std::wstring& title) = 0;
    virtual void Beep() = 0;
};

}  // namespace velmora
