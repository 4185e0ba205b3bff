// A small square drawing with smooth edges, made at whatever size the screen needs: an icon or a cursor.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "win32/handles.h"

namespace velmora {

class Sketch {
public:
    struct Point {
        float x, y;
    };
    using Points = std::initializer_list<Point>;

    // Coordinates run from 0 to `grid`, and colours are 0xRRGGBB.
    Sketch(int pixels, int grid);

    void Box(uint32_t colour, float left, float top, float right, float bottom);
    void Shape(uint32_t colour, Points corners);
    // With round ends and joints. A single point gives a disc.
    void Line(uint32_t colour, float width, Points points);
    // The disabled look: pale, and without colour.
    void Fade();

    // On the colour of a button's face, for controls that know nothing of transparency.
    UniqueIcon OpaqueIcon() const;
    UniqueIcon Icon() const { return Make(true, false); }
    // Its hot spot is its centre.
    UniqueIcon Cursor() const { return Make(false, false); }

private:
    template <typename Covers>
    void Paint(uint32_t colour, Points points, float reach, Covers covers);
    uint32_t Pixel(int x, int y, bool opaque) const;
    UniqueIcon Make(bool icon, bool opaque) const;

    int m_pixels;
    int m_side;                       // In samples.
    float m_scale;                    // Samples to a unit of the grid.
    std::vector<uint32_t> m_samples;  // 0 where nothing is drawn.
};

}  // namespace velmora
