#include "win32/composed.h"

#include <windows.h>

#include <algorithm>
#include <climits>

namespace velmora {
namespace {

// The system's first answer to the room that a composed text takes is an estimate.
constexpr int kCompositionAttempts = 4;

}  // namespace

// Text that cannot be composed, such as one with half of a pair of units, is taken as it came.
std::wstring Composed(std::wstring_view text) {
    if (text.empty() || text.size() > static_cast<size_t>(INT_MAX)) return std::wstring(text);
    const int length = static_cast<int>(text.size());
    int room = NormalizeString(NormalizationC, text.data(), length, nullptr, 0);
    for (int attempt = 0; attempt < kCompositionAttempts && room > 0; ++attempt) {
        std::wstring composed(static_cast<size_t>(room), L'\0');
        const int written = NormalizeString(NormalizationC, text.data(), length, composed.data(), room);
        if (written > 0) return composed.substr(0, static_cast<size_t>(written));
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) break;
        room = std::max(-written, room * 2);
    }
    return std::wstring(text);
}

}  // namespace velmora
