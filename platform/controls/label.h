#pragma once

#include "platform/controls/control.h"
#include "platform/controls/form_context.h"
#include "platform/controls/visual_control.h"
#include "platform/drawing/painter.h"
#include "platform/text/design_font.h"

#include <functional>
#include <string>

namespace platform {

enum class BackStyle { Transparent, Opaque };

class Label final : public VisualControl {
public:
    struct Design {
        Box box;
        bool visible = true;
        std::string caption;
        Colour fore_color = 0x00000000;
        Colour back_color = kWindowBackground;
        BackStyle back_style = BackStyle::Opaque;
        Alignment alignment = Alignment::Left;
        bool auto_size = false;
        DesignFont font;
        int tab_index = 0;
    };

    Label(ControlId id, Design design);

    const std::string& caption() const { return m_caption; }
    Colour fore_color() const { return m_fore_color; }
    Colour back_color() const { return m_back_color; }
    BackStyle back_style() const { return m_back_style; }
    Alignment alignment() const { return m_alignment; }
    bool is_auto_size() const { return m_auto_size; }
    const DesignFont& font() const { return m_font; }
    int tab_index() const { return m_tab_index; }

    // Shows a new text (an auto-sized label takes the text's size, keeping Left and Top), then
    // raises Change. Writing the text the label already shows changes nothing and raises nothing.
    void set_caption(std::string caption);
    void set_fore_color(Colour colour) { update(m_fore_color, colour); }

    // An auto-sized label takes its caption's size when it joins the form.
    void attach(FormContext& context) override;

    std::function<void()> on_change;

    void paint(Painter& painter) const override;

private:
    void fit_to_caption();

    std::string m_caption;
    Colour m_fore_color;
    Colour m_back_color;
    BackStyle m_back_style;
    Alignment m_alignment;
    bool m_auto_size;
    DesignFont m_font;
    int m_tab_index;
};

}
