/*
 * Draws plant parts into a Cairo context at a given place and size: leaves, compound rose leaves,
 * stems, thorns, open roses, buds, sunflowers and leafy clumps. Most parts build an outline as a
 * path, often inside a save, translate and rotate so the shape lies along a local x axis. They
 * then fill it with gradients whose colours come from shade or mix of one base colour. Parts that
 * vary take a seed for their own Random, so the same seed and arguments draw the same shape. The
 * larger parts are made of the smaller ones; for example, draw_rose_leaf is built from draw_stem
 * and draw_leaf.
 */
#include "plants.h"

#include "noise.h"
#include "shading.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {
// A pointed outline from the origin to (length, 0) that bulges to about `width` on either side of
// the x axis. draw_leaf passes half its width here.
void leaf_path(cairo_t* cr, double length, double width)
{
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.25, -width * 1.05, length * 0.7, -width * 0.85, length, 0);
    cairo_curve_to(cr, length * 0.7, width * 0.85, length * 0.25, width * 1.05, 0, 0);
    cairo_close_path(cr);
}
}

void draw_leaf(cairo_t* cr, double x, double y, double length, double width, double angle, Rgb colour)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    leaf_path(cr, length, width / 2);
    // Lit on the side that faces up and left, whichever way the leaf points.
    Rgb a = shade(colour, 1.25), b = shade(colour, 0.62);
    if (std::cos(angle) < 0)
        std::swap(a, b);
    fill_linear(cr, 0, -width / 2, a, 0, width / 2, b);
    set_colour(cr, shade(colour, 0.5), 0.8);
    cairo_set_line_width(cr, std::max(0.5, width * 0.05));
    cairo_stroke(cr);
    // Midrib and a few veins.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, length * 0.92, 0);
    for (int i = 1; i <= 3; ++i) {
        // Vein pairs start at 1/4.5, 2/4.5 and 3/4.5 of the length, about 0.22, 0.44 and 0.67.
        // Each vein slants forward 0.16 of the length and out 0.3 of the width.
        double px = length * i / 4.5;
        cairo_move_to(cr, px, 0);
        cairo_line_to(cr, px + length * 0.16, -width * 0.3);
        cairo_move_to(cr, px, 0);
        cairo_line_to(cr, px + length * 0.16, width * 0.3);
    }
    set_colour(cr, shade(colour, 1.35), 0.55);
    cairo_set_line_width(cr, std::max(0.4, width * 0.045));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void draw_rose_leaf(cairo_t* cr, double x, double y, double length, double angle, Rgb colour, int leaflets)
{
    // The stalk runs along `angle` to 0.7 of length. Leaflet pairs sit along it and a larger end
    // leaflet caps it at 0.62.
    double dx = std::cos(angle), dy = std::sin(angle);
    draw_stem(cr, x, y, x + dx * length * 0.3, y + dy * length * 0.3, x + dx * length * 0.6, y + dy * length * 0.6,
        x + dx * length * 0.7, y + dy * length * 0.7, std::max(0.8, length * 0.04), shade(colour, 0.9));
    double size = length * 0.42;
    // There are leaflets / 2 pairs, at t = 0.25, 0.55, 0.85 and so on. Five leaflets give pairs at
    // 0.25 and 0.55 plus the end one, five in all. An even count still adds the end leaflet, so 4
    // draws five.
    for (int i = 0; i < leaflets / 2; ++i) {
        double t = 0.25 + 0.3 * i;
        double px = x + dx * length * t, py = y + dy * length * t;
        draw_leaf(cr, px, py, size * 0.85, size * 0.5, angle - 0.9, shade(colour, 0.95));
        draw_leaf(cr, px, py, size * 0.85, size * 0.5, angle + 0.9, shade(colour, 0.85));
    }
    draw_leaf(cr, x + dx * length * 0.62, y + dy * length * 0.62, size, size * 0.6, angle, colour);
}

void draw_stem(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
    double width, Rgb colour)
{
    // This round cap is set outside any save, so it stays in force on cr after the call.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    // The same curve is stroked three times, widest first: a dark rim at full width, the base
    // colour at 0.62 of it, then a pale line at 0.2. stroke_preserve keeps the path for each
    // following stroke.
    set_colour(cr, shade(colour, 0.6));
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    set_colour(cr, colour);
    cairo_set_line_width(cr, width * 0.62);
    cairo_stroke_preserve(cr);
    cairo_save(cr);
    cairo_translate(cr, -width * 0.15, -width * 0.1);
    set_colour(cr, shade(colour, 1.3), 0.7);
    cairo_set_line_width(cr, width * 0.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

void draw_thorn(cairo_t* cr, double x, double y, double angle, double size)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    // The base spans 0.9 size along local x and the tip is at (0.25 size, -size), so at angle 0
    // the thorn points up, leaning right.
    cairo_move_to(cr, -size * 0.45, 0);
    cairo_curve_to(cr, -size * 0.1, -size * 0.3, 0, -size * 0.7, size * 0.25, -size);
    cairo_line_to(cr, size * 0.45, 0);
    cairo_close_path(cr);
    set_colour(cr, rgb8(120, 74, 44));
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace {
// One petal: a rounded cup shape from near the centre out to `reach`, `width` across.
void petal_path(cairo_t* cr, double cx, double cy, double angle, double inner, double reach, double width)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    // The outline starts on the x axis at `inner`, swells out to about 0.75 width on each side,
    // ends near the axis at `reach`, and closes back at (inner, 0).
    cairo_move_to(cr, inner, 0);
    cairo_curve_to(cr, inner, -width * 0.7, reach - width * 0.1, -width * 0.75, reach, -width * 0.1);
    cairo_curve_to(cr, reach + width * 0.08, width * 0.3, reach - width * 0.1, width * 0.75, inner + (reach - inner) * 0.5, width * 0.62);
    cairo_curve_to(cr, inner + (reach - inner) * 0.2, width * 0.55, inner, width * 0.4, inner, 0);
    cairo_close_path(cr);
    // Cairo keeps a path in device space, so this restore drops only the rotation and the petal
    // path stays for the caller to fill.
    cairo_restore(cr);
}

void fill_petal(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double dark_inside)
{
    // A radial gradient from a point just up and left of the centre out to `radius`: dark_inside
    // tints the middle, the base colour is at 0.55 and a brighter rim sits near 0.92.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - radius * 0.15, cy - radius * 0.2, 0, cx, cy, radius);
    add_stop(p, 0, shade(colour, dark_inside));
    add_stop(p, 0.55, colour);
    add_stop(p, 0.92, shade(colour, 1.22));
    add_stop(p, 1, shade(colour, 1.1));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_colour(cr, shade(colour, 0.62), 0.75);
    cairo_set_line_width(cr, std::max(0.5, radius * 0.025));
    cairo_stroke(cr);
}
}

void draw_rose(cairo_t* cr, double cx, double cy, double radius, Rgb colour, std::uint64_t seed, double openness)
{
    // Every random draw below comes from this one generator in a fixed order, so the seed fixes
    // the start angles, the jitter and the curls of the whole rose.
    Random random(seed);
    // A soft shade beneath the head.
    ellipse_path(cr, cx + radius * 0.06, cy + radius * 0.08, radius * 0.8, radius * 0.75);
    set_colour(cr, shade(colour, 0.45), 0.5);
    cairo_fill(cr);
    struct Ring {
        int petals;
        double inner, reach, width, dark;
    };
    // The outer ring comes first: six petals reaching the full radius, then five at 0.74 and five
    // at 0.5. Each ring is painted over the last, with darker insides toward the middle.
    const Ring rings[] = {
        {6, 0.2, 1.0, 0.62, 0.62},
        {5, 0.12, 0.74, 0.5, 0.55},
        {5, 0.06, 0.5, 0.38, 0.5},
    };
    for (const Ring& ring : rings) {
        double start = random.uniform(0, 2 * M_PI);
        for (int i = 0; i < ring.petals; ++i) {
            double a = start + 2 * M_PI * i / ring.petals + random.uniform(-0.2, 0.2);
            // openness scales the reach from 0.85 at 0 to 1.0 at 1, then jitter multiplies it by
            // 0.92..1.04. For example, radius 20 on the outer ring at openness 0.5 gives 20 x
            // 0.925 = 18.5 before jitter.
            double reach = radius * ring.reach * (0.85 + 0.15 * openness) * random.uniform(0.92, 1.04);
            petal_path(cr, cx, cy, a, radius * ring.inner, reach, radius * ring.width);
            // The gradient spans the ring's nominal reach, not the jittered one, so neighbouring
            // petals shade alike.
            fill_petal(cr, cx, cy, radius * ring.reach, colour, ring.dark);
            // The rolled lip of the petal catches the light.
            cairo_save(cr);
            petal_path(cr, cx, cy, a, radius * ring.inner, reach, radius * ring.width);
            // Clipping to the petal keeps its highlight arc inside it. The arc runs from 0.55 rad
            // before to 0.35 rad after the petal's axis, just inside its tip.
            cairo_clip(cr);
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, reach - radius * 0.07, a - 0.55, a + 0.35);
            set_colour(cr, shade(colour, 1.4), 0.75);
            cairo_set_line_width(cr, radius * 0.07);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
    // The tight centre: a cup with curled petal edges spiralling in.
    ellipse_path(cr, cx, cy, radius * 0.26, radius * 0.22);
    // Pale roses are warm, not grey, in the shade of their centre.
    const bool pale = colour.r + colour.g + colour.b > 2.4;
    // A channel sum above 2.4 counts as pale; white {1, 1, 1} sums to 3. A pale heart is mixed 45
    // % toward gold, while any other colour is darkened to 0.78.
    const Rgb heart = pale ? mix(colour, rgb8(196, 156, 70), 0.45) : shade(colour, 0.78);
    fill_ball(cr, cx, cy, radius * 0.3, cx - radius * 0.1, cy - radius * 0.12, heart, 1.08, 0.4);
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Three curl arcs, of 0.22, 0.16 and 0.10 of the radius, each sweep 1.2 pi from a random
    // start. Each is nudged slightly right and down, and all share one path.
    for (int i = 0; i < 3; ++i) {
        double r = radius * (0.22 - i * 0.06);
        double a0 = random.uniform(0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + radius * 0.02 * i, cy + radius * 0.01 * i, r, a0, a0 + M_PI * 1.2);
    }
    set_colour(cr, shade(colour, 0.45), 0.9);
    cairo_set_line_width(cr, std::max(0.7, radius * 0.065));
    // The curls are stroked dark with the path kept, then thinner in a pale tone over the same
    // curves.
    cairo_stroke_preserve(cr);
    cairo_translate(cr, -radius * 0.025, -radius * 0.03);
    set_colour(cr, shade(colour, 1.3), 0.9);
    cairo_set_line_width(cr, std::max(0.4, radius * 0.025));
    cairo_stroke(cr);
    // This cancels the translate above, so the call leaves the transformation as it found it.
    cairo_translate(cr, radius * 0.025, radius * 0.03);
}

void draw_rosebud(cairo_t* cr, double cx, double cy, double size, Rgb colour, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The bud's tip, at local (0, -size), then points along `angle`: angle 0 points it right.
    cairo_rotate(cr, angle + M_PI / 2); // draw pointing up
    // The bud: a teardrop with a wrapped petal.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -size);
    // A teardrop from the tip at -size down to a point at 0.25 size, about 0.6 size wide on each
    // side.
    cairo_curve_to(cr, size * 0.55, -size * 0.7, size * 0.6, -size * 0.05, 0, size * 0.25);
    cairo_curve_to(cr, -size * 0.6, -size * 0.05, -size * 0.55, -size * 0.7, 0, -size);
    cairo_close_path(cr);
    fill_linear(cr, -size * 0.5, 0, shade(colour, 1.25), size * 0.5, 0, shade(colour, 0.65));
    set_colour(cr, shade(colour, 0.55));
    cairo_set_line_width(cr, size * 0.04);
    cairo_stroke(cr);
    cairo_move_to(cr, -size * 0.05, -size * 0.95);
    cairo_curve_to(cr, size * 0.45, -size * 0.6, size * 0.3, -size * 0.1, -size * 0.1, size * 0.1);
    set_colour(cr, shade(colour, 0.6), 0.8);
    cairo_set_line_width(cr, size * 0.05);
    cairo_stroke(cr);
    // Sepals hugging the bud from below.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, size * 0.35);
        cairo_curve_to(cr, side * size * 0.5, size * 0.1, side * size * 0.5, -size * 0.4, side * size * 0.2, -size * 0.75);
        cairo_curve_to(cr, side * size * 0.25, -size * 0.3, side * size * 0.1, size * 0.05, 0, size * 0.2);
        cairo_close_path(cr);
        fill_linear(cr, -size * 0.5, 0, shade(palette::leaf, 1.2), size * 0.5, 0, shade(palette::leaf, 0.7));
        cairo_new_path(cr);
    }
    // A small calyx where the sepals meet, 0.32 size below the bud's centre.
    ellipse_path(cr, 0, size * 0.32, size * 0.2, size * 0.14);
    set_colour(cr, shade(palette::leaf, 0.8));
    cairo_fill(cr);
    cairo_restore(cr);
}

void draw_sunflower(cairo_t* cr, double cx, double cy, double radius, std::uint64_t seed)
{
    Random random(seed);
    const Rgb gold = rgb8(250, 196, 24);
    // Two layers of 21 petals. The second is turned by half a petal spacing (pi/21), reaches 0.92
    // as far, and is painted over the darker first layer in full gold.
    for (int layer = 0; layer < 2; ++layer) {
        int petals = 21;
        double offset = layer * M_PI / petals;
        for (int i = 0; i < petals; ++i) {
            double a = offset + 2 * M_PI * i / petals + random.uniform(-0.05, 0.05);
            double reach = radius * random.uniform(0.9, 1.0) * (layer ? 0.92 : 1);
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, a);
            cairo_new_path(cr);
            double w = radius * 0.15;
            cairo_move_to(cr, radius * 0.35, -w * 0.8);
            cairo_curve_to(cr, radius * 0.6, -w * 1.2, reach * 0.9, -w * 0.6, reach, 0);
            cairo_curve_to(cr, reach * 0.9, w * 0.6, radius * 0.6, w * 1.2, radius * 0.35, w * 0.8);
            cairo_close_path(cr);
            Rgb c = layer ? gold : shade(gold, 0.86);
            // Each petal is darker at its inner end, 0.35 radius from the centre, and brighter at
            // its tip.
            fill_linear(cr, radius * 0.35, 0, shade(c, 0.7), reach, 0, shade(c, 1.15));
            set_colour(cr, rgb8(176, 110, 10), 0.7);
            cairo_set_line_width(cr, std::max(0.5, radius * 0.02));
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
    // The seed disc with its spiral of seeds.
    double disc = radius * 0.44;
    ellipse_path(cr, cx, cy, disc, disc);
    fill_ball(cr, cx, cy, disc, cx - disc * 0.3, cy - disc * 0.35, rgb8(112, 62, 22), 1.5, 0.45);
    cairo_new_path(cr);
    // The golden angle, about 2.4 rad, between successive seeds gives the spiral.
    const double golden = M_PI * (3 - std::sqrt(5.0));
    // The seed count grows with the disc's area, clamped to 20..220. For example, radius 40 gives
    // a disc of 17.6, and 17.6² / 5 = 61.95 truncates to 61 seeds.
    int seeds = static_cast<int>(std::clamp(disc * disc / 5, 20.0, 220.0));
    for (int i = 0; i < seeds; ++i) {
        // The square root spaces the seeds evenly by area. The outermost seed stays within 0.92 of
        // the disc's radius.
        double r = disc * 0.92 * std::sqrt((i + 0.5) / seeds), a = i * golden;
        ellipse_path(cr, cx + r * std::cos(a), cy + r * std::sin(a), disc * 0.045 + 0.25, disc * 0.045 + 0.25);
    }
    set_colour(cr, rgb8(48, 26, 8), 0.55);
    cairo_fill(cr);
}

void draw_foliage(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, std::uint64_t seed,
    double leaf_size, int leaves)
{
    Random random(seed);
    // A shaded ellipse a little smaller than the clump shows through the gaps between leaves.
    ellipse_path(cr, cx, cy, rx * 0.94, ry * 0.94);
    fill_ball(cr, cx, cy, std::max(rx, ry), cx - rx * 0.4, cy - ry * 0.45, shade(colour, 0.8), 1.2, 0.62);
    cairo_new_path(cr);
    struct Leaf {
        double x, y, angle, tone;
    };
    std::vector<Leaf> all;
    for (int i = 0; i < leaves; ++i) {
        // Taking the square root of a uniform value spreads the leaves evenly over the ellipse's
        // area instead of crowding them at the centre.
        double a = random.uniform(0, 2 * M_PI), r = std::sqrt(random.uniform(0, 1));
        double x = cx + std::cos(a) * r * rx, y = cy + std::sin(a) * r * ry;
        // Lit from the upper left: leaves there are paler, those at the lower right in shade.
        double light = -((x - cx) / rx * 0.5 + (y - cy) / ry * 0.7);
        // light is 0.5 at the left edge (x = cx - rx, y = cy) and -0.7 at the bottom (y = cy +
        // ry), so those leaves get tones of about 1.1 and 0.74 before the ±0.12 jitter.
        double tone = 0.95 + 0.3 * light + random.uniform(-0.12, 0.12);
        all.push_back({x, y, random.uniform(0, 2 * M_PI), tone});
    }
    // Darkest leaves are painted first, so the palest end up on top.
    std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.tone < b.tone; });
    for (const Leaf& l : all) {
        // Lengths are drawn after sorting, still from the same generator in a fixed order, so the
        // output stays repeatable.
        double length = leaf_size * random.uniform(0.8, 1.2);
        cairo_save(cr);
        cairo_translate(cr, l.x, l.y);
        cairo_rotate(cr, l.angle);
        cairo_new_path(cr);
        cairo_move_to(cr, -length / 2, 0);
        cairo_curve_to(cr, -length * 0.2, -length * 0.32, length * 0.2, -length * 0.3, length / 2, 0);
        cairo_curve_to(cr, length * 0.2, length * 0.3, -length * 0.2, length * 0.32, -length / 2, 0);
        // The tone is floored at 0.3, so no leaf is shaded below 0.3 of the colour.
        Rgb c = shade(colour, std::max(0.3, l.tone));
        fill_linear(cr, 0, -length * 0.3, shade(c, 1.15), 0, length * 0.3, shade(c, 0.8));
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

}
