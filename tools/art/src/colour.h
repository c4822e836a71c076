#pragma once
// Colours as straight RGB in 0..1, with the few operations the drawing code needs.
#include <algorithm>
#include <cstdint>

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb rgb8(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

inline Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// factor < 1 darkens towards black, > 1 lightens towards white.
inline Rgb shade(Rgb c, double factor)
{
    if (factor <= 1)
        return {c.r * factor, c.g * factor, c.b * factor};
    return mix(c, {1, 1, 1}, std::min(1.0, factor - 1));
}

// Colours shared by several pictures.
namespace palette {
// The green the GIF edges are blended against: the garden's lawn where the pictures stand.
inline constexpr Rgb lawn = rgb8(104, 158, 62);
inline constexpr Rgb sky = rgb8(150, 196, 238);
inline constexpr Rgb leaf = rgb8(58, 122, 44);
inline constexpr Rgb leaf_dark = rgb8(28, 72, 30);
inline constexpr Rgb stem = rgb8(72, 128, 48);
}

}
