/*
 * Keeps the design's end points in twips, in the order given, next to the box that the base class
 * derives from them.
 */
#pragma once

#include "platform/controls/visual_control.h"

namespace platform {

// A straight line between two points.
class Line final : public VisualControl {
public:
    struct Design {
        Twips x1 = 0;
        Twips y1 = 0;
        Twips x2 = 0;
        Twips y2 = 0;
        bool visible = true;
        Colour border_color = 0;
    };

    Line(ControlId id, Design design);

    Twips x1() const { return m_design.x1; }
    Twips y1() const { return m_design.y1; }
    Twips x2() const { return m_design.x2; }
    Twips y2() const { return m_design.y2; }
    Colour border_color() const { return m_design.border_color; }

    PixelRect pixel_bounds() const override;
    void paint(Painter& painter) const override;

private:
    // Stored whole, so x1() to y2() return the points as designed, for example (100,50)-(20,80),
    // while left() and top() give 20 and 50.
    Design m_design;
};

}
