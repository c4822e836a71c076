#pragma once

#include "platform/controls/control.h"

namespace platform {

class Painter;

// What every drawn control shares: its box, its visibility and how it paints itself.
class VisualControl : public Control {
public:
    struct Box {
        Twips left = 0;
        Twips top = 0;
        Twips width = 0;
        Twips height = 0;
    };

    VisualControl(ControlId id, Box box, bool visible)
        : Control(std::move(id))
        , m_box(box)
        , m_visible(visible)
    {
    }

    Twips left() const { return m_box.left; }
    Twips top() const { return m_box.top; }
    Twips width() const { return m_box.width; }
    Twips height() const { return m_box.height; }
    bool is_visible() const { return m_visible; }

    void set_left(Twips left) { update(m_box.left, left); }
    void set_top(Twips top) { update(m_box.top, top); }
    void set_width(Twips width) { update(m_box.width, width); }
    void set_height(Twips height) { update(m_box.height, height); }
    void set_visible(bool visible) { update(m_visible, visible); }

    // Where the control stands on the client area, in pixels.
    virtual PixelRect pixel_bounds() const { return to_pixels(m_box.left, m_box.top, m_box.width, m_box.height); }
    virtual void paint(Painter& painter) const = 0;

protected:
    // Stores a change and has both the old and the new look of the control redrawn.
    template<typename Store>
    void change(Store store)
    {
        invalidate();
        store();
        invalidate();
    }
    // The same for a single property; writing the value it already has redraws nothing.
    template<typename T>
    void update(T& property, const T& value)
    {
        if (property != value)
            change([&] { property = value; });
    }
    void invalidate() const;
    Box& box() { return m_box; }

private:
    Box m_box;
    bool m_visible;
};

}
