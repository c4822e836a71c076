#pragma once

#include "platform/controls/control.h"
#include "platform/controls/visual_control.h"
#include "platform/text/design_font.h"

#include <functional>
#include <string>

namespace platform {

enum class ButtonStyle { Standard, Graphical };

class CommandButton final : public VisualControl {
public:
    struct Design {
        Box box;
        bool visible = true;
        std::string caption;
        Colour back_color = 0x8000000F;
        ButtonStyle style = ButtonStyle::Standard;
        int tab_index = 0;
    };

    CommandButton(ControlId id, Design design);

    const std::string& caption() const { return m_caption; }
    Colour back_color() const { return m_back_color; }
    ButtonStyle style() const { return m_style; }
    int tab_index() const { return m_tab_index; }
    bool has_focus() const { return m_has_focus; }
    bool is_pressed() const { return m_pressed; }
    // A button takes the focus and clicks only while it is visible.
    bool can_take_focus() const { return is_visible(); }

    void set_back_color(Colour colour) { update(m_back_color, colour); }
    // Writing True runs Click at once; the write returns after it.
    void set_value(bool value);

    // Set by the form's focus and mouse handling.
    void set_has_focus(bool has_focus) { update(m_has_focus, has_focus); }
    void set_pressed(bool pressed) { update(m_pressed, pressed); }

    // Raised by the form: Click when the button is clicked or its Value is set, GotFocus when
    // it receives the focus.
    void click() const { raise(on_click); }
    void got_focus() const { raise(on_got_focus); }

    std::function<void()> on_click;
    std::function<void()> on_got_focus;

    void paint(Painter& painter) const override;

private:
    std::string m_caption;
    Colour m_back_color;
    ButtonStyle m_style;
    int m_tab_index;
    bool m_has_focus = false;
    bool m_pressed = false;
};

}
