// Scenery that stands in the garden: the tall tree, the band of clouds, the shrub in front of the
// balloon lanes and the two progress bushes. Each is drawn in the shape the game shows it at.
#include "pictures.h"

#include "noise.h"
#include "plants.h"
#include "shading.h"

#include <algorithm>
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
        double cy = y + h - r * 0.9 - h * 0.05;
        // Round tops: a puff that would rise above the picture is made smaller, its bottom kept.
        if (cy - r < 3) {
            double bottom = cy + r;
            r = (bottom - 3) / 2;
            cy = bottom - r;
        }
        puffs.push_back({x + w * (0.08 + 0.84 * t), cy, r, r});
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

// The garden as the game shows it behind the tree and the clouds: their soft edges fade into it.
const Canvas& garden_behind()
{
    static const Canvas garden = [] {
        Canvas c(1019, 753);
        draw_garden(c);
        return c;
    }();
    return garden;
}

Rgb garden_at(double x, double y)
{
    const Canvas& g = garden_behind();
    int ix = std::clamp(static_cast<int>(x), 0, g.width() - 1), iy = std::clamp(static_cast<int>(y), 0, g.height() - 1);
    std::uint32_t p = g.pixels()[iy * g.stride_pixels() + ix];
    return rgb8((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

double smoothstep(double e0, double e1, double v)
{
    double t = std::clamp((v - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

std::uint32_t opaque_pixel(Rgb c)
{
    auto c8 = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v * 255), 0L, 255L)); };
    return 0xFF000000u | (c8(c.r) << 16) | (c8(c.g) << 8) | c8(c.b);
}

Rgb straight(std::uint32_t p)
{
    double a = (p >> 24) / 255.0;
    if (a <= 0)
        return {};
    return {((p >> 16) & 0xFF) / 255.0 / a, ((p >> 8) & 0xFF) / 255.0 / a, (p & 0xFF) / 255.0 / a};
}

// The tree's crown: one round leafy mass lit from the upper left as a whole, its outline gently
// scalloped, with shaded hollows between the sprays of leaves for depth.
struct Crown {
    double cx, cy, rx, ry;
    std::vector<Blob> rim;

    bool inside(double x, double y) const
    {
        double dx = (x - cx) / rx, dy = (y - cy) / ry;
        if (dx * dx + dy * dy <= 1)
            return true;
        for (const Blob& b : rim) {
            double ex = (x - b.x) / b.rx, ey = (y - b.y) / b.ry;
            if (ex * ex + ey * ey <= 1)
                return true;
        }
        return false;
    }
    void path(cairo_t* cr) const
    {
        cairo_new_path(cr);
        ellipse_path(cr, cx, cy, rx, ry);
        for (const Blob& b : rim)
            ellipse_path(cr, b.x, b.y, b.rx, b.ry);
    }
};

void draw_crown(const Canvas& canvas, const Crown& crown, Rgb colour, std::uint64_t seed)
{
    cairo_t* cr = canvas.cr();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The shaded body under the leaves: pale at the upper left, deep green inside and beneath.
    crown.path(cr);
    cairo_pattern_t* body = cairo_pattern_create_radial(crown.cx - crown.rx * 0.45, crown.cy - crown.ry * 0.5, 0,
        crown.cx - crown.rx * 0.2, crown.cy - crown.ry * 0.2, crown.ry * 1.35);
    add_stop(body, 0, shade(colour, 1.05));
    add_stop(body, 0.45, shade(colour, 0.72));
    add_stop(body, 1, shade(colour, 0.36));
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);

    Random random(seed);
    Noise sprays(static_cast<std::uint32_t>(seed) + 1);
    struct Leaf {
        double x, y, angle, tone, size;
    };
    std::vector<Leaf> leaves;
    const double lx = -0.5, ly = -0.58, lz = 0.64; // towards the light
    const int wanted = static_cast<int>(M_PI * crown.rx * crown.ry / 15);
    while (static_cast<int>(leaves.size()) < wanted) {
        double x = random.uniform(crown.cx - crown.rx * 1.4, crown.cx + crown.rx * 1.4);
        double y = random.uniform(crown.cy - crown.ry * 1.25, crown.cy + crown.ry * 1.25);
        if (!crown.inside(x, y))
            continue;
        // The crown as a ball: the leaves facing the light are bright, those turned away dark.
        double nx = (x - crown.cx) / (crown.rx * 1.15), ny = (y - crown.cy) / (crown.ry * 1.12);
        double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
        double lambert = std::max(0.0, nx * lx + ny * ly + nz * lz);
        // Sprays of leaves: the field is high on their tops (lit) and low in the hollows between.
        double spray = sprays.fractal(x / 34, y / 30, 3);
        double tone = 0.5 + 0.74 * lambert + 0.3 * spray + random.uniform(-0.07, 0.07);
        leaves.push_back({x, y, random.uniform(0, 2 * M_PI), tone, random.uniform(7.5, 11)});
    }
    std::sort(leaves.begin(), leaves.end(), [](auto& a, auto& b) { return a.tone < b.tone; });
    const Rgb sunlit = rgb8(150, 196, 72);
    for (const Leaf& l : leaves) {
        cairo_save(cr);
        cairo_translate(cr, l.x, l.y);
        cairo_rotate(cr, l.angle);
        cairo_new_path(cr);
        double length = l.size;
        cairo_move_to(cr, -length / 2, 0);
        cairo_curve_to(cr, -length * 0.2, -length * 0.34, length * 0.2, -length * 0.32, length / 2, 0);
        cairo_curve_to(cr, length * 0.2, length * 0.32, -length * 0.2, length * 0.34, -length / 2, 0);
        double t = std::clamp(l.tone, 0.3, 1.35);
        Rgb c = t > 1 ? mix(colour, sunlit, std::min(1.0, (t - 1) * 2.2)) : shade(colour, t);
        fill_linear(cr, 0, -length * 0.3, shade(c, 1.12), 0, length * 0.3, shade(c, 0.82));
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

}

void draw_tree(const Canvas& canvas)
{
    const double W = 243, H = 570; // as shown, 100 pixels below the top of the window
    canvas.use_design_space(W, H);
    cairo_t* cr = canvas.cr();
    // The credit banner lies behind the tree from 468 down (shown rows): the tree stands above it.
    const double foot = 452;
    // Trunk and the branches that disappear into the crown.
    bark(cr, 122, foot + 2, 120, 250, 36, 20, 61);
    bark(cr, 120, 330, 66, 220, 15, 7, 62);
    bark(cr, 121, 318, 182, 214, 14, 7, 63);
    // Roots spreading into the grass.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 122 + side * 11, foot - 26);
        cairo_curve_to(cr, 122 + side * 16, foot - 8, 122 + side * 24, foot - 2, 122 + side * 34, foot + 3);
        cairo_line_to(cr, 122 + side * 6, foot + 4);
        cairo_close_path(cr);
        set_colour(cr, side < 0 ? rgb8(130, 96, 64) : rgb8(70, 46, 28));
        cairo_fill(cr);
    }
    Crown crown{121, 176, 98, 150, {}};
    Random rim(71);
    const int puffs = 18;
    for (int i = 0; i < puffs; ++i) {
        double a = (i + rim.uniform(-0.2, 0.2)) * 2 * M_PI / puffs;
        double r = rim.uniform(30, 37);
        double x = crown.cx + std::cos(a) * crown.rx * 0.84, y = crown.cy + std::sin(a) * crown.ry * 0.86;
        // Within the picture's width and clear of its top.
        x = std::clamp(x, r + 3, W - r - 3);
        y = std::max(y, r * 1.05 + 4);
        crown.rim.push_back({x, y, r, r * 1.05});
    }
    draw_crown(canvas, crown, rgb8(66, 134, 48), 72);
    add_texture(canvas, 81, 4, 0.1);

    // Its shadow on the grass, darkening the lawn the game shows there and fading into it.
    cairo_t* raw = canvas.cr();
    cairo_identity_matrix(raw);
    std::uint32_t* px = canvas.pixels();
    const double sx = W / canvas.width(), sy = H / canvas.height();
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            std::uint32_t& p = px[y * canvas.stride_pixels() + x];
            if ((p >> 24) != 0)
                continue;
            double dx = (x + 0.5) * sx - 124, dy = (y + 0.5) * sy - (foot + 1);
            double d = std::hypot(dx / 64, dy / 8);
            double s = 1 - smoothstep(0.35, 1, d);
            if (s < 0.04)
                continue;
            p = opaque_pixel(shade(garden_at((x + 0.5) * sx, 100 + (y + 0.5) * sy), 1 - 0.38 * s));
        }
    canvas.mark_dirty();
    canvas.use_design_space(W, H);
    // A tuft of grass at the foot.
    Random random(80);
    for (int i = 0; i < 36; ++i) {
        double x = random.uniform(86, 160);
        cairo_move_to(cr, x, foot + 3);
        cairo_line_to(cr, x + random.uniform(-4, 4), foot + 3 - random.uniform(5, 12));
    }
    set_colour(cr, rgb8(70, 130, 46));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

void draw_clouds(const Canvas& canvas)
{
    const double W = 615, H = 129; // as shown, from x 124 and y 4 of the window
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

    // Soft edges: the clouds thin out over several pixels into the sky behind them.
    const int w = canvas.width(), h = canvas.height();
    Canvas wide(w, h), near(w, h);
    for (const Canvas* copy : {&wide, &near}) {
        cairo_set_source_surface(copy->cr(), canvas.surface(), 0, 0);
        cairo_paint(copy->cr());
    }
    blur(wide, 4);
    blur(near, 1);
    std::uint32_t* px = canvas.pixels();
    const std::uint32_t* wp = wide.pixels();
    const std::uint32_t* np = near.pixels();
    const double sx = W / w, sy = H / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t& p = px[y * canvas.stride_pixels() + x];
            std::uint32_t b = wp[y * wide.stride_pixels() + x], n = np[y * near.stride_pixels() + x];
            double edge = (b >> 24) / 255.0, body = (n >> 24) / 255.0;
            double soft = smoothstep(0.05, 0.92, edge);
            if (soft <= 0.01) {
                p = 0;
                continue;
            }
            Rgb colour = body > 0.5 ? straight(n) : straight(b);
            Rgb sky = garden_at(124 + (x + 0.5) * sx, 4 + (y + 0.5) * sy);
            p = opaque_pixel(mix(sky, colour, soft));
        }
    canvas.mark_dirty();
}

void draw_shrub(const Canvas& canvas)
{
    const double W = 246, H = 191; // as shown
    canvas.use_design_space(W, H);
    cairo_t* cr = canvas.cr();
    // One rounded mass lit as a whole, like the tree's crown, so it reads as a single bush.
    Crown mass{123, 100, 102, 70, {}};
    Random rim(201);
    const int puffs = 16;
    for (int i = 0; i < puffs; ++i) {
        double a = (i + rim.uniform(-0.2, 0.2)) * 2 * M_PI / puffs;
        double r = rim.uniform(24, 30);
        double x = mass.cx + std::cos(a) * mass.rx * 0.86, y = mass.cy + std::sin(a) * mass.ry * 0.84;
        x = std::clamp(x, r + 3, W - r - 3);
        y = std::clamp(y, r + 4, H - r - 4);
        mass.rim.push_back({x, y, r, r});
    }
    draw_crown(canvas, mass, rgb8(50, 124, 44), 202);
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
