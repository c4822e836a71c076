/*
 * Helpers that colour cairo paths and post-process canvas pixels. The gradient fills build a
 * temporary pattern, fill with it, then destroy it, keeping the path so callers can clip or stroke
 * afterwards. add_texture, blur and dotted_shadow rewrite the 32-bit pixels directly, with alpha
 * in the top byte, and then call mark_dirty.
 */
#include "shading.h"

#include "noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

void set_colour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void add_stop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha)
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, alpha);
}

// The unit circle is scaled inside save/restore, so the path keeps its shape while the transform
// is undone. new_sub_path stops a line joining the previous point, so several ellipses can share
// one path.
void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Four radial stops from the light point to the rim; with dark 0.55 the 0.8 stop is shade 0.775,
// halfway between base and dark.
void fill_ball(cairo_t* cr, double cx, double cy, double radius, double light_x, double light_y, Rgb base,
    double light, double dark)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(light_x, light_y, radius * 0.02, cx, cy, radius);
    add_stop(p, 0, shade(base, light));
    add_stop(p, 0.35, base);
    add_stop(p, 0.8, shade(base, (1 + dark) / 2));
    add_stop(p, 1, shade(base, dark));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void fill_linear(cairo_t* cr, double x0, double y0, Rgb from, double x1, double y1, Rgb to)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    add_stop(p, 0, from);
    add_stop(p, 1, to);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

// Only drawn pixels change. Each channel is scaled by f = 1 + amount·noise and clamped to the
// pixel's alpha, which keeps premultiplied colour valid. Example: amount 0.1 and noise 0.5 give f
// 1.05, so channel 200 at alpha 200 stays 200.
void add_texture(const Canvas& canvas, std::uint32_t seed, double scale, double amount)
{
    Noise noise(seed);
    std::uint32_t* px = canvas.pixels();
    int stride = canvas.stride_pixels();
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            std::uint32_t& p = px[y * stride + x];
            unsigned a = p >> 24;
            if (a == 0)
                continue;
            double f = 1 + amount * noise.fractal(x / scale, y / scale, 3);
            auto channel = [&](int shift) {
                double v = ((p >> shift) & 0xFF) * f;
                return static_cast<std::uint32_t>(std::clamp(v, 0.0, double(a))) << shift;
            };
            p = (a << 24) | channel(16) | channel(8) | channel(0);
        }
    canvas.mark_dirty();
}

void blur(const Canvas& canvas, int radius)
{
    int w = canvas.width(), h = canvas.height(), stride = canvas.stride_pixels();
    std::uint32_t* px = canvas.pixels();
    // Channels are copied into doubles so the repeated passes do not round to bytes in between.
    std::vector<double> buffer(static_cast<size_t>(w) * h * 4), line;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                buffer[(y * w + x) * 4 + c] = (px[y * stride + x] >> (8 * c)) & 0xFF;
    // One box pass along every row or column. Samples beyond the ends repeat the edge value.
    // Results go into line first so later sums still read unblurred neighbours.
    auto pass = [&](bool horizontal) {
        int length = horizontal ? w : h, lines = horizontal ? h : w;
        line.assign(static_cast<size_t>(length) * 4, 0);
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> double* {
                int x = horizontal ? i : l, y = horizontal ? l : i;
                return &buffer[(y * w + x) * 4];
            };
            for (int i = 0; i < length; ++i)
                for (int c = 0; c < 4; ++c) {
                    double sum = 0;
                    for (int k = -radius; k <= radius; ++k)
                        sum += at(std::clamp(i + k, 0, length - 1))[c];
                    line[i * 4 + c] = sum / (2 * radius + 1);
                }
            for (int i = 0; i < length; ++i)
                for (int c = 0; c < 4; ++c)
                    at(i)[c] = line[i * 4 + c];
        }
    };
    // Three box passes in each direction give a smooth, bell-like falloff.
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = 0;
            for (int c = 0; c < 4; ++c)
                p |= static_cast<std::uint32_t>(std::lround(buffer[(y * w + x) * 4 + c])) << (8 * c);
            px[y * stride + x] = p;
        }
    canvas.mark_dirty();
}

// Dots fall only where x+y is even, the canvas is transparent and shape's alpha at the same
// coordinates is at least 128, so drawn pixels are never covered.
void dotted_shadow(const Canvas& canvas, const Canvas& shape, Rgb colour)
{
    std::uint32_t* px = canvas.pixels();
    const std::uint32_t* sp = shape.pixels();
    auto c8 = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    std::uint32_t dot = 0xFF000000u | (c8(colour.r) << 16) | (c8(colour.g) << 8) | c8(colour.b);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            std::uint32_t& p = px[y * canvas.stride_pixels() + x];
            if ((x + y) % 2 == 0 && (p >> 24) == 0 && (sp[y * shape.stride_pixels() + x] >> 24) >= 128)
                p = dot;
        }
    canvas.mark_dirty();
}

}
