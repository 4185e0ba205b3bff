// A fixture for tests that compare page text.
#pragma once

#include "support/core_test.h"

namespace velmora {

class DocumentTest : public ControlTest {
protected:
    // What the action adds to the page being written.
    template <typename Action>
    std::string Written(Action action) {
        const size_t before = report().CurrentPage().size();
        action();
        return std::string(report().CurrentPage().substr(before));
    }

    void Prn(std::string_view text, int16_t width = 0, int16_t position = 0, int32_t alignment = vbNone) {
        control.Prn(text, width, position, alignment, true);
    }

    void LF(int16_t count = 1) { control.LF(count); }

    static std::string LineEnds(int count) {
        std::string text;
        while (count-- > 0) text += "\r\n";
        return text;
    }
};

}  // namespace velmora
