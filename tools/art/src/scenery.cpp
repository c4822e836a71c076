// Scenery that stands in the garden: the tall tree, the band of clouds, the shrub in front of the
// balloon lanes and the two progress bushes. Each is drawn in the shape the game shows it at.
#include "pictures.h"

#include "noise.h"
#include "plants.h"
#include "shading.h"

#include <cmath>
#include <vector>

namespace art {

namespace {

struct Blob {
    double x, y, rx, ry;
};

void bark(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1, std::uint64_t seed)
{
    Random random(seed);
    cairo_new_path(cr);
    cairo_move_to(cr, x0 - w0 / 2, y0);
    cairo_curve_to(cr, x0 - w0 * 0.35, (y0 + y1) / 2, x1 - w1 * 0.6, (y0 + y1) / 2, x1 - w1 / 2, y1);
    cairo_line_to(cr, x1 + w1 / 2, y1);
    cairo_curve_to(cr, x1 + w1 * 0.6, (y0 + y1) / 2, x0 + w0 * 0.35, (y0 + y1) / 2, x0 + w0 / 2, y0);
    cairo_close_path(cr);
    fill_linear(cr, x0 - w0 / 2, 0, rgb8(150, 112, 76), x0 + w0 / 2, 0, rgb8(64, 42, 26));
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 14; ++i) {
        double t = random.uniform(-0.45, 0.45);
        cairo_move_to(cr, x0 + t * w0, y0);
        cairo_curve_to(cr, x0 + t * w0 + random.uniform(-3, 3), (y0 + y1) / 2, x1 + t * w1, (y0 + y1) / 2, x1 + t * w1, y1);
    }
    set_colour(cr, rgb8(50, 32, 20), 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A cloud: a union of round puffs, white above and shaded blue-grey beneath.
void cloud(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom, std::uint64_t seed)
{
    Random random(seed);
    std::vector<Blob> puffs;
    int n = std::max(4, static_cast<int>(w / (h * 0.45)));
    for (int i = 0; i < n; ++i) {
        double t = (i + 0.5) / n;
        double bump = std::sin(t * M_PI);
        double r = h * (0.25 + 0.3 * bump) * random.uniform(0.85, 1.15);
        puffs.push_back({x + w * (0.08 + 0.84 * t), y + h - r * 0.9 - h * 0.05, r, r});
    }
    puffs.push_back({x + w / 2, y + h * 0.72, w * 0.45, h * 0.28});
    cairo_new_path(cr);
    for (auto& p : puffs)
        ellipse_path(cr, p.x, p.y, p.rx, p.ry);
    fill_linear(cr, 0, y, top, 0, y + h, bottom);
    cairo_new_path(cr);
    // Soft bright caps on the upper puffs.
    for (auto& p : puffs) {
        cairo_pattern_t* g = cairo_pattern_create_radial(p.x - p.rx * 0.2, p.y - p.ry * 0.35, 0, p.x, p.y, p.rx);
        add_stop(g, 0, {1, 1, 1}, 0.8);
        add_stop(g, 1, {1, 1, 1}, 0);
        ellipse_path(cr, p.x, p.y, p.rx * 0.95, p.ry * 0.95);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

}

void draw_tree(const Canvas& canvas)
{
    const double W = 243, H = 570; // as shown
    canvas.use_design_space(W, H);
    cairo_t* cr = canvas.cr();
    // Trunk and the branches that disappear into the crown.
    bark(cr, 124, 570, 118, 250, 44, 22, 61);
    bark(cr, 120, 380, 60, 240, 18, 8, 62);
    bark(cr, 121, 360, 190, 230, 16, 8, 63);
    // Roots spreading into the grass.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 124 + side * 12, 540);
        cairo_curve_to(cr, 124 + side * 20, 560, 124 + side * 30, 566, 124 + side * 42, 570);
        cairo_line_to(cr, 124 + side * 8, 570);
        cairo_close_path(cr);
        set_colour(cr, side < 0 ? rgb8(130, 96, 64) : rgb8(70, 46, 28));
        cairo_fill(cr);
    }
    const Blob crown[] = {
        {121, 215, 112, 150}, {62, 280, 58, 62}, {185, 282, 56, 60}, {120, 340, 80, 50},
        {66, 150, 62, 72}, {176, 142, 64, 74}, {120, 78, 76, 70}, {78, 60, 46, 48}, {168, 64, 50, 50},
        {122, 200, 70, 70},
    };
    int seed = 70;
    for (const Blob& b : crown)
        draw_foliage(cr, b.x, b.y, b.rx, b.ry, rgb8(70, 140, 50), seed++, 13, static_cast<int>(b.rx * b.ry / 22));
    // A tuft of grass at the foot.
    Random random(80);
    for (int i = 0; i < 40; ++i) {
        double x = random.uniform(70, 180);
        cairo_move_to(cr, x, 570);
        cairo_line_to(cr, x + random.uniform(-5, 5), 570 - random.uniform(6, 16));
    }
    set_colour(cr, rgb8(70, 130, 46));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    add_texture(canvas, 81, 4, 0.1);
}

void draw_clouds(const Canvas& canvas)
{
    const double W = 615, H = 129;
    canvas.use_design_space(W, H);
    cairo_t* cr = canvas.cr();
    const Rgb blue_top = rgb8(206, 224, 248), blue_bottom = rgb8(134, 168, 222);
    const Rgb white = rgb8(255, 255, 255), white_bottom = rgb8(196, 210, 232);
    cloud(cr, 10, 30, 190, 80, blue_top, blue_bottom, 1);
    cloud(cr, 250, 20, 150, 70, blue_top, blue_bottom, 2);
    cloud(cr, 470, 40, 140, 70, blue_top, blue_bottom, 3);
    cloud(cr, 60, 10, 220, 110, white, white_bottom, 4);
    cloud(cr, 330, 8, 280, 112, white, white_bottom, 5);
    add_texture(canvas, 91, 12, 0.025);
}

void draw_shrub(const Canvas& canvas)
{
    const double W = 246, H = 191; // as shown
    canvas.use_design_space(W, H);
    cairo_t* cr = canvas.cr();
    const Blob masses[] = {
        {123, 130, 122, 64}, {60, 105, 58, 60}, {185, 100, 60, 66}, {123, 75, 70, 62}, {95, 55, 44, 42}, {158, 50, 46, 44},
    };
    int seed = 200;
    for (const Blob& b : masses)
        draw_foliage(cr, b.x, b.y, b.rx, b.ry, rgb8(44, 118, 40), seed++, 9, static_cast<int>(b.rx * b.ry / 9));
    add_texture(canvas, 210, 2, 0.12);
}

void draw_bush(const Canvas& canvas, Bush bush)
{
    const bool cream = bush == Bush::cream;
    const double W = cream ? 80 : 60, H = cream ? 95 : 65; // about as shown
    canvas.use_design_space(W, H);
    cairo_t* cr = canvas.cr();
    Random random(cream ? 400 : 410);
    draw_foliage(cr, W / 2, H * 0.58, W * 0.48, H * 0.41, rgb8(50, 120, 44), cream ? 401 : 411, W * 0.12, 320);
    const int roses = cream ? 11 : 15;
    for (int i = 0; i < roses; ++i) {
        // Spread evenly over the bush: a sunflower-seed spiral with a little jitter.
        double a = i * 2.39996 + random.uniform(-0.3, 0.3), r = std::sqrt((i + 0.5) / roses) * 0.95;
        double x = W / 2 + std::cos(a) * r * W * 0.38, y = H * 0.55 + std::sin(a) * r * H * 0.32;
        Rgb colour = cream ? (i % 2 ? rgb8(252, 240, 204) : rgb8(250, 190, 150)) : (i % 3 ? rgb8(214, 20, 34) : rgb8(180, 10, 28));
        draw_rose(cr, x, y, W * (cream ? 0.11 : 0.1) * random.uniform(0.85, 1.1), colour, 420 + i, 0.8);
    }
    add_texture(canvas, cream ? 430 : 431, 2, 0.06);
}

}
