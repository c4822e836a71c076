/*
 * Converts design units and stored colours to screen form and gives pixel rectangles union and
 * intersection; intersects answers through intersected, so both treat rectangles that only touch
 * as not overlapping.
 */
#include "platform/units.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::uint32_t to_rgb(Colour colour)
{
    if (colour == kWindowBackground)
        return 0xFFFFFF; // window background: white
    // Swaps the low and high bytes: 0x00112233 becomes 0x332211, and bits above the third byte are
    // dropped.
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

int to_pixels(Twips twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

PixelRect to_pixels(Twips left, Twips top, Twips width, Twips height)
{
    int const x = to_pixels(left);
    int const y = to_pixels(top);
    // Sizes come from the rounded far edges, not from rounding the lengths, so rectangles that
    // meet in twips meet in pixels with no gap or overlap.
    return { x, y, to_pixels(left + width) - x, to_pixels(top + height) - y };
}

bool PixelRect::intersects(const PixelRect& other) const
{
    return !intersected(other).is_empty();
}

PixelRect PixelRect::united(const PixelRect& other) const
{
    // An empty side adds nothing, so an empty rectangle at the origin cannot stretch the union out
    // to it.
    if (is_empty())
        return other;
    if (other.is_empty())
        return *this;
    int const left = std::min(x, other.x);
    int const top = std::min(y, other.y);
    int const right = std::max(x + width, other.x + other.width);
    int const bottom = std::max(y + height, other.y + other.height);
    return { left, top, right - left, bottom - top };
}

PixelRect PixelRect::intersected(const PixelRect& other) const
{
    int const left = std::max(x, other.x);
    int const top = std::max(y, other.y);
    int const right = std::min(x + width, other.x + other.width);
    int const bottom = std::min(y + height, other.y + other.height);
    if (right <= left || bottom <= top)
        return {};
    return { left, top, right - left, bottom - top };
}

}
