#pragma once

#include "platform/base/units.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Where the form's frame, drawn at its design size, stands in a window of another size: scaled to
// fit with its proportions kept and centred, the rest of the window black. The form itself never
// changes size; positions, hit tests and timers stay in its design pixels.
struct FrameLayout {
    PixelSize frame;
    PixelSize window;
    PixelRect placed; // the frame's place in the window

    static FrameLayout fit(PixelSize frame, PixelSize window);

    // The frame shown pixel for pixel: drawn straight into the window.
    bool is_one_to_one() const { return placed == PixelRect { 0, 0, frame.width, frame.height }; }
    // The frame's pixel under a pixel of the window; nothing over the black bars.
    std::optional<PixelPoint> to_frame(PixelPoint window_point) const;
    // The window's pixels whose colour depends on an area of the frame.
    PixelRect to_window(const PixelRect& frame_area) const;
};

// The desktop's scale factor for windows: GDK_SCALE when set to a whole number of 1 or more,
// otherwise the X resource Xft.dpi divided by 96, rounded to a quarter; never below 1.
double desktop_scale(std::optional<std::string_view> gdk_scale, std::optional<double> xft_dpi);

// Room a window manager takes around a window for its title bar and borders.
struct Decorations {
    int horizontal = 0;
    int vertical = 0;
};

// The size of the window for a form: the form's size times the scale the player asked for, or
// else the desktop's; smaller, with the same proportions, when that would not fit the usable
// area of the screen with the window's decorations.
PixelSize window_size(PixelSize frame, double scale, PixelSize usable, Decorations decorations);

// What the player is told when the window for their --scale had to be made smaller to fit the
// screen (the window's size from window_size): one line saying to what and why. None when the
// window is as large as asked.
std::optional<std::string> reduced_scale_notice(PixelSize frame, double scale, PixelSize window, PixelSize usable);

}
