/*
 * Declares a hatched-oval control whose colours and border width are copied from the design once
 * and have no setters, while its position, size and visibility stay changeable through the base
 * class.
 */
#pragma once

#include "platform/controls/visual_control.h"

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
        // Outline width in pixels, passed straight to draw_hatched_ellipse.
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

}
