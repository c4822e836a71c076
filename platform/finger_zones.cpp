/*
 * Finds which finger zone a touch point falls in and which visible button of that zone is nearest,
 * and grows small rectangles to a minimum finger size inside given bounds. Zones are searched in
 * the order they were added. Distances use integers throughout.
 */
#include "platform/finger_zones.h"

#include "platform/controls/command_button.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace platform {

namespace {

std::int64_t squared_distance_to_centre(const PixelRect& rect, PixelPoint point)
{
    // Twice the distance, so that the centre of an even-sized rectangle stays whole.
    std::int64_t const dx = 2 * std::int64_t { point.x } - (std::int64_t { rect.x } + rect.right());
    std::int64_t const dy = 2 * std::int64_t { point.y } - (std::int64_t { rect.y } + rect.bottom());
    return dx * dx + dy * dy;
}

// Moves [start, start + length) to lie within [low, high) where it fits; a longer span keeps its start
// at `low`.
int placed_within(int start, int length, int low, std::int64_t high)
{
    // Start 95 with length 10 and high 100 moves back to 90. Length 120 would give -20, and the
    // max then pins the start to low.
    if (start + std::int64_t { length } > high)
        start = static_cast<int>(high - length);
    return std::max(start, low);
}

}

const FingerZones::Zone* FingerZones::zone_at(PixelPoint point) const
{
    // The first zone in insertion order that contains the point wins.
    auto const found
        = std::find_if(m_zones.begin(), m_zones.end(), [&](const Zone& zone) { return zone.area.contains(point); });
    return found == m_zones.end() ? nullptr : &*found;
}

CommandButton* FingerZones::nearest(const Zone& zone, PixelPoint point)
{
    CommandButton* nearest = nullptr;
    std::int64_t nearest_distance = std::numeric_limits<std::int64_t>::max();
    for (CommandButton* button : zone.buttons) {
        if (!button->is_visible())
            continue;
        auto const distance = squared_distance_to_centre(button->pixel_bounds(), point);
        // A strict comparison keeps the earlier button on a tie; the result is null when the zone
        // has no visible button.
        if (distance < nearest_distance) {
            nearest = button;
            nearest_distance = distance;
        }
    }
    return nearest;
}

PixelRect grown_to(const PixelRect& rect, int side, const PixelRect& bounds)
{
    int const width = std::max(rect.width, side);
    int const height = std::max(rect.height, side);
    // Growth is split with integer division, so an odd amount puts the extra pixel on the right or
    // bottom. A width of 20 grown to 45 starts 12 pixels to the left.
    int const x = rect.x - (width - rect.width) / 2;
    int const y = rect.y - (height - rect.height) / 2;
    return { placed_within(x, width, bounds.x, bounds.right()), placed_within(y, height, bounds.y, bounds.bottom()),
        width, height };
}

}
