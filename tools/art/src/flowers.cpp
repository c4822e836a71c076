// The fifteen flower kinds. Kinds 0 to 11 are painted with full shading and texture; 12 to 14 are
// flat drawings with dark outlines. The flower bed shows them squeezed into 40 x 60 pixel slots,
// so each is drawn in a space halfway between its file's shape and that slot's shape, and each
// kind keeps its own colour and outline.
#include "pictures.h"

#include "noise.h"
#include "plants.h"
#include "shading.h"

#include <cmath>

namespace art {

namespace {

// Short name for the base leaf green. Each leaf below is shaded a little differently from it, so
// overlapping leaves stay apart.
constexpr Rgb leaf = palette::leaf;

// The head's centre sits at 30% of the design height. Its radius is the smaller of 47% of the
// width and 30% of the height, so the head fits whichever way the design space leans. Both leaves
// are drawn before the head so the head covers where they meet the stem.
void sunflower_on_stem(cairo_t* cr, double W, double H)
{
    draw_stem(cr, W * 0.5, H * 0.4, W * 0.52, H * 0.6, W * 0.46, H * 0.8, W * 0.5, H, W * 0.09);
    draw_leaf(cr, W * 0.49, H * 0.74, W * 0.42, W * 0.3, -2.7, leaf);
    draw_leaf(cr, W * 0.5, H * 0.64, W * 0.44, W * 0.3, -0.4, shade(leaf, 0.9));
    draw_sunflower(cr, W * 0.5, H * 0.3, std::min(W * 0.47, H * 0.3), 10);
}

// The stem runs from the bud at 20% of the height down to the bottom edge. Three rose leaves
// alternate sides by angle, each a slightly different shade, and the bud is drawn last so it sits
// over the stem's top.
void rosebud_on_stem(cairo_t* cr, double W, double H)
{
    draw_stem(cr, W * 0.55, H * 0.2, W * 0.45, H * 0.45, W * 0.6, H * 0.7, W * 0.48, H, W * 0.06);
    draw_rose_leaf(cr, W * 0.52, H * 0.42, W * 0.45, -2.6, leaf, 5);
    draw_rose_leaf(cr, W * 0.55, H * 0.62, W * 0.45, -0.4, shade(leaf, 0.9), 5);
    draw_rose_leaf(cr, W * 0.52, H * 0.8, W * 0.4, -2.8, shade(leaf, 0.95), 3);
    draw_rosebud(cr, W * 0.55, H * 0.19, H * 0.17, rgb8(244, 110, 160), -M_PI / 2);
}

// A rose filling the canvas, with radius 48% of the smaller side, or 36% when five leaves ring it
// so that the leaf tips, half the smaller side out, show past the petals. Leaf angles start half a
// step off straight up, so the first is at -π/2 + π/5. They alternate between the dark leaf green
// and a version mixed 20% towards white, with the even ones lighter.
void rose_head(cairo_t* cr, double W, double H, Rgb colour, std::uint64_t seed, bool leaves_behind)
{
    double r = std::min(W, H) * 0.48;
    if (leaves_behind) {
        r = std::min(W, H) * 0.36;
        for (int i = 0; i < 5; ++i) {
            double a = -M_PI / 2 + 2 * M_PI * (i + 0.5) / 5;
            draw_leaf(cr, W / 2, H / 2, std::min(W, H) * 0.5, std::min(W, H) * 0.28, a, i % 2 ? palette::leaf_dark : shade(palette::leaf_dark, 1.2));
        }
    }
    draw_rose(cr, W / 2, H / 2, r, colour, seed, 0.9);
}

// Like the sunflower on its stem, the head's radius is the smaller of a share of the width and of
// the height. Here that is 42% of the width or 25% of the height, centred at 27% down.
void rose_on_stem(cairo_t* cr, double W, double H, Rgb colour, std::uint64_t seed)
{
    draw_stem(cr, W * 0.5, H * 0.3, W * 0.55, H * 0.55, W * 0.45, H * 0.75, W * 0.5, H, W * 0.08);
    draw_rose_leaf(cr, W * 0.5, H * 0.62, W * 0.5, -2.5, leaf, 3);
    draw_rose_leaf(cr, W * 0.52, H * 0.5, W * 0.48, -0.5, shade(leaf, 0.9), 3);
    draw_rose(cr, W * 0.5, H * 0.27, std::min(W * 0.42, H * 0.25), colour, seed, 0.7);
}

// The stem runs across rather than down, so its width is taken from H instead of W. The rose sits
// at its left end, over the leaves drawn before it.
void rose_on_sprig(cairo_t* cr, double W, double H)
{
    draw_stem(cr, W * 0.3, H * 0.5, W * 0.5, H * 0.55, W * 0.7, H * 0.6, W * 0.98, H * 0.55, H * 0.06);
    draw_rose_leaf(cr, W * 0.55, H * 0.56, W * 0.45, -0.6, leaf, 5);
    draw_rose_leaf(cr, W * 0.7, H * 0.6, W * 0.4, 0.5, shade(leaf, 0.85), 5);
    draw_leaf(cr, W * 0.3, H * 0.55, W * 0.28, H * 0.18, 2.2, shade(leaf, 0.9));
    draw_rose(cr, W * 0.34, H * 0.46, std::min(W * 0.32, H * 0.4), rgb8(250, 138, 108), 46, 0.85);
}

// The leaves are sized from W in both directions, so they keep their shape however tall the design
// space is.
void white_rose_on_stem(cairo_t* cr, double W, double H)
{
    draw_stem(cr, W * 0.5, H * 0.4, W * 0.45, H * 0.6, W * 0.55, H * 0.8, W * 0.5, H, W * 0.07);
    draw_leaf(cr, W * 0.5, H * 0.7, W * 0.36, W * 0.2, -0.5, leaf);
    draw_leaf(cr, W * 0.49, H * 0.82, W * 0.32, W * 0.18, -2.7, shade(leaf, 0.9));
    draw_rose(cr, W * 0.5, H * 0.33, std::min(W * 0.4, H * 0.3), rgb8(240, 240, 236), 77, 0.8);
}

// The stem is given an explicit brownish green in place of its usual colour. The thorns sit along
// the straight line from (0.02 W, 0.98 H) to (0.62 W, 0.42 H), which roughly follows the curve. At
// t = 0.2 a thorn lands at x = 0.14 W, lifted 0.03 W above the line and pointing at -0.6. The
// lower-side thorns are pushed 0.02 W right and down and point at 2.4.
void rose_on_thorny_branch(cairo_t* cr, double W, double H)
{
    draw_stem(cr, W * 0.02, H * 0.98, W * 0.3, H * 0.75, W * 0.45, H * 0.6, W * 0.62, H * 0.42, W * 0.07, rgb8(96, 118, 50));
    for (double t : {0.2, 0.38, 0.55})
        draw_thorn(cr, W * (0.02 + 0.6 * t), H * (0.98 - 0.56 * t) - W * 0.03, -0.6, W * 0.06);
    for (double t : {0.3, 0.48})
        draw_thorn(cr, W * (0.02 + 0.6 * t) + W * 0.02, H * (0.98 - 0.56 * t) + W * 0.02, 2.4, W * 0.06);
    draw_rose_leaf(cr, W * 0.2, H * 0.85, W * 0.45, -2.2, leaf, 5);
    draw_rose_leaf(cr, W * 0.35, H * 0.72, W * 0.5, 0.3, shade(leaf, 0.85), 5);
    draw_rose(cr, W * 0.62, H * 0.4, std::min(W, H) * 0.34, rgb8(248, 176, 196), 88, 0.8);
}

// Three leaves share one base point and are fanned at 0.15π, 0.5π and 0.85π, each darker than the
// base green. The rose is drawn last, over them.
void deep_red_rose_with_leaves(cairo_t* cr, double W, double H)
{
    draw_rose_leaf(cr, W * 0.5, H * 0.55, W * 0.55, M_PI * 0.85, shade(leaf, 0.8), 5);
    draw_rose_leaf(cr, W * 0.5, H * 0.55, W * 0.55, M_PI * 0.15, shade(leaf, 0.9), 5);
    draw_rose_leaf(cr, W * 0.5, H * 0.55, W * 0.45, M_PI * 0.5, shade(leaf, 0.7), 3);
    draw_rose(cr, W * 0.5, H * 0.42, std::min(W, H) * 0.36, rgb8(140, 8, 28), 110, 0.9);
}

// Five petals are each built in a rotated frame with the petal's base at the origin and its tip
// along +x. Each is filled with a base-to-tip gradient, outlined, and given veins. The save and
// restore around every petal keep one petal's rotation from adding to the next.
void lilac_flower(cairo_t* cr, double W, double H)
{
    draw_leaf(cr, W * 0.5, H * 0.62, W * 0.5, H * 0.26, 2.7, leaf);
    draw_leaf(cr, W * 0.5, H * 0.62, W * 0.5, H * 0.26, 0.45, shade(leaf, 0.85));
    draw_leaf(cr, W * 0.5, H * 0.62, W * 0.4, H * 0.22, 1.6, shade(leaf, 0.75));
    const Rgb lilac = rgb8(186, 142, 232);
    double cx = W * 0.5, cy = H * 0.42, r = std::min(W, H) * 0.42;
    for (int i = 0; i < 5; ++i) {
        double a = -M_PI / 2 + 2 * M_PI * i / 5;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        // Starts an empty path so nothing left on the context joins the petal outline.
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, r * 0.3, -r * 0.5, r * 1.05, -r * 0.55, r, -r * 0.05);
        cairo_curve_to(cr, r * 0.96, r * 0.02, r * 0.9, r * 0.05, r * 0.95, r * 0.1);
        cairo_curve_to(cr, r * 1.0, r * 0.5, r * 0.3, r * 0.5, 0, 0);
        cairo_close_path(cr);
        fill_linear(cr, 0, 0, shade(lilac, 0.75), r, 0, shade(lilac, 1.2));
        set_colour(cr, shade(lilac, 0.55));
        cairo_set_line_width(cr, std::max(0.6, r * 0.03));
        cairo_stroke(cr);
        // Three veins fan from a fifth of the way out to three quarters of the radius, ending at
        // -0.15 r, 0 and +0.15 r across the petal. All three are stroked together.
        for (double v : {-0.15, 0.0, 0.15}) {
            cairo_move_to(cr, r * 0.2, 0);
            cairo_line_to(cr, r * 0.75, r * v);
        }
        set_colour(cr, shade(lilac, 0.7), 0.6);
        cairo_set_line_width(cr, std::max(0.4, r * 0.02));
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // The yellow centre is a ball of radius 0.22 r, lit from a point offset up and to the left of
    // the centre.
    ellipse_path(cr, cx, cy, r * 0.22, r * 0.22);
    fill_ball(cr, cx, cy, r * 0.22, cx - r * 0.07, cy - r * 0.07, rgb8(250, 206, 30), 1.4, 0.6);
    // Leaves the context with no current path for whoever draws next.
    cairo_new_path(cr);
}

// Flat drawings: solid fills and dark outlines.
void outline(cairo_t* cr, double width)
{
    // Every flat drawing shares this near-black outline colour. Round joins keep the corners of
    // the thick strokes from spiking, and the stroke consumes the path.
    set_colour(cr, rgb8(40, 20, 30));
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// cairo_fill_preserve keeps the path, so the same shape is then outlined. Filling first puts the
// outline on top, covering the fill's edge.
void flat_fill(cairo_t* cr, Rgb c, double line)
{
    set_colour(cr, c);
    cairo_fill_preserve(cr);
    outline(cr, line);
}

void hibiscus(cairo_t* cr, double W, double H)
{
    const double cx = W * 0.5, cy = H * 0.45, r = std::min(W, H) * 0.46, line = W * 0.025;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + r * 0.2);
    cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.7, cx - r * 0.4, H * 0.85, cx - W * 0.05, H * 0.99);
    cairo_line_to(cr, cx + W * 0.05, H * 0.99);
    cairo_curve_to(cr, cx, H * 0.85, cx + r * 0.1, cy + r * 0.7, cx + r * 0.1, cy + r * 0.2);
    flat_fill(cr, rgb8(70, 150, 50), line);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - W * 0.02, H * 0.88);
        cairo_curve_to(cr, cx + side * W * 0.2, H * 0.72, cx + side * W * 0.45, H * 0.8, cx + side * W * 0.48, H * 0.92);
        cairo_curve_to(cr, cx + side * W * 0.3, H * 0.98, cx + side * W * 0.1, H * 0.95, cx - W * 0.02, H * 0.88);
        flat_fill(cr, rgb8(90, 170, 60), line);
    }
    for (int i = 0; i < 5; ++i) {
        double a = -M_PI / 2 + 2 * M_PI * i / 5 + 0.3;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, r * 0.2, -r * 0.7, r * 1.05, -r * 0.6, r, -r * 0.1);
        cairo_curve_to(cr, r * 1.08, r * 0.1, r * 0.95, r * 0.3, r * 0.98, r * 0.45);
        cairo_curve_to(cr, r * 0.7, r * 0.55, r * 0.2, r * 0.45, 0, 0);
        cairo_close_path(cr);
        // The rotation is undone before filling. The path keeps the rotated shape it was built
        // with, but the outline is stroked with the unrotated matrix, so every petal gets the same
        // line width.
        cairo_restore(cr);
        flat_fill(cr, rgb8(226, 20, 150), line);
    }
    // The dark heart with rays, and the long stamen with pollen.
    cairo_new_path(cr);
    // Ten points alternate between radius 0.34 r and 0.18 r, π/5 apart, giving five rays. The
    // first cairo_line_to, with no current point, acts as a move_to.
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + M_PI * i / 5 + 0.3;
        double rr = i % 2 ? r * 0.18 : r * 0.34;
        cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    set_colour(cr, rgb8(140, 0, 60));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + r * 0.2, cy - r * 0.3, cx + r * 0.4, cy - r * 0.55, cx + r * 0.45, cy - r * 0.75);
    set_colour(cr, rgb8(250, 210, 230));
    cairo_set_line_width(cr, W * 0.04);
    // The wide pale stroke is kept as a path, so a thinner dark line (0.6 of the outline width) is
    // drawn along its middle.
    cairo_stroke_preserve(cr);
    outline(cr, line * 0.6);
    for (int i = 0; i < 5; ++i) {
        // Five pollen dots sit on a circle of radius 0.1 r around a point near the stamen's tip,
        // at angles 0.5 rad apart.
        double a = -M_PI / 2 + 0.5 + i * 0.5;
        ellipse_path(cr, cx + r * 0.45 + std::cos(a - 1.2) * r * 0.1, cy - r * 0.78 + std::sin(a - 1.2) * r * 0.1, W * 0.025, W * 0.025);
        flat_fill(cr, rgb8(252, 216, 20), line * 0.5);
    }
}

// Two rings of 16 petals are drawn. The second is turned half a step (π/16), is shorter (tip at
// 0.9 r instead of r) and is a lighter yellow, so its petals show between the first ring's. A
// ringed brown disc and a darker inner disc cover the petal bases.
void flat_sunflower_head(cairo_t* cr, double W, double H)
{
    const double cx = W / 2, cy = H / 2, r = std::min(W, H) * 0.48, line = W * 0.012;
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < 16; ++i) {
            double a = (i + layer * 0.5) * 2 * M_PI / 16;
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, a);
            cairo_new_path(cr);
            cairo_move_to(cr, r * 0.4, -r * 0.12);
            cairo_curve_to(cr, r * 0.65, -r * 0.2, r * (layer ? 0.88 : 0.95), -r * 0.05, r * (layer ? 0.9 : 1.0), 0);
            cairo_curve_to(cr, r * (layer ? 0.88 : 0.95), r * 0.05, r * 0.65, r * 0.2, r * 0.4, r * 0.12);
            cairo_close_path(cr);
            cairo_restore(cr);
            flat_fill(cr, layer ? rgb8(255, 214, 0) : rgb8(246, 170, 0), line);
        }
    ellipse_path(cr, cx, cy, r * 0.46, r * 0.46);
    flat_fill(cr, rgb8(110, 60, 20), line * 1.3);
    ellipse_path(cr, cx, cy, r * 0.33, r * 0.33);
    set_colour(cr, rgb8(78, 40, 12));
    cairo_fill(cr);
    // The seed grid keeps offsets with x² + y² ≤ 10, a rough disc of 37 dots. Odd rows are nudged
    // sideways, and because `%` keeps the sign, row -1 shifts by -0.05 r and row 1 by +0.05 r.
    for (int y = -3; y <= 3; ++y)
        for (int x = -3; x <= 3; ++x)
            if (x * x + y * y <= 10) {
                ellipse_path(cr, cx + x * r * 0.11 + (y % 2) * r * 0.05, cy + y * r * 0.11, r * 0.025, r * 0.025);
                set_colour(cr, rgb8(200, 140, 40));
                cairo_fill(cr);
            }
}

// The stem is stroked twice along the same path: first dark at the green width plus two outline
// widths, then green at its own width. This leaves a dark edge one outline width wide on each
// side.
void flat_rose(cairo_t* cr, double W, double H)
{
    const double line = W * 0.014, cx = W * 0.5, cy = H * 0.3, r = std::min(W, H) * 0.27;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + r * 0.6);
    cairo_curve_to(cr, cx + W * 0.05, H * 0.6, cx - W * 0.05, H * 0.8, cx, H * 0.99);
    set_colour(cr, rgb8(40, 20, 30));
    cairo_set_line_width(cr, W * 0.05 + line * 2);
    cairo_stroke_preserve(cr);
    set_colour(cr, rgb8(60, 150, 50));
    cairo_set_line_width(cr, W * 0.05);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + W * 0.01, H * 0.7);
    cairo_curve_to(cr, cx + W * 0.15, H * 0.55, cx + W * 0.4, H * 0.55, cx + W * 0.45, H * 0.6);
    cairo_curve_to(cr, cx + W * 0.35, H * 0.75, cx + W * 0.15, H * 0.78, cx + W * 0.01, H * 0.7);
    flat_fill(cr, rgb8(80, 170, 60), line);
    // The leaf's midrib is a separate dark line, drawn after the leaf's own outline.
    cairo_move_to(cr, cx + W * 0.03, H * 0.69);
    cairo_line_to(cr, cx + W * 0.38, H * 0.61);
    outline(cr, line * 0.7);
    // The cup of the rose: outer petals, then the front petal, then the rolled centre.
    const Rgb red = rgb8(226, 24, 36), dark = rgb8(168, 10, 24);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, cy - r * 0.4);
    cairo_curve_to(cr, cx - r * 1.15, cy + r * 0.6, cx - r * 0.4, cy + r * 0.95, cx, cy + r * 0.95);
    cairo_curve_to(cr, cx + r * 0.4, cy + r * 0.95, cx + r * 1.15, cy + r * 0.6, cx + r, cy - r * 0.4);
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 0.9, cx - r * 0.6, cy - r * 0.9, cx - r, cy - r * 0.4);
    flat_fill(cr, dark, line);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.7, cy - r * 0.5);
    cairo_curve_to(cr, cx - r * 0.4, cy - r * 1.1, cx + r * 0.4, cy - r * 1.1, cx + r * 0.7, cy - r * 0.5);
    cairo_curve_to(cr, cx + r * 0.3, cy - r * 0.2, cx - r * 0.3, cy - r * 0.2, cx - r * 0.7, cy - r * 0.5);
    flat_fill(cr, red, line);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.95, cy - r * 0.15);
    cairo_curve_to(cr, cx - r * 0.5, cy + r * 0.2, cx + r * 0.5, cy + r * 0.2, cx + r * 0.95, cy - r * 0.15);
    cairo_curve_to(cr, cx + r * 0.8, cy + r * 0.8, cx - r * 0.8, cy + r * 0.8, cx - r * 0.95, cy - r * 0.15);
    flat_fill(cr, red, line);
    cairo_new_path(cr);
    // Each curl arc is stroked before the next is added. Since stroking clears the path and leaves
    // no current point, cairo adds no joining line between the two arcs.
    cairo_arc(cr, cx, cy - r * 0.45, r * 0.28, 0.2, M_PI * 1.6);
    outline(cr, line);
    cairo_arc(cr, cx + r * 0.05, cy - r * 0.45, r * 0.12, M_PI, M_PI * 2.4);
    outline(cr, line);
}

}

// Any kind not listed below, from 14 up or negative, draws the flat rose. Only kinds below 12 get
// the painted grain, seeded per kind.
void draw_flower(const Canvas& canvas, int kind)
{
    // Halfway, by geometric mean, between the file's shape and the 40 x 60 slot.
    const double W = canvas.width();
    // For a 60 × 60 file, sqrt(1 × 2/3) ≈ 0.816, so H ≈ 73.5. For a 40 × 60 file, sqrt(2/3 × 2/3)
    // = 2/3, so H = 60, the file's own shape.
    const double aspect = std::sqrt(canvas.width() / double(canvas.height()) * (40.0 / 60.0));
    const double H = W / aspect;
    canvas.use_design_space(W, H);
    cairo_t* cr = canvas.cr();
    switch (kind) {
    case 0: sunflower_on_stem(cr, W, H); break;
    case 1: rosebud_on_stem(cr, W, H); break;
    case 2: rose_head(cr, W, H, rgb8(250, 242, 196), 22, false); break;
    case 3: rose_head(cr, W, H, rgb8(252, 212, 30), 33, true); break;
    case 4: rose_on_stem(cr, W, H, rgb8(226, 22, 30), 44); break;
    case 5: rose_head(cr, W, H, rgb8(248, 124, 24), 55, false); break;
    case 6: rose_on_sprig(cr, W, H); break;
    case 7: white_rose_on_stem(cr, W, H); break;
    case 8: rose_on_thorny_branch(cr, W, H); break;
    case 9: rose_head(cr, W, H, rgb8(236, 58, 140), 99, false); break;
    case 10: deep_red_rose_with_leaves(cr, W, H); break;
    case 11: lilac_flower(cr, W, H); break;
    case 12: hibiscus(cr, W, H); break;
    case 13: flat_sunflower_head(cr, W, H); break;
    default: flat_rose(cr, W, H); break;
    }
    if (kind < 12)
        add_texture(canvas, 900 + kind, 3, 0.08);
    check(cr, "drawing a flower");
}

}
