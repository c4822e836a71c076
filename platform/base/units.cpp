/*
 * Converts design colours to RGB and twips to pixels, and joins and cuts pixel rectangles, holding
 * every pixel edge within the range of an int.
 */
#include "platform/base/units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// A rectangle from its edges, each held within the range of an int.
PixelRect from_edges(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    auto const held = [](std::int64_t value) {
        return static_cast<int>(
            std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    int const x = held(left);
    int const y = held(top);
    // Width and height come from the held edges, so a right edge past the int range gives a
    // rectangle that ends at the int maximum.
    return { x, y, held(held(right) - std::int64_t { x }), held(held(bottom) - std::int64_t { y }) };
}

}

std::uint32_t to_rgb(Colour colour)
{
    if (colour == kWindowBackground)
        return 0xFFFFFF; // window background: white
    // Swaps the red and blue bytes: 0x00112233 becomes 0x332211.
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

int to_pixels(Twips twips)
{
    if (std::isnan(twips))
        return 0;
    // Float division, then the nearest pixel: 22 twips is 1.47, so 1; 23 twips is 1.53, so 2.
    return static_cast<int>(std::lround(std::clamp(twips, -kTwipsLimit, kTwipsLimit) / kTwipsPerPixel));
}

PixelRect to_pixels(Twips left, Twips top, Twips width, Twips height)
{
    // Every pixel value here is within kTwipsLimit / kTwipsPerPixel: the differences cannot overflow.
    int const x = to_pixels(left);
    int const y = to_pixels(top);
    // The far edges are rounded rather than the size, so rectangles that touch in twips also touch
    // in pixels.
    return { x, y, to_pixels(left + width) - x, to_pixels(top + height) - y };
}

bool PixelRect::intersects(const PixelRect& other) const
{
    return !intersected(other).is_empty();
}

PixelRect PixelRect::united(const PixelRect& other) const
{
    // An empty rectangle adds nothing, wherever it lies.
    if (is_empty())
        return other;
    if (other.is_empty())
        return *this;
    return from_edges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
        std::max(bottom(), other.bottom()));
}

PixelRect PixelRect::intersected(const PixelRect& other) const
{
    std::int64_t const left = std::max(x, other.x);
    std::int64_t const top = std::max(y, other.y);
    std::int64_t const far_right = std::min(right(), other.right());
    std::int64_t const far_bottom = std::min(bottom(), other.bottom());
    // Rectangles that only touch share no pixel and give the empty rectangle.
    if (far_right <= left || far_bottom <= top)
        return {};
    return from_edges(left, top, far_right, far_bottom);
}

}
