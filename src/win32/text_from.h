// For the calls of Windows that fill a buffer with text, and give the size that they need when it is too
// small.
#pragma once

#include <windows.h>

#include <string>

namespace velmora {

// Empty when the call fails.
template <typename Call>
std::wstring TextFrom(Call call) {
    std::wstring text;
    DWORD length;
    while ((length = call(text.data(), static_cast<DWORD>(text.size()))) > text.size()) text.resize(length);
    text.resize(length);
    return text;
}

}  // namespace velmora
