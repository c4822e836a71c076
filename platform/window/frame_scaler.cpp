/*
 * Scales the frame into the window with bilinear filtering from tables built once. The constructor
 * copies the layout and works out, for each window column and row of the placed frame, which two
 * frame pixels it blends and by how much. draw only looks these up, so a window pixel gets the
 * same colour whatever area is drawn.
 */
#include "platform/window/frame_scaler.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The colour between two, `weight` of 256 of the way from the first to the second, each 8-bit
// channel on its own; red and blue share one multiplication.
std::uint32_t blend(std::uint32_t first, std::uint32_t second, std::uint32_t weight)
{
    std::uint32_t const keep = 256 - weight;
    // The 0xFF00FF mask leaves eight empty bits above red and blue, room for their products with
    // at most 256, so one multiplication serves both; the top byte is dropped and draw sets it
    // again.
    std::uint32_t const red_blue = (((first & 0xFF00FF) * keep + (second & 0xFF00FF) * weight) >> 8) & 0xFF00FF;
    std::uint32_t const green = (((first & 0x00FF00) * keep + (second & 0x00FF00) * weight) >> 8) & 0x00FF00;
    return red_blue | green;
}

const std::uint32_t* row_of(const SDL_Surface& surface, int y)
{
    // Rows are found by pitch rather than width times four, since a surface's rows may be padded.
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch);
}

std::uint32_t* row_of(SDL_Surface& surface, int y)
{
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
}

}

FrameScaler::FrameScaler(const FrameLayout& layout)
    : m_layout(layout)
    , m_columns(taps(layout.frame.width, layout.placed.width))
    , m_rows(taps(layout.frame.height, layout.placed.height))
{
}

std::vector<FrameScaler::Tap> FrameScaler::taps(int frame_length, int placed_length)
{
    std::vector<Tap> result;
    result.reserve(static_cast<std::size_t>(std::max(placed_length, 0)));
    double const step = static_cast<double>(frame_length) / placed_length;
    for (int d = 0; d < placed_length; ++d) {
        // The window pixel's centre, in frame pixels.
        double const source = std::clamp((d + 0.5) * step - 0.5, 0.0, frame_length - 1.0);
        int const near = static_cast<int>(source);
        // At the last frame pixel, far stays on it, so no read runs past the row.
        int const far = std::min(near + 1, frame_length - 1);
        auto const weight = static_cast<std::uint32_t>(std::lround((source - near) * 256.0));
        result.push_back({ near, far, weight });
    }
    return result;
}

void FrameScaler::draw(const SDL_Surface& frame, SDL_Surface& window, const PixelRect& window_area) const
{
    // Clipped to the placed frame so the table indices stay in range; the black bars are not
    // touched.
    PixelRect const area = window_area.intersected(m_layout.placed);
    for (int y = area.y; y < area.y + area.height; ++y) {
        Tap const& row = m_rows[static_cast<std::size_t>(y - m_layout.placed.y)];
        std::uint32_t const* upper = row_of(frame, row.near);
        std::uint32_t const* lower = row_of(frame, row.far);
        std::uint32_t* out = row_of(window, y);
        for (int x = area.x; x < area.x + area.width; ++x) {
            Tap const& column = m_columns[static_cast<std::size_t>(x - m_layout.placed.x)];
            std::uint32_t const top = blend(upper[column.near], upper[column.far], column.weight);
            std::uint32_t const bottom = blend(lower[column.near], lower[column.far], column.weight);
            out[x] = blend(top, bottom, row.weight) | 0xFF000000;
        }
    }
}

}
