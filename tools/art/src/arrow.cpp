// The arrow the player shoots: a PNG with a soft alpha edge.
#include "pictures.h"

#include "shading.h"

namespace art {

namespace {
// The arrow pointing left, its tip at (0, cy).
void arrow_parts(cairo_t* cr, double cy, Rgb head_light, Rgb head_dark, Rgb body, bool outline_only)
{
    (void)outline_only;
    // Shaft.
    cairo_rectangle(cr, 24, cy - 3.5, 100, 7);
    fill_linear(cr, 0, cy - 3.5, shade(body, 1.3), 0, cy + 3.5, shade(body, 0.6));
    cairo_new_path(cr);
    // Fletching with a notched tail.
    cairo_move_to(cr, 112, cy);
    cairo_line_to(cr, 126, cy - 13);
    cairo_line_to(cr, 143, cy - 13);
    cairo_line_to(cr, 131, cy);
    cairo_line_to(cr, 143, cy + 13);
    cairo_line_to(cr, 126, cy + 13);
    cairo_close_path(cr);
    fill_linear(cr, 0, cy - 13, shade(body, 1.25), 0, cy + 13, shade(body, 0.55));
    cairo_new_path(cr);
    // Bevelled head: a lit upper facet and a shaded lower one.
    cairo_move_to(cr, 0, cy + 0.5);
    cairo_line_to(cr, 0, cy - 1);
    cairo_line_to(cr, 30, cy - 13);
    cairo_line_to(cr, 24, cy + 0.5);
    cairo_close_path(cr);
    set_colour(cr, head_light);
    cairo_fill(cr);
    cairo_move_to(cr, 0, cy);
    cairo_line_to(cr, 0, cy + 1);
    cairo_line_to(cr, 24, cy);
    cairo_line_to(cr, 30, cy + 13);
    cairo_close_path(cr);
    set_colour(cr, head_dark);
    cairo_fill(cr);
}
}

void draw_arrow(const Canvas& canvas)
{
    const double cy = 14.5;
    Canvas shadow(canvas.width(), canvas.height());
    cairo_translate(shadow.cr(), 3, 3);
    const Rgb grey = rgb8(60, 60, 60);
    arrow_parts(shadow.cr(), cy, grey, grey, grey, true);
    blur(shadow, 1);
    cairo_t* cr = canvas.cr();
    cairo_set_source_surface(cr, shadow.surface(), 0, 0);
    cairo_paint_with_alpha(cr, 0.55);
    arrow_parts(cr, cy, rgb8(255, 96, 84), rgb8(150, 0, 0), rgb8(222, 24, 24), false);
    check(cr, "drawing the arrow");
}

}
