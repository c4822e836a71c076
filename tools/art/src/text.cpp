/*
 * Builds a pango layout for a string in a named font, then either measures it or draws it centred
 * on a point. make_layout throws when the loaded font's family differs from the one asked for, so
 * a missing face fails instead of being substituted. Drawing strokes an optional outline first,
 * then fills the text over it, inside a saved cairo state.
 */
#include "text.h"

#include "shading.h"

#include <pango/pangocairo.h>

#include <memory>
#include <stdexcept>

namespace art {

namespace {
struct LayoutFree {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};

std::unique_ptr<PangoLayout, LayoutFree> make_layout(cairo_t* cr, const std::string& text, const TextStyle& style)
{
    std::unique_ptr<PangoLayout, LayoutFree> layout(pango_cairo_create_layout(cr));
    PangoFontDescription* description = pango_font_description_from_string(style.font.c_str());
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_layout_get_context(layout.get());
    // Loading the font shows which face pango would really use, so its family can be compared with
    // the request.
    PangoFont* font = pango_font_map_load_font(map, context, description);
    if (!font) {
        pango_font_description_free(description);
        throw std::runtime_error("no font matches " + style.font);
    }
    PangoFontDescription* found = pango_font_describe(font);
    std::string wanted = pango_font_description_get_family(description);
    std::string got = pango_font_description_get_family(found);
    pango_font_description_free(found);
    g_object_unref(font);
    if (wanted != got) {
        pango_font_description_free(description);
        throw std::runtime_error("the font " + wanted + " is not installed (found " + got + " instead)");
    }
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}
}

void measure_text(cairo_t* cr, const std::string& text, const TextStyle& style, double& width, double& height)
{
    auto layout = make_layout(cr, text, style);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
    width = logical.width;
    height = logical.height;
}

void draw_text_centred(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style)
{
    auto layout = make_layout(cr, text, style);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
    cairo_save(cr);
    // Horizontal centring uses the logical box shifted by its x origin, while vertical centring
    // uses the middle of the ink box: with ink.y 4 and ink.height 12 at cy 50, the layout starts
    // at y 40.
    cairo_move_to(cr, cx - logical.width / 2.0 - logical.x, cy - (ink.y + ink.height / 2.0));
    if (style.outline > 0) {
        pango_cairo_layout_path(cr, layout.get());
        set_colour(cr, style.outline_colour);
        cairo_set_line_width(cr, style.outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        // Stroking clears the path and the current point, so the start point is set again before
        // the fill.
        cairo_move_to(cr, cx - logical.width / 2.0 - logical.x, cy - (ink.y + ink.height / 2.0));
    }
    set_colour(cr, style.colour);
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
    check(cr, "drawing text");
}

}
