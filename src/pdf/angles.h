// Angles in degrees, turned into the single-precision sines and cosines that text and arcs are drawn with.
#pragma once

#include <cmath>

namespace velmora {

inline double Radians(float degrees) {
    constexpr auto kRadiansPerDegree = static_cast<float>(3.141592 / 180);
    return kRadiansPerDegree * degrees;
}

struct Turn {
    // Computed in double precision: the libraries' single-precision functions differ in their last digit.
    explicit Turn(float degrees)
        : sine(static_cast<float>(std::sin(Radians(degrees)))),
          cosine(static_cast<float>(std::cos(Radians(degrees)))) {}

    float sine, cosine;
};

}  // namespace velmora
