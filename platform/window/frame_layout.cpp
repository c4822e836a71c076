/*
 * Places a fixed-size frame in a window, scaled evenly and centred, and maps between the two:
 * window points to frame pixels for input, and frame areas to window areas for partial redraws.
 * Both mappings work from the placed rectangle that fit computes. The free functions choose the
 * window's size: a desktop scale from the environment's values, a window size capped to the usable
 * screen, and the notice given when that cap shrank the player's scale.
 */
#include "platform/window/frame_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform {

FrameLayout FrameLayout::fit(PixelSize frame, PixelSize window)
{
    FrameLayout layout { frame, window, {} };
    if (frame.width <= 0 || frame.height <= 0 || window.width <= 0 || window.height <= 0)
        return layout;
    // Example: a 320x200 frame in a 1000x700 window gives scale min(3.125, 3.5) = 3.125 and placed
    // { 0, 37, 1000, 625 }.
    double const scale
        = std::min(static_cast<double>(window.width) / frame.width, static_cast<double>(window.height) / frame.height);
    // The min keeps rounding from carrying a length past the window's own.
    int const width = std::min(window.width, static_cast<int>(std::lround(frame.width * scale)));
    int const height = std::min(window.height, static_cast<int>(std::lround(frame.height * scale)));
    layout.placed = { (window.width - width) / 2, (window.height - height) / 2, width, height };
    return layout;
}

std::optional<PixelPoint> FrameLayout::to_frame(PixelPoint window_point) const
{
    // Checked first, so the offsets below are never negative and the integer division floors.
    if (!placed.contains(window_point))
        return std::nullopt;
    // The frame pixel whose stretch of the window holds the point.
    auto const along = [](int offset, int placed_length, int frame_length) {
        // The 64-bit product keeps offset times frame length from overflowing; the min keeps the
        // window's last pixel on the frame's last pixel.
        return std::min(
            frame_length - 1, static_cast<int>(static_cast<std::int64_t>(offset) * frame_length / placed_length));
    };
    return PixelPoint { along(window_point.x - placed.x, placed.width, frame.width),
        along(window_point.y - placed.y, placed.height, frame.height) };
}

PixelRect FrameLayout::to_window(const PixelRect& frame_area) const
{
    if (placed.is_empty())
        return {};
    // A window pixel blends the two frame pixels nearest its centre, so it depends on the area
    // when its centre falls within a pixel of it.
    auto const span = [](int start, int length, int frame_length, int placed_start, int placed_length) {
        double const ratio = static_cast<double>(placed_length) / frame_length;
        // first and last are the window pixels at the centres of the frame pixels just outside the
        // area (start - 1 and start + length); at ratio 3.125, an area at x 10 of width 1 gives 29
        // to 36.
        int const first = static_cast<int>(std::floor((start - 1) * ratio + ratio / 2 - 0.5));
        int const last = static_cast<int>(std::ceil((start + length) * ratio + ratio / 2 - 0.5));
        return std::pair { placed_start + first, last - first + 1 };
    };
    auto const [x, width] = span(frame_area.x, frame_area.width, frame.width, placed.x, placed.width);
    auto const [y, height] = span(frame_area.y, frame_area.height, frame.height, placed.y, placed.height);
    // The widened span can run past the placed frame at its edges; clipping keeps it on the
    // frame's pixels.
    return PixelRect { x, y, width, height }.intersected(placed);
}

double desktop_scale(std::optional<std::string_view> gdk_scale, std::optional<double> xft_dpi)
{
    if (gdk_scale) {
        int whole = 0;
        auto const [end, error] = std::from_chars(gdk_scale->data(), gdk_scale->data() + gdk_scale->size(), whole);
        // The whole text must be the number: "2x" or "0" falls through to Xft.dpi.
        if (error == std::errc {} && end == gdk_scale->data() + gdk_scale->size() && whole >= 1)
            return whole;
    }
    if (xft_dpi && std::isfinite(*xft_dpi) && *xft_dpi > 0)
        return std::max(1.0, std::round(*xft_dpi / 96.0 * 4.0) / 4.0);
    return 1.0;
}

PixelSize window_size(PixelSize frame, double scale, PixelSize usable, Decorations decorations)
{
    double const room_width = usable.width - decorations.horizontal;
    double const room_height = usable.height - decorations.vertical;
    if (room_width > 0 && room_height > 0)
        scale = std::min({ scale, room_width / frame.width, room_height / frame.height });
    auto const length = [&](int frame_length, double room) {
        int const scaled = static_cast<int>(std::lround(frame_length * scale));
        // Taking the truncated room as a ceiling keeps rounding from overshooting it; each length
        // is at least 1.
        return std::max(1, room > 0 ? std::min(scaled, static_cast<int>(room)) : scaled);
    };
    return { length(frame.width, room_width), length(frame.height, room_height) };
}

std::optional<std::string> reduced_scale_notice(PixelSize frame, double scale, PixelSize window, PixelSize usable)
{
    auto const asked = [&](int length) { return static_cast<int>(std::lround(length * scale)); };
    PixelSize const asked_size { asked(frame.width), asked(frame.height) };
    if (window.width >= asked_size.width && window.height >= asked_size.height)
        return std::nullopt;
    // With the window_size example: asked 1280x800, window 1181x738, and the shown scale 1181 /
    // 320 printed as 3.69.
    auto const size = [](PixelSize s) { return std::to_string(s.width) + "x" + std::to_string(s.height); };
    char shown_scale[16];
    // The shown scale is taken from the width alone, at two decimals.
    std::snprintf(shown_scale, sizeof shown_scale, "%.2f", static_cast<double>(window.width) / frame.width);
    char asked_scale[16];
    // %g prints the asked scale without trailing zeros, as 4 or 2.5.
    std::snprintf(asked_scale, sizeof asked_scale, "%g", scale);
    return "--scale " + std::string(asked_scale) + " asks for a window of " + size(asked_size)
        + ", larger than the screen can show (" + size(usable) + " with the window's borders); it is " + size(window)
        + " instead, scale " + shown_scale;
}

}
