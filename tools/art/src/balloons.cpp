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

// Colours for one balloon. bands and band_ends are paired by index, but the last end is never
// read, because paint_colours stretches the last band past the bottom.
struct Scheme {
    std::vector<Rgb> bands; // from the top; one entry for a single colour
    std::vector<double> band_ends; // where each band ends, as a fraction of the body's height
    // When set, rim is stroked along the clipped body, so only the inner half of its width shows.
    // It also takes the place of the last band as the knot's colour.
    bool has_rim = false;
    Rgb rim{};
};

// Numbers 0 to 9 each have their own case. Any other number, negative ones included, gets the
// three-band default.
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

// This front band is the one tested for paleness in draw_balloon and in outline_of.
Rgb main_colour(const Scheme& s) { return s.bands.front(); }

// Paints the scheme's colours inside the current clip, bands running across from top to bottom.
void paint_colours(cairo_t* cr, const Scheme& s, double top, double bottom, double width)
{
    // The first band starts 200 above top, the last ends 200 below bottom, and every band spans
    // from -200 to width + 200, so the clip alone shapes the colour. For scheme 5 with top 2 and
    // bottom 100, the bands end at 37.28, 62.76 and 76.48, and the fourth runs on to 300.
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
    // The glow is centred 0.4 rx left of and 0.45 ry above the given centre, with radius 1.1 rx.
    // It is painted over the whole clip, not just a shape.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx - rx * 0.4, cy - ry * 0.45, 0, cx - rx * 0.4, cy - ry * 0.45, rx * 1.1);
    add_stop(glow, 0, {1, 1, 1}, 0.40 * strength);
    add_stop(glow, 1, {1, 1, 1}, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // The translate and scale make the dark gradient elliptical: it is clear out to 0.55 × 1.25 =
    // 0.6875 of the radii from a point up and left of centre, then darkens to half-strength black
    // at 1.25. save/restore keeps this transform off later drawing.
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
    // Four cubic curves, the left half mirroring the right. The widest point, rx out, is at top +
    // 0.86 ry, above the middle, so the lower half tapers into the knot.
    double bottom = top + 2 * ry;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + rx * 0.56, top, cx + rx, top + ry * 0.38, cx + rx, top + ry * 0.86);
    cairo_curve_to(cr, cx + rx, top + ry * 1.38, cx + rx * 0.42, bottom - ry * 0.12, cx, bottom);
    cairo_curve_to(cr, cx - rx * 0.42, bottom - ry * 0.12, cx - rx, top + ry * 1.38, cx - rx, top + ry * 0.86);
    cairo_curve_to(cr, cx - rx, top + ry * 0.38, cx - rx * 0.56, top, cx, top);
    cairo_close_path(cr);
}

// The top edge is 0.7 size wide just above y, the lower corners flare to 1.1 size, and a sagging
// curve joins them. The shape is filled light on the left and dark on the right, then outlined.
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

// The curve swings sway to one side and then the other, ending half a sway right of x.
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

// A main colour whose channels sum above 2.4 gets a fixed grey instead of a half shade. Scheme 8
// sums to about 2.87, for example.
Rgb outline_of(const Scheme& s)
{
    Rgb c = main_colour(s);
    return c.r + c.g + c.b > 2.4 ? rgb8(150, 150, 150) : shade(c, 0.5);
}

}

// Gives code outside this file the same outline the balloons use.
void balloon_body_path(cairo_t* cr, double cx, double top, double rx, double ry) { body_path(cr, cx, top, rx, ry); }

void draw_balloon(const Canvas& canvas, int scheme)
{
    cairo_t* cr = canvas.cr();
    const Scheme s = scheme_of(scheme);
    const double w = canvas.width(), h = canvas.height();
    // With w = 60 and h = 100: rx = 24.3, cx = 28.8, ry = 40.5, and bottom = 83. The body then
    // ends at 53.1, leaving room for the 6-unit shadow offset, and the string runs from 88 to 99.
    const double rx = w * 0.405, ry = (h - 19) / 2, cx = rx + 4.5, top = 2;
    const double bottom = top + 2 * ry;

    // The shadow: the same body, shifted to the lower right, in dots.
    Canvas shadow(canvas.width(), canvas.height());
    // The body is drawn on its own canvas, offset 6 right and 5 down, and handed to dotted_shadow
    // only after the picture is complete.
    body_path(shadow.cr(), cx + 6, top + 5, rx, ry);
    cairo_set_source_rgb(shadow.cr(), 0, 0, 0);
    cairo_fill(shadow.cr());

    // The clip lasts until the restore, so the outline, string and knot after it are not cut to
    // the body.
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
    // This is the same 2.4 test as outline_of. Pale balloons get their volume at 0.55 strength.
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
    // The string starts 5 below the knot point, and its length h - bottom - 6 leaves one unit free
    // at the canvas bottom.
    draw_string(cr, cx, bottom + 5, h - bottom - 6, 2.5);
    // A striped balloon's knot takes its bottom band's colour.
    draw_knot(cr, cx, bottom, 7, s.has_rim ? s.rim : s.bands.back());
    dotted_shadow(canvas, shadow, rgb8(52, 70, 44));
    check(cr, "drawing a balloon");
}

namespace {
// A strip of torn rubber along a curve from (x0, y0) through (x1, y1) to (x2, y2), narrowing
// from `width` and ending in a ragged tip.
void shred_path(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double width, Random& random)
{
    // Samples the quadratic curve at 11 points and offsets each sample along the curve's normal.
    // The normal comes from the derivative. The half-width narrows to 45% of width / 2 at the end
    // and is jittered by ±15%.
    const int steps = 10;
    std::vector<std::pair<double, double>> left, right;
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps, u = 1 - t;
        double x = u * u * x0 + 2 * u * t * x1 + t * t * x2, y = u * u * y0 + 2 * u * t * y1 + t * t * y2;
        double dx = 2 * u * (x1 - x0) + 2 * t * (x2 - x1), dy = 2 * u * (y1 - y0) + 2 * t * (y2 - y1);
        double length = std::hypot(dx, dy);
        double nx = -dy / length, ny = dx / length;
        double half = width / 2 * (1 - 0.55 * t) * random.uniform(0.85, 1.15);
        left.push_back({x + nx * half, y + ny * half});
        right.push_back({x - nx * half, y - ny * half});
    }
    cairo_move_to(cr, left[0].first, left[0].second);
    for (auto& [x, y] : left)
        cairo_line_to(cr, x, y);
    // The ragged end: teeth between the two edges.
    auto [lx, ly] = left.back();
    auto [rx, ry] = right.back();
    // Three teeth sit at quarter points across the end and are pushed outward along the last
    // control direction. The first and third reach 4.5 and the middle one 1, each scaled by 0.7 to
    // 1.3. The right edge then runs backwards to close the strip.
    double dx = x2 - x1, dy = y2 - y1, d = std::hypot(dx, dy);
    for (int k = 1; k <= 3; ++k) {
        double t = k / 4.0, reach = (k % 2 ? 4.5 : 1) * random.uniform(0.7, 1.3);
        cairo_line_to(cr, lx + (rx - lx) * t + dx / d * reach, ly + (ry - ly) * t + dy / d * reach);
    }
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        cairo_line_to(cr, it->first, it->second);
    cairo_close_path(cr);
}
}

void draw_torn_balloon(const Canvas& canvas, int scheme)
{
    // Drawn as it is shown: squeezed to 117 x 81 pixels as a falling piece.
    canvas.use_design_space(117, 81);
    cairo_t* cr = canvas.cr();
    const Scheme s = scheme_of(scheme);
    Random random(300 + scheme);
    // top = 60 - 54 = 6, so the whole body spans y from 6 to 60.
    const double cx = 58, knot_y = 60, rx = 27, ry = 27, top = knot_y - 2 * ry;

    // What is left: the lower part of the balloon below a ragged tear, and strips of rubber
    // flung out from the tear.
    cairo_new_path(cr);
    // The zigzag runs at about top + 0.95 ry = 31.65, alternating points 7 up and 4 down (scaled
    // by 0.6 to 1.3) across x from 29 to 87. The polygon's sides and bottom pass below the knot,
    // so it encloses the lower part of the body.
    cairo_move_to(cr, cx - rx - 4, knot_y + 4);
    for (int i = 0; i <= 12; ++i) {
        double x = cx - rx - 2 + (2 * rx + 4) * i / 12.0;
        double y = top + ry * 0.95 + (i % 2 ? -7 : 4) * random.uniform(0.6, 1.3);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, cx + rx + 4, knot_y + 4);
    cairo_close_path(cr);
    // The path is copied because it is used twice, as the clip for the remains and as the stroked
    // torn edge. It is destroyed at the end.
    cairo_path_t* tear = cairo_copy_path(cr);
    cairo_new_path(cr);

    struct Strip {
        double x0, y0, x1, y1, x2, y2, width;
    };
    const Strip strips[] = {
        {cx - 20, 36, cx - 36, 22, cx - 52, 26, 13},
        {cx - 9, 33, cx - 14, 16, cx - 26, 5, 11},
        {cx + 6, 33, cx + 12, 14, cx + 6, 2, 10},
        {cx + 18, 35, cx + 34, 18, cx + 50, 14, 13},
        {cx + 24, 42, cx + 40, 40, cx + 54, 48, 10},
        {cx - 24, 44, cx - 40, 46, cx - 52, 56, 9},
    };
    // shape must build a fresh path each time, because it is called once for the clip, again for
    // the rim if there is one, and once for the outline. The restore drops the clip before the
    // outline, so the outline is not cut in half.
    auto paint = [&](auto&& shape) {
        // Colour, volume, then outline, for one piece of rubber.
        cairo_save(cr);
        shape();
        cairo_clip_preserve(cr);
        cairo_new_path(cr);
        paint_colours(cr, s, top, knot_y, 117);
        if (s.has_rim) {
            shape();
            set_colour(cr, s.rim);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        }
        paint_volume(cr, cx, top + ry, rx * 1.2, ry * 1.1, 0.9);
        cairo_restore(cr);
        shape();
        set_colour(cr, outline_of(s));
        cairo_set_line_width(cr, 1.1);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    for (const Strip& strip : strips)
        paint([&] {
            cairo_new_path(cr);
            // A new Random is seeded from the strip's end on every call, so each call of the shape
            // lambda makes the same jagged path and the fill, rim and outline line up. For the
            // first strip the seed is 900 + 42 + 26 = 968.
            Random shape(900 + static_cast<std::uint64_t>(strip.x2 * 7 + strip.y2));
            shred_path(cr, strip.x0, strip.y0, strip.x1, strip.y1, strip.x2, strip.y2, strip.width, shape);
        });
    // The remains, clipped by the tear, with the shine of the balloon on them.
    cairo_save(cr);
    cairo_append_path(cr, tear);
    cairo_clip(cr);
    paint([&] { body_path(cr, cx, top, rx, ry); });
    ellipse_path(cr, cx - rx * 0.6, top + ry * 1.15, 2.2, 5, 0.3);
    set_colour(cr, {1, 1, 1}, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
    // The torn edge itself, outlined where it crosses the balloon.
    cairo_save(cr);
    // Clipping to the body and stroking the tear polygon outlines only the zigzag where it crosses
    // the balloon. The polygon's other sides lie outside and are cut away.
    body_path(cr, cx, top, rx, ry);
    cairo_clip(cr);
    cairo_append_path(cr, tear);
    set_colour(cr, outline_of(s));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_path_destroy(tear);

    // Pop lines around the tear.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // All six angles are negative, so with y growing downwards each line lies above y = 34. The
    // lines are stretched 1.15 wide and 0.7 tall, run from radius 40 to 49, and are stroked
    // together once.
    for (double a : {-2.9, -2.3, -1.75, -1.3, -0.8, -0.25}) {
        double r0 = 40, r1 = 49;
        cairo_move_to(cr, cx + std::cos(a) * r0 * 1.15, 34 + std::sin(a) * r0 * 0.7);
        cairo_line_to(cr, cx + std::cos(a) * r1 * 1.15, 34 + std::sin(a) * r1 * 0.7);
    }
    set_colour(cr, rgb8(60, 60, 60));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The string runs from 65 to 80, one unit short of the 81-unit height.
    draw_string(cr, cx, knot_y + 5, 81 - knot_y - 6, 3);
    draw_knot(cr, cx, knot_y, 7, s.has_rim ? s.rim : s.bands.back());
    check(cr, "drawing a torn balloon");
}

void draw_burst(const Canvas& canvas, int scheme)
{
    cairo_t* cr = canvas.cr();
    const Scheme s = scheme_of(scheme);
    // This generator places only the dots. The star lambda seeds its own generator, 700 + scheme,
    // on each call, so the inner star at 0.55 is an exact scaled copy of the outer one.
    Random random(500 + scheme);
    const double w = canvas.width(), h = canvas.height(), cx = w / 2, cy = h / 2;
    const int spikes = 16;
    auto star = [&](double scale) {
        Random shape(700 + scheme);
        cairo_new_path(cr);
        // There are 32 points: even ones reach 0.78 to 1.0 of the half size less 2, odd ones sit
        // at 0.42, and every angle is jittered by ±0.06 radians.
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
    // The path is preserved, so the outline stroke after the restore reuses the star's outline.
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
    // The dots cycle through the bands by index, so a one-colour scheme gives nine dots of that
    // colour.
    for (int i = 0; i < 9; ++i) {
        double a = random.uniform(0, 2 * M_PI), r = random.uniform(0.5, 0.8);
        ellipse_path(cr, cx + std::cos(a) * r * w / 2, cy + std::sin(a) * r * h / 2, 3, 3);
        set_colour(cr, s.bands[static_cast<size_t>(i) % s.bands.size()]);
        cairo_fill(cr);
    }
    check(cr, "drawing a star burst");
}

}
