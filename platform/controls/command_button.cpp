/*
 * Builds a command button from its design and draws it with the face colour, focus and pressed
 * state it holds.
 */
#include "platform/controls/command_button.h"

#include "platform/drawing/button_look.h"
#include "platform/drawing/painter.h"

namespace platform {

namespace {
// The face of a button of the standard style.
constexpr std::uint32_t kButtonFaceRgb = 0xE1E1E1;
}

CommandButton::CommandButton(ControlId id, Design design)
    : VisualControl(std::move(id), design.box, design.visible)
    , m_caption(std::move(design.caption))
    , m_back_color(design.back_color)
    , m_style(design.style)
    , m_tab_index(design.tab_index)
{
}

void CommandButton::set_value(bool value)
{
    // Writing False does nothing.
    if (value)
        click();
}

void CommandButton::paint(Painter& painter) const
{
    // Only the graphical style shows the back colour; the standard style always uses the fixed
    // light grey face.
    ButtonLook const look {
        .face_rgb = m_style == ButtonStyle::Graphical ? to_rgb(m_back_color) : kButtonFaceRgb,
        .has_focus = m_has_focus,
        .is_pressed = m_pressed,
    };
    painter.draw_button(pixel_bounds(), look, DesignFont {}, m_caption);
}

}
