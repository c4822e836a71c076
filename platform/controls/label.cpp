/*
 * Draws a caption over an optional opaque background and fits an auto-sized label to its measured
 * text, both when the caption changes and when the label joins a form. Measuring needs the form
 * context, so before attach an auto-sized label keeps its design box and set_caption only stores
 * the text.
 */
#include "platform/controls/label.h"

namespace platform {

Label::Label(ControlId id, Design design)
    : VisualControl(std::move(id), design.box, design.visible)
    , m_caption(std::move(design.caption))
    , m_fore_color(design.fore_color)
    , m_back_color(design.back_color)
    , m_back_style(design.back_style)
    , m_alignment(design.alignment)
    , m_auto_size(design.auto_size)
    , m_font(std::move(design.font))
    , m_tab_index(design.tab_index)
{
}

void Label::set_caption(std::string caption)
{
    if (caption == m_caption)
        return; // the text stays as it is: nothing to redraw, no Change
    change([&] {
        m_caption = std::move(caption);
        fit_to_caption();
    });
    // on_change is raised after both invalidations have been requested, and only when the text
    // really changed.
    raise(on_change);
}

void Label::attach(FormContext& context)
{
    VisualControl::attach(context);
    fit_to_caption();
}

void Label::fit_to_caption()
{
    if (!m_auto_size || !context())
        return;
    PixelSize const size = context()->measure_text(m_font, m_caption);
    box().width = static_cast<Twips>(size.width * kTwipsPerPixel);
    box().height = static_cast<Twips>(size.height * kTwipsPerPixel);
}

void Label::paint(Painter& painter) const
{
    PixelRect const bounds = pixel_bounds();
    if (m_back_style == BackStyle::Opaque)
        painter.fill_rect(bounds, to_rgb(m_back_color));
    painter.draw_text(m_font, m_caption, to_rgb(m_fore_color), bounds, m_alignment);
}

}
