// The balloons, their torn remains and their star bursts: one family sharing one body shape,
// one way of shading and one knot, each in the colours of its digit.
#include "pictures.h"

#include "noise.h"
#include "shading.h"

#include <array>
#include <cmath>
#include <vector>

namespace art {

namespace {

struct Scheme {
    std::vector<Rgb> bands; // from the top; one entry for a single colour
    std::vector<double> band_ends; // where each band ends, as a fraction of the body's height
    bool has_rim = false;
    Rgb rim{};
};

Scheme scheme_of(int scheme)
{
    switch (scheme) {
    case 0: return {{rgb8(222, 30, 36)}, {1}};
    case 1: return {{rgb8(124, 72, 36)}, {1}, true, rgb8(246, 142, 36)};
    case 2: return {{rgb8(28, 86, 214)}, {1}};
    case 3: return {{rgb8(252, 214, 40)}, {1}};
    case 4: return {{rgb8(112, 116, 28)}, {1}, true, rgb8(246, 222, 52)};
    case 5: return {{rgb8(218, 34, 40), rgb8(36, 150, 56), rgb8(236, 196, 32), rgb8(36, 150, 56)}, {0.36, 0.62, 0.76, 1}};
    case 6: return {{rgb8(124, 44, 168)}, {1}};
    case 7: return {{rgb8(250, 136, 24)}, {1}};
    case 8: return {{rgb8(246, 246, 240)}, {1}};
    case 9: return {{rgb8(22, 104, 44)}, {1}};
    default: return {{rgb8(214, 32, 36), rgb8(248, 248, 244), rgb8(30, 30, 34)}, {0.36, 0.66, 1}};
    }
}

Rgb main_colour(const Scheme& s) { return s.bands.front(); }

// Paints the scheme's colours inside the current clip, bands running across from top to bottom.
void paint_colours(cairo_t* cr, const Scheme& s, double top, double bottom, double width)
{
    double start = top - 200;
    for (size_t i = 0; i < s.bands.size(); ++i) {
        double end = i + 1 == s.bands.size() ? bottom + 200 : top + (bottom - top) * s.band_ends[i];
        set_colour(cr, s.bands[i]);
        cairo_rectangle(cr, -200, start, width + 400, end - start);
        cairo_fill(cr);
        start = end;
    }
}

// The volume of rubber lit from the upper left: a glow and a darkening towards the lower right.
void paint_volume(cairo_t* cr, double cx, double cy, double rx, double ry, double strength)
{
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx - rx * 0.4, cy - ry * 0.45, 0, cx - rx * 0.4, cy - ry * 0.45, rx * 1.1);
    add_stop(glow, 0, {1, 1, 1}, 0.40 * strength);
    add_stop(glow, 1, {1, 1, 1}, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_save(cr);
    cairo_translate(cr, cx - rx * 0.25, cy - ry * 0.25);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* dark = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1.25);
    add_stop(dark, 0.55, {0, 0, 0}, 0);
    add_stop(dark, 1, {0, 0, 0}, 0.5 * strength);
    cairo_set_source(cr, dark);
    cairo_paint(cr);
    cairo_pattern_destroy(dark);
    cairo_restore(cr);
}

// Balloon outline: round at the top, narrowing to the knot at (cx, top + 2 ry).
void body_path(cairo_t* cr, double cx, double top, double rx, double ry)
{
    double bottom = top + 2 * ry;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + rx * 0.56, top, cx + rx, top + ry * 0.38, cx + rx, top + ry * 0.86);
    cairo_curve_to(cr, cx + rx, top + ry * 1.38, cx + rx * 0.42, bottom - ry * 0.12, cx, bottom);
    cairo_curve_to(cr, cx - rx * 0.42, bottom - ry * 0.12, cx - rx, top + ry * 1.38, cx - rx, top + ry * 0.86);
    cairo_curve_to(cr, cx - rx, top + ry * 0.38, cx - rx * 0.56, top, cx, top);
    cairo_close_path(cr);
}

void draw_knot(cairo_t* cr, double x, double y, double size, Rgb colour)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x - size * 0.35, y - size * 0.15);
    cairo_line_to(cr, x + size * 0.35, y - size * 0.15);
    cairo_line_to(cr, x + size * 0.55, y + size * 0.75);
    cairo_curve_to(cr, x + size * 0.2, y + size * 0.6, x - size * 0.2, y + size * 0.6, x - size * 0.55, y + size * 0.75);
    cairo_close_path(cr);
    fill_linear(cr, x - size, y, shade(colour, 1.15), x + size, y, shade(colour, 0.6));
    set_colour(cr, shade(colour, 0.45));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void draw_string(cairo_t* cr, double x, double y, double length, double sway)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + sway, y + length * 0.35, x - sway, y + length * 0.65, x + sway * 0.5, y + length);
    set_colour(cr, rgb8(90, 90, 90));
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

Rgb outline_of(const Scheme& s)
{
    Rgb c = main_colour(s);
    return c.r + c.g + c.b > 2.4 ? rgb8(150, 150, 150) : shade(c, 0.5);
}

}

void draw_balloon(const Canvas& canvas, int scheme)
{
    cairo_t* cr = canvas.cr();
    const Scheme s = scheme_of(scheme);
    const double w = canvas.width(), h = canvas.height();
    const double rx = w * 0.405, ry = (h - 19) / 2, cx = rx + 4.5, top = 2;
    const double bottom = top + 2 * ry;

    // The shadow: the same body, shifted to the lower right, in dots.
    Canvas shadow(canvas.width(), canvas.height());
    body_path(shadow.cr(), cx + 6, top + 5, rx, ry);
    cairo_set_source_rgb(shadow.cr(), 0, 0, 0);
    cairo_fill(shadow.cr());

    cairo_save(cr);
    body_path(cr, cx, top, rx, ry);
    cairo_clip(cr);
    paint_colours(cr, s, top, bottom, w);
    if (s.has_rim) {
        body_path(cr, cx, top, rx, ry);
        set_colour(cr, s.rim);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    }
    const bool pale = main_colour(s).r + main_colour(s).g + main_colour(s).b > 2.4;
    paint_volume(cr, cx, top + ry, rx, ry, pale ? 0.55 : 1);
    // The shine, kept to the upper left edge, clear of where the digit is drawn.
    ellipse_path(cr, cx - rx * 0.66, top + ry * 0.42, rx * 0.1, ry * 0.2, 0.45);
    cairo_pattern_t* shine = cairo_pattern_create_radial(cx - rx * 0.66, top + ry * 0.42, 0, cx - rx * 0.66, top + ry * 0.42, ry * 0.2);
    add_stop(shine, 0, {1, 1, 1}, 0.95);
    add_stop(shine, 1, {1, 1, 1}, 0.15);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);
    add_texture(canvas, 11 + scheme, 9, 0.03);

    body_path(cr, cx, top, rx, ry);
    set_colour(cr, outline_of(s));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    draw_string(cr, cx, bottom + 5, h - bottom - 6, 2.5);
    draw_knot(cr, cx, bottom, 7, s.has_rim ? s.rim : s.bands.back());
    dotted_shadow(canvas, shadow, rgb8(52, 70, 44));
    check(cr, "drawing a balloon");
}

void draw_torn_balloon(const Canvas& canvas, int scheme)
{
    // Drawn as it is shown: squeezed to 117 x 81 pixels as a falling piece.
    canvas.use_design_space(117, 81);
    cairo_t* cr = canvas.cr();
    const Scheme s = scheme_of(scheme);
    Random random(300 + scheme);
    const double kx = 58, ky = 58; // the knot

    // Shreds of rubber, fanning up and out from the knot, each with a ragged tip.
    cairo_new_path(cr);
    const int shreds = 8;
    for (int i = 0; i < shreds; ++i) {
        double angle = -M_PI * (0.02 + 0.96 * i / (shreds - 1)) + random.uniform(-0.12, 0.12);
        double length = random.uniform(30, 44) * (i % 2 ? 0.8 : 1);
        double half = random.uniform(0.16, 0.24);
        double bx = kx, by = ky - 6;
        auto at = [&](double r, double a) { return std::pair{bx + r * std::cos(a), by + r * std::sin(a) * 0.95}; };
        auto [x0, y0] = at(5, angle - half * 2.4);
        auto [x1, y1] = at(length * 0.72, angle - half);
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0, y0, x1 - 2, y1, x1, y1);
        int teeth = 3;
        for (int t = 0; t <= teeth * 2; ++t) {
            double a = angle - half + 2 * half * t / (teeth * 2);
            double r = (t % 2 ? length : length * 0.8) * random.uniform(0.9, 1.05);
            auto [x, y] = at(r, a);
            cairo_line_to(cr, x, y);
        }
        auto [x2, y2] = at(length * 0.72, angle + half);
        auto [x3, y3] = at(5, angle + half * 2.4);
        cairo_line_to(cr, x2, y2);
        cairo_curve_to(cr, x2 - 1, y2, x3, y3, x3, y3);
        cairo_close_path(cr);
    }
    // The crumpled neck that holds the shreds together.
    ellipse_path(cr, kx, ky - 8, 13, 9);
    cairo_path_t* shape = cairo_copy_path(cr);

    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    paint_colours(cr, s, 16, 56, 117);
    if (s.has_rim) {
        cairo_append_path(cr, shape);
        set_colour(cr, s.rim);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    // Creases: darker near the knot, lit on the upper left of every shred.
    cairo_pattern_t* dark = cairo_pattern_create_radial(kx, ky - 6, 4, kx, ky - 6, 46);
    add_stop(dark, 0, {0, 0, 0}, 0.45);
    add_stop(dark, 0.45, {0, 0, 0}, 0.05);
    add_stop(dark, 1, {1, 1, 1}, 0.25);
    cairo_set_source(cr, dark);
    cairo_paint(cr);
    cairo_pattern_destroy(dark);
    cairo_restore(cr);
    cairo_append_path(cr, shape);
    set_colour(cr, outline_of(s));
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_path_destroy(shape);

    // Flying bits of rubber.
    for (int i = 0; i < 5; ++i) {
        double a = -M_PI * random.uniform(0.05, 0.95), r = random.uniform(44, 54);
        double x = kx + r * std::cos(a) * 1.05, y = ky - 6 + r * std::sin(a) * 0.85;
        if (y < 3)
            y = 3;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 3, y + 1);
        cairo_line_to(cr, x + random.uniform(1, 4), y - 3);
        cairo_line_to(cr, x + 3, y + 2.5);
        cairo_close_path(cr);
        set_colour(cr, s.bands[static_cast<size_t>(i) % s.bands.size()]);
        cairo_fill_preserve(cr);
        set_colour(cr, outline_of(s));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    draw_string(cr, kx, ky + 5, 81 - ky - 6, 3);
    draw_knot(cr, kx, ky - 1, 7, s.has_rim ? s.rim : s.bands.back());
    check(cr, "drawing a torn balloon");
}

void draw_burst(const Canvas& canvas, int scheme)
{
    cairo_t* cr = canvas.cr();
    const Scheme s = scheme_of(scheme);
    Random random(500 + scheme);
    const double w = canvas.width(), h = canvas.height(), cx = w / 2, cy = h / 2;
    const int spikes = 16;
    auto star = [&](double scale) {
        Random shape(700 + scheme);
        cairo_new_path(cr);
        for (int i = 0; i < spikes * 2; ++i) {
            double a = 2 * M_PI * i / (spikes * 2) + shape.uniform(-0.06, 0.06);
            double r = (i % 2 ? 0.42 : shape.uniform(0.78, 1.0)) * scale;
            double x = cx + std::cos(a) * r * (w / 2 - 2), y = cy + std::sin(a) * r * (h / 2 - 2);
            i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
    };
    star(1);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    paint_colours(cr, s, h * 0.12, h * 0.88, w);
    cairo_restore(cr);
    set_colour(cr, outline_of(s));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    star(0.55);
    set_colour(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        double a = random.uniform(0, 2 * M_PI), r = random.uniform(0.5, 0.8);
        ellipse_path(cr, cx + std::cos(a) * r * w / 2, cy + std::sin(a) * r * h / 2, 3, 3);
        set_colour(cr, s.bands[static_cast<size_t>(i) % s.bands.size()]);
        cairo_fill(cr);
    }
    check(cr, "drawing a star burst");
}

}
