// The garden behind everything: sky, an ochre earthen wall with a crenellated tower and a white
// leaping horse painted on it, trees before the wall, a calm lawn and a camera date stamp.
#include "pictures.h"

#include "noise.h"
#include "plants.h"
#include "shading.h"
#include "text.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// The wall's top edge and the lawn's top edge, in canvas pixels. The garden draws at these and
// other fixed pixel positions directly, with no design-space scaling.
constexpr double wall_top = 292, lawn_top = 410;
const Rgb ochre = rgb8(208, 152, 82);

// The sky rectangle runs 10 pixels past lawn_top so nothing shows through below the wall. The
// gradient only spans 0 to wall_top, and cairo pads a linear gradient past its end, so everything
// below wall_top takes the palest stop.
void sky(cairo_t* cr, double W)
{
    cairo_rectangle(cr, 0, 0, W, lawn_top + 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, wall_top);
    add_stop(p, 0, rgb8(64, 134, 222));
    add_stop(p, 0.7, rgb8(132, 184, 238));
    add_stop(p, 1, rgb8(188, 218, 242));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Soft summer clouds where the band of clouds and the tree leave the sky open.
    Random random(2);
    struct Puff {
        double x, y, w, h;
    };
    for (Puff c : {Puff{760, 40, 190, 50}, Puff{900, 120, 150, 36}, Puff{280, 170, 160, 34}, Puff{560, 200, 140, 28}, Puff{980, 30, 90, 30}}) {
        for (int i = 0; i < 9; ++i) {
            double x = c.x + random.uniform(-0.5, 0.5) * c.w, y = c.y + random.uniform(-0.3, 0.3) * c.h;
            double r = c.h * random.uniform(0.45, 0.8);
            cairo_pattern_t* g = cairo_pattern_create_radial(x, y - r * 0.2, 0, x, y, r);
            add_stop(g, 0, {1, 1, 1}, 0.95);
            add_stop(g, 0.7, {1, 1, 1}, 0.75);
            add_stop(g, 0.9, {1, 1, 1}, 0.3);
            add_stop(g, 1, {1, 1, 1}, 0);
            ellipse_path(cr, x, y, r * 1.3, r);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
    }
}

// The wall's body extends 6 pixels below lawn_top, so no gap shows at the seam once the lawn is
// drawn over it.
void wall(cairo_t* cr, double W)
{
    // Long earthen wall, lit from above, darker where it meets the grass.
    cairo_rectangle(cr, 0, wall_top, W, lawn_top - wall_top + 6);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, wall_top, 0, lawn_top);
    add_stop(p, 0, shade(ochre, 1.12));
    add_stop(p, 0.12, ochre);
    add_stop(p, 0.85, shade(ochre, 0.86));
    add_stop(p, 1, shade(ochre, 0.62));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The coping along the top and the layers of rammed earth.
    cairo_rectangle(cr, 0, wall_top - 6, W, 9);
    fill_linear(cr, 0, wall_top - 6, shade(ochre, 1.2), 0, wall_top + 3, shade(ochre, 0.8));
    cairo_new_path(cr);
    // Layer lines run every 22 pixels from 24 below the top: at 316, 338, 360, 382 and 404,
    // stopping before lawn_top. They are collected into one path and stroked once.
    for (double y = wall_top + 24; y < lawn_top; y += 22) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
    }
    set_colour(cr, shade(ochre, 0.78), 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Weathering: darker and paler patches of earth, a few cracks, straw flecks.
    Random random(12);
    for (int i = 0; i < 60; ++i) {
        double x = random.uniform(0, W), y = random.uniform(wall_top + 8, lawn_top - 6);
        ellipse_path(cr, x, y, random.uniform(8, 30), random.uniform(3, 9));
        set_colour(cr, shade(ochre, random.uniform(0.8, 1.12)), 0.35);
        cairo_fill(cr);
    }
    // Each crack is four segments, each dropping 5 to 10 pixels. Starting no lower than lawn_top -
    // 40 keeps a crack from running past the foot of the wall. All cracks go into one path for a
    // single stroke.
    for (int i = 0; i < 14; ++i) {
        double x = random.uniform(0, W), y = random.uniform(wall_top + 6, lawn_top - 40);
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 4; ++k) {
            x += random.uniform(-4, 4);
            y += random.uniform(5, 10);
            cairo_line_to(cr, x, y);
        }
    }
    set_colour(cr, shade(ochre, 0.55), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // 400 straw flecks, each a 4-pixel dash tilted at most half a radian, stroked together in a
    // pale straw colour.
    for (int i = 0; i < 400; ++i) {
        double x = random.uniform(0, W), y = random.uniform(wall_top + 4, lawn_top);
        double a = random.uniform(-0.5, 0.5);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 4 * std::cos(a), y + 4 * std::sin(a));
    }
    set_colour(cr, rgb8(236, 204, 130), 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The shadow the coping casts on the face of the wall.
    cairo_rectangle(cr, 0, wall_top + 3, W, 8);
    cairo_pattern_t* shadow = cairo_pattern_create_linear(0, wall_top + 3, 0, wall_top + 11);
    add_stop(shadow, 0, {0, 0, 0}, 0.25);
    add_stop(shadow, 1, {0, 0, 0}, 0);
    cairo_set_source(cr, shadow);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);
}

// The shaded right face is a slanted strip drawn first, so the sunlit front, drawn next, covers
// its left edge.
void tower(cairo_t* cr)
{
    const double left = 792, right = 886, top = 172, side = 16;
    // Shaded right face, then the sunlit front.
    cairo_move_to(cr, right, top);
    cairo_line_to(cr, right + side, top + 8);
    cairo_line_to(cr, right + side, lawn_top + 4);
    cairo_line_to(cr, right, lawn_top + 4);
    cairo_close_path(cr);
    set_colour(cr, shade(ochre, 0.7));
    cairo_fill(cr);
    cairo_rectangle(cr, left, top, right - left, lawn_top + 4 - top);
    // The gradient runs left to right, so its y coordinates do not matter.
    fill_linear(cr, left, 0, shade(ochre, 1.15), right, 0, shade(ochre, 0.92));
    cairo_new_path(cr);
    // Crenellations.
    for (int i = 0; i < 5; ++i) {
        // Five merlons, each (right - left) / 9 ≈ 10.4 pixels wide and spaced twice that. The last
        // starts at 792 + 4 × 20.9 ≈ 875.6 and ends at 886, flush with the tower's right edge.
        double x = left + i * (right - left) / 4.5;
        cairo_rectangle(cr, x, top - 16, (right - left) / 9, 17);
    }
    fill_linear(cr, left, 0, shade(ochre, 1.15), right, 0, shade(ochre, 0.92));
    cairo_new_path(cr);
    cairo_rectangle(cr, left - 3, top - 2, right - left + 6, 6);
    set_colour(cr, shade(ochre, 0.8));
    cairo_fill(cr);
    // An arched window and an arrow slit.
    auto arch = [&](double x, double y, double w, double h) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + h);
        cairo_line_to(cr, x, y + w / 2);
        cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
        cairo_line_to(cr, x + w, y + h);
        cairo_close_path(cr);
        set_colour(cr, rgb8(70, 44, 28));
        cairo_fill(cr);
    };
    arch(830, 205, 18, 34);
    arch(835, 290, 8, 26);
}

// Draws in a frame centred on the body, scaled uniformly, with round caps and joins so the thick
// limb strokes end softly. Everything inside the save and restore stays local to this figure.
void horse(cairo_t* cr, double x, double y, double scale)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const Rgb white = rgb8(250, 248, 240);
    auto limb = [&](double x0, double y0, double x1, double y1, double x2, double y2, double w) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    };
    // Pass 0 draws the whole figure in a translucent brown, offset 2.5 scaled units, as a shadow.
    // Pass 1 draws it again in white on top. The save in pass 0 is restored at the pass's end, so
    // the offset does not carry into the white figure.
    for (int pass = 0; pass < 2; ++pass) {
        // First a soft shadow on the wall, then the white figure.
        if (pass == 0) {
            cairo_save(cr);
            cairo_translate(cr, 2.5, 2.5);
            set_colour(cr, rgb8(120, 80, 40), 0.45);
        } else {
            set_colour(cr, white);
        }
        ellipse_path(cr, 0, 0, 31, 12, -0.22);
        cairo_fill(cr);
        cairo_move_to(cr, 16, -8);
        cairo_curve_to(cr, 24, -22, 32, -30, 40, -35);
        cairo_line_to(cr, 47, -28);
        cairo_curve_to(cr, 40, -18, 34, -8, 28, 2);
        cairo_close_path(cr);
        cairo_fill(cr);
        ellipse_path(cr, 49, -30, 11, 5.5, 0.55);
        cairo_fill(cr);
        cairo_move_to(cr, 40, -36);
        cairo_line_to(cr, 41, -44);
        cairo_line_to(cr, 45, -36);
        cairo_fill(cr);
        // Forelegs tucked and reaching, hind legs stretched back: the leap.
        limb(22, 2, 38, 6, 46, 16, 5.5);
        limb(18, 4, 36, 12, 38, 22, 5);
        limb(-22, 4, -40, 10, -58, 14, 6);
        limb(-18, 6, -34, 16, -50, 24, 5);
        cairo_move_to(cr, -28, -6);
        cairo_curve_to(cr, -40, -14, -48, -10, -58, -2);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_move_to(cr, 18, -12);
        cairo_curve_to(cr, 24, -24, 30, -30, 38, -36);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        if (pass == 0)
            cairo_restore(cr);
    }
    // A touch of shading along the belly.
    ellipse_path(cr, 0, 5, 26, 5, -0.22);
    set_colour(cr, rgb8(206, 200, 190), 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A trunk centred on x, standing on the ground at `base` and reaching up to crown_y, where the
// crown is centred with radii rx and ry.
struct Tree {
    double x, base, crown_y, rx, ry;
    Rgb colour;
    Rgb blossom; // drawn over the leaves when set
    bool has_blossom;
};

// The shadow is offset 16 pixels right of the trunk. The trunk path tapers from 14 pixels wide at
// the ground to 5 pixels at the crown. The crown is drawn over the trunk's top, and the number of
// leaf clusters grows with the crown's area: rx × ry / 7, for example 56 × 60 / 7 = 480.
void garden_tree(cairo_t* cr, const Tree& t, std::uint64_t seed)
{
    // Shadow on the grass, trunk, crown.
    ellipse_path(cr, t.x + 16, t.base + 2, t.rx * 0.9, 9);
    set_colour(cr, rgb8(40, 80, 30), 0.35);
    cairo_fill(cr);
    cairo_move_to(cr, t.x - 6, t.base);
    cairo_curve_to(cr, t.x - 4, t.base - 30, t.x - 4, t.crown_y, t.x - 2, t.crown_y);
    cairo_line_to(cr, t.x + 3, t.crown_y);
    cairo_curve_to(cr, t.x + 4, t.crown_y, t.x + 5, t.base - 30, t.x + 8, t.base);
    cairo_close_path(cr);
    fill_linear(cr, t.x - 6, 0, rgb8(130, 96, 64), t.x + 8, 0, rgb8(60, 40, 24));
    cairo_new_path(cr);
    draw_foliage(cr, t.x, t.crown_y, t.rx, t.ry, t.colour, seed, 9, static_cast<int>(t.rx * t.ry / 7));
    if (t.has_blossom) {
        // Blossoms use a separate stream seeded from seed + 1. Their count is rx × ry / 9, so 373
        // for a 56 × 60 crown.
        Random random(seed + 1);
        for (int i = 0; i < static_cast<int>(t.rx * t.ry / 9); ++i) {
            // Taking the square root of a uniform radius spreads the blossoms evenly over the
            // crown's area instead of bunching them at its centre.
            double a = random.uniform(0, 2 * M_PI), r = std::sqrt(random.uniform(0, 1));
            double x = t.x + std::cos(a) * r * t.rx * 0.95, y = t.crown_y + std::sin(a) * r * t.ry * 0.95;
            // Light is high towards the upper left, where both offsets are negative. There the
            // shade factor rises above 1 and mixes towards white, while lower-right blossoms fall
            // below 1 and darken.
            double light = -((x - t.x) / t.rx * 0.5 + (y - t.crown_y) / t.ry * 0.7);
            ellipse_path(cr, x, y, 2.6, 2.2);
            set_colour(cr, shade(t.blossom, 0.95 + 0.3 * light + random.uniform(-0.15, 0.15)));
            cairo_fill(cr);
        }
    }
}

// The lawn gradient spans from lawn_top to the bottom of the canvas, so it stretches with the
// canvas height.
void lawn(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    cairo_rectangle(cr, 0, lawn_top, W, H - lawn_top);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, lawn_top, 0, H);
    add_stop(p, 0, rgb8(150, 192, 82));
    add_stop(p, 0.4, rgb8(110, 162, 64));
    add_stop(p, 1, rgb8(84, 138, 50));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Gentle mottling and grain over the grass only.
void lawn_texture(const Canvas& canvas)
{
    // Works on raw pixels of the finished canvas and forces alpha to opaque, which holds because
    // the lawn fill below lawn_top is opaque. Starting two rows down leaves the lawn's top edge
    // untouched.
    Noise patches(31), grain(32);
    std::uint32_t* px = canvas.pixels();
    for (int y = static_cast<int>(lawn_top) + 2; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            // depth runs from near 0 at the lawn's top to near 1 at the bottom. The vertical noise
            // scales grow with it (patches from 30 to 90 pixels), so the mottling stretches taller
            // lower down.
            double depth = (y - lawn_top) / (canvas.height() - lawn_top);
            double f = 1 + 0.06 * patches.fractal(x / 90.0, y / (30.0 + 60 * depth), 3)
                + 0.05 * grain.value(x / 1.5, y / (4.0 + 5 * depth));
            std::uint32_t& p = px[y * canvas.stride_pixels() + x];
            auto channel = [&](int shift) {
                // Each channel is scaled by f and clamped to 0 to 255, so a bright channel cannot
                // wrap into its neighbour.
                return static_cast<std::uint32_t>(std::clamp(((p >> shift) & 0xFF) * f, 0.0, 255.0)) << shift;
            };
            p = 0xFF000000u | channel(16) | channel(8) | channel(0);
        }
    canvas.mark_dirty();
}

void date_stamp(cairo_t* cr)
{
    // The same text is drawn twice at the same spot: first dark green with a thick outline as a
    // glow, then bright green without an outline on top.
    TextStyle glow{.font = "DejaVu Sans Mono Bold 13", .colour = rgb8(30, 120, 20), .outline = 3, .outline_colour = rgb8(30, 110, 20)};
    draw_text_centred(cr, "'09 4 12", 945, 660, glow);
    draw_text_centred(cr, "'09 4 12", 945, 660, {.font = "DejaVu Sans Mono Bold 13", .colour = rgb8(120, 255, 70)});
}

}

// Order matters. The sky is drawn straight onto the canvas. The wall and tower get their own layer
// and grain, and the horse is drawn after that layer so it stays ungrained. The lawn is drawn and
// then re-grained pixel by pixel, which rewrites every row from lawn_top + 2 down. The trees come
// after that on their own finer-grained layer, and the date stamp goes on top.
void draw_garden(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double W = canvas.width();
    // Each layer gets the grain that suits it: none on the sky, a coarse one on the earthen wall,
    // a fine one on the leaves, a mottling on the grass.
    auto layer = [&](auto&& draw, std::uint32_t seed, double scale, double amount) {
        // Each layer is a full-size transparent canvas, so the grain is added to that layer alone
        // before it is laid over what is already drawn.
        Canvas part(canvas.width(), canvas.height());
        draw(part);
        add_texture(part, seed, scale, amount);
        cairo_set_source_surface(cr, part.surface(), 0, 0);
        cairo_paint(cr);
    };
    sky(cr, W);
    layer([&](const Canvas& c) {
        wall(c.cr(), W);
        tower(c.cr());
    }, 21, 14, 0.08);
    horse(cr, 545, 350, 1.1);
    lawn(canvas);
    lawn_texture(canvas);
    const Tree trees[] = {
        {268, 420, 300, 62, 70, rgb8(150, 196, 96), {}, false},
        {398, 418, 312, 56, 60, rgb8(110, 130, 70), rgb8(178, 112, 206), true},
        {662, 420, 310, 50, 62, rgb8(156, 200, 104), {}, false},
        {732, 418, 318, 44, 56, rgb8(150, 98, 50), {}, false},
        {958, 422, 300, 60, 72, rgb8(70, 170, 46), {}, false},
    };
    layer([&](const Canvas& c) {
        // The pre-increment hands out seeds 42, 44, 46, 48 and 50. The blossoming second tree gets
        // 44 for its leaves and 45 for its blossoms.
        std::uint64_t seed = 40;
        for (const Tree& t : trees)
            garden_tree(c.cr(), t, seed += 2);
    }, 22, 3, 0.06);
    date_stamp(cr);
    check(cr, "drawing the garden");
}

}
