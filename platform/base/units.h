#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// Positions and sizes: twips from the top-left corner of the form's client area, as single floats.
using Twips = float;
constexpr int kTwipsPerPixel = 15;
// The positions and sizes the runtime places on the client area: from -kTwipsLimit to kTwipsLimit.
// A value beyond lies past any window; it is held at the limit when it becomes pixels, so that
// pixel arithmetic never leaves the range of an int (the scripted driver refuses such values).
constexpr Twips kTwipsLimit = 1e9F;

// Colours: &H00BBGGRR, or a system colour &H800000nn.
using Colour = std::uint32_t;
constexpr Colour kWindowBackground = 0x80000005;

// The 24-bit colour a design colour stands for, as 0x00RRGGBB.
std::uint32_t to_rgb(Colour colour);

// Time of the form's clock, from the moment the form was created.
using Milliseconds = std::chrono::duration<std::int64_t, std::milli>;
using TimePoint = std::chrono::duration<std::int64_t, std::nano>;

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool is_empty() const { return width <= 0 || height <= 0; }
    // The far edges, counted wide so that no rectangle overflows them.
    std::int64_t right() const { return std::int64_t { x } + width; }
    std::int64_t bottom() const { return std::int64_t { y } + height; }
    bool contains(PixelPoint p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    bool intersects(const PixelRect& other) const;
    // Edges beyond the range of an int are held at its ends.
    PixelRect united(const PixelRect& other) const;
    PixelRect intersected(const PixelRect& other) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The nearest pixel, a value beyond kTwipsLimit held at the limit (NaN counts as 0).
int to_pixels(Twips twips);
PixelRect to_pixels(Twips left, Twips top, Twips width, Twips height);

}
