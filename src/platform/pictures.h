// Pictures as the core sees them: a size, and a handle that the platform's surfaces can draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velmora {

class Picture {
public:
    virtual ~Picture() = default;

    // In pixels; 0 when the picture is empty.
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
};

struct Resolution {
    int x = 96;
    int y = 96;
};

// The loaders give null when they fail, and may give an empty picture (an icon, a context without a bitmap).
class Pictures {
public:
    virtual ~Pictures() = default;

    virtual std::shared_ptr<Picture> FromFile(const std::wstring& path) = 0;
    virtual std::shared_ptr<Picture> FromContext(int32_t deviceContext) = 0;
    // What the window's client area shows.
    virtual std::shared_ptr<Picture> FromWindow(int32_t window) = 0;

    // Pixels to the inch.
    virtual Resolution ScreenResolution() = 0;
};

}  // namespace velmora
