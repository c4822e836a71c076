#pragma once

#include "platform/window/frame_layout.h"

#include <SDL_surface.h>
#include <cstdint>
#include <vector>

namespace platform {

// Draws the form's frame into a window at its layout's place with a smooth (bilinear) filter.
// Each window pixel takes the same blend of frame pixels however the window is updated, so a
// part redrawn after a change matches the whole drawn at once.
class FrameScaler {
public:
    explicit FrameScaler(const FrameLayout& layout);

    const FrameLayout& layout() const { return m_layout; }
    // Draws the part of the window inside `window_area` (window pixels) from the frame; both are
    // 32-bit surfaces of the same format.
    void draw(const SDL_Surface& frame, SDL_Surface& window, const PixelRect& window_area) const;

private:
    // The two frame pixels a window pixel blends along one axis, and the second one's weight out
    // of 256.
    struct Tap {
        int near;
        int far;
        std::uint32_t weight;
    };
    static std::vector<Tap> taps(int frame_length, int placed_length);

    FrameLayout m_layout;
    std::vector<Tap> m_columns;
    std::vector<Tap> m_rows;
};

}
