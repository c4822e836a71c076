// The credit banner and the red card with the Arabic-Indic nine.
#include "pictures.h"

#include "shading.h"
#include "text.h"

#include <cmath>

namespace art {

// Draws two pictures with no state shared between them. The banner works in a fixed 315 by 70
// design space: a yellow oval rim, a green gradient oval, a faint white highlight, and two lines
// of outlined text. The card takes its size from the canvas: a red rounded rectangle with a white
// border and a large white Arabic-Indic nine at its centre.
void draw_banner(const Canvas& canvas)
{
    const double W = 315, H = 70; // as shown at the bottom left of the window
    canvas.use_design_space(W, H);
    cairo_t* cr = canvas.cr();
    // The outer ellipse is inset 1 and the inner one 4, so 3 units of yellow show as a rim around
    // the green.
    ellipse_path(cr, W / 2, H / 2, W / 2 - 1, H / 2 - 1);
    set_colour(cr, rgb8(236, 200, 70));
    cairo_fill(cr);
    ellipse_path(cr, W / 2, H / 2, W / 2 - 4, H / 2 - 4);
    fill_linear(cr, 0, 0, rgb8(60, 150, 60), 0, H, rgb8(16, 84, 34));
    cairo_new_path(cr);
    ellipse_path(cr, W / 2, H * 0.3, W * 0.42, H * 0.2);
    set_colour(cr, {1, 1, 1}, 0.12);
    cairo_fill(cr);
    TextStyle title{.font = "Noto Sans Arabic UI Bold 17", .colour = rgb8(255, 236, 120), .outline = 2.5, .outline_colour = rgb8(10, 50, 20)};
    TextStyle credit{.font = "Noto Sans Arabic UI Bold 12", .colour = {1, 1, 1}, .outline = 2, .outline_colour = rgb8(10, 50, 20)};
    draw_text_centred(cr, "لعبة عدّ الزهور", W / 2, H * 0.36, title);
    draw_text_centred(cr, "من إعداد فريق دلفانو", W / 2, H * 0.72, credit);
}

void draw_card_nine(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height(), r = 7;
    cairo_new_path(cr);
    // Each corner arc is inset 1 from the canvas edge, so the 2-wide white stroke, centred on the
    // path, covers 0 to 2 and stays inside the canvas.
    cairo_arc(cr, r + 1, r + 1, r, M_PI, 1.5 * M_PI);
    cairo_arc(cr, W - r - 1, r + 1, r, 1.5 * M_PI, 2 * M_PI);
    cairo_arc(cr, W - r - 1, H - r - 1, r, 0, 0.5 * M_PI);
    cairo_arc(cr, r + 1, H - r - 1, r, 0.5 * M_PI, M_PI);
    cairo_close_path(cr);
    fill_linear(cr, 0, 0, rgb8(236, 50, 44), W, H, rgb8(160, 16, 20));
    set_colour(cr, {1, 1, 1});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    draw_text_centred(cr, "٩", W / 2, H / 2, {.font = "Noto Sans Arabic UI Bold 52", .colour = {1, 1, 1}});
}

}
