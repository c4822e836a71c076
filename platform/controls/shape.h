#pragma once

#include "platform/controls/control.h"

namespace platform {

// A hatched oval with an outline.
class Shape final : public VisualControl {
public:
    struct Design {
        Box box;
        bool visible = true;
        Colour back_color = kWindowBackground;
        Colour fill_color = 0;
        Colour border_color = 0;
        int border_width = 1;
    };

    Shape(ControlId id, Design design)
        : VisualControl(std::move(id), design.box, design.visible)
        , m_design(design)
    {
    }

    Colour back_color() const { return m_design.back_color; }
    Colour fill_color() const { return m_design.fill_color; }
    Colour border_color() const { return m_design.border_color; }
    int border_width() const { return m_design.border_width; }

    void paint(Painter& painter) const override;

private:
    Design m_design;
};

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
    Design m_design;
};

}
