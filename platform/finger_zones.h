#pragma once

#include "platform/base/units.h"

#include <vector>

namespace platform {

class CommandButton;

// Where a finger presses a button. A finger is wider and less exact than a mouse pointer, so a form
// may give buttons a larger place for fingers than their own rectangles: a zone, in which a finger
// presses whichever visible button of the zone lies nearest to it. A zone of one button is that
// button's finger rectangle; a zone beside a column of buttons lets a finger slide along the column.
// Elsewhere a finger presses the button under it, as the mouse does.
class FingerZones {
public:
    struct Zone {
        PixelRect area;
        std::vector<CommandButton*> buttons;
    };

    // Where zones overlap, the one added first takes the finger.
    void add(Zone zone) { m_zones.push_back(std::move(zone)); }
    const Zone* zone_at(PixelPoint point) const;

    // The visible button of the zone whose centre lies nearest to the point; on a tie, the one listed
    // first. Nothing when every button of the zone is hidden.
    static CommandButton* nearest(const Zone& zone, PixelPoint point);

private:
    std::vector<Zone> m_zones;
};

// A rectangle with the same centre, at least `side` pixels wide and high, moved (never shrunk) to lie
// within `bounds` where it fits: a small button's finger rectangle at the edge of the form.
PixelRect grown_to(const PixelRect& rect, int side, const PixelRect& bounds);

}
