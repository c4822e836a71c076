#pragma once

#include "platform/base/units.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Painter;
struct FontSpec;

// A control's design name, and its Index when it is an element of a control array.
struct ControlId {
    std::string name;
    std::optional<std::int16_t> index {};

    std::string to_string() const; // "Label7", "Image3(11)"
    friend bool operator==(const ControlId&, const ControlId&) = default;
};

// What a control needs from the form that holds it.
class FormContext {
public:
    virtual ~FormContext() = default;
    // Something visible changed in this part of the client area.
    virtual void invalidate(const PixelRect& area) = 0;
    // Events are raised only while the program runs.
    virtual bool is_running() const = 0;
    virtual TimePoint now() const = 0;
    virtual PixelSize measure_text(const FontSpec& font, std::string_view text) = 0;
};

class Control {
public:
    explicit Control(ControlId id)
        : m_id(std::move(id))
    {
    }
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const ControlId& id() const { return m_id; }
    std::string name() const { return m_id.to_string(); }

    // Joins the form; from then on changes are drawn and events are raised.
    virtual void attach(FormContext& context) { m_context = &context; }

protected:
    FormContext* context() const { return m_context; }
    bool can_raise_events() const { return m_context && m_context->is_running(); }

    // Runs an event's procedure, if one is bound, while the program runs.
    void raise(const std::function<void()>& event) const
    {
        if (event && can_raise_events())
            event();
    }

private:
    ControlId m_id;
    FormContext* m_context = nullptr;
};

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
