/*
 * Paints form content onto a 32-bit SDL surface through a clip rectangle that the constructor sets
 * and the destructor resets to the whole surface. Each drawing call converts packed 0xRRGGBB
 * colours with map and fills through SDL, or blits pre-rendered surfaces from the Typesetter and
 * ScaledBitmaps caches. draw_text narrows the surface's clip to the label box for one blit and
 * then restores it, so clip_rect always reads the painter's current clip. The ellipse hatching and
 * the button focus mark write 32-bit pixels straight into the surface rows, and they check the
 * clip themselves because they bypass SDL.
 */
#include "platform/drawing/surface_painter.h"

#include "platform/drawing/bitmap.h"
#include "platform/drawing/scaled_bitmaps.h"
#include "platform/text/typesetter.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

SDL_Rect to_sdl(const PixelRect& rect)
{
    return { rect.x, rect.y, rect.width, rect.height };
}

// A positive percent moves each channel toward 255 and a negative one toward 0; for example,
// channel 100 at +60 becomes 100 + 155*60/100 = 193, and at -45 it becomes 100*55/100 = 55.
std::uint32_t shade(std::uint32_t rgb, int percent)
{
    auto const channel = [&](int shift) {
        int const value = static_cast<int>((rgb >> shift) & 0xFF);
        int const shaded = percent >= 0 ? value + (255 - value) * percent / 100 : value * (100 + percent) / 100;
        return static_cast<std::uint32_t>(std::clamp(shaded, 0, 255)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// Black or white, whichever reads better on the colour.
std::uint32_t text_colour_on(std::uint32_t rgb)
{
    // Weighted luma from 0 to 255 using the 299/587/114 weights. Pure red gives 76, which is below
    // 140, so the text is white; grey 0xC0C0C0 gives 192, so the text is black.
    int const luma = (299 * static_cast<int>((rgb >> 16) & 0xFF) + 587 * static_cast<int>((rgb >> 8) & 0xFF)
                         + 114 * static_cast<int>(rgb & 0xFF))
        / 1000;
    return luma < 140 ? 0xFFFFFF : 0x000000;
}

}

// Every later fill and blit is limited to clip until the destructor runs.
SurfacePainter::SurfacePainter(
    SDL_Surface* target, const PixelRect& clip, Typesetter& typesetter, ScaledBitmaps& scaled)
    : m_target(target)
    , m_typesetter(typesetter)
    , m_scaled(scaled)
{
    SDL_Rect const rect = to_sdl(clip);
    SDL_SetClipRect(m_target, &rect);
}

SurfacePainter::~SurfacePainter()
{
    // Passing a null rectangle makes the clip the whole surface again, so a surface shared by
    // later painters starts unclipped.
    SDL_SetClipRect(m_target, nullptr);
}

std::uint32_t SurfacePainter::map(std::uint32_t rgb) const
{
    return SDL_MapRGB(
        m_target->format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb));
}

// Empty rectangles are skipped before they reach SDL; the surface's clip rectangle limits every
// other fill.
void SurfacePainter::fill_rect(const PixelRect& rect, std::uint32_t rgb)
{
    if (rect.is_empty())
        return;
    SDL_Rect const area = to_sdl(rect);
    SDL_FillRect(m_target, &area, map(rgb));
}

void SurfacePainter::blend(SDL_Surface* source, PixelPoint at)
{
    // The destination rectangle is a local copy, so SDL's clipping of it does not reach the
    // caller's point.
    SDL_Rect destination { at.x, at.y, source->w, source->h };
    SDL_BlitSurface(source, nullptr, m_target, &destination);
}

void SurfacePainter::draw_bitmap(const Bitmap& bitmap, const PixelRect& rect)
{
    // Nothing is scaled when no part of rect falls inside the clip.
    PixelRect const visible = rect.intersected(clip_rect());
    if (visible.is_empty())
        return;
    PixelSize const size { rect.width, rect.height };
    bool const own_size = size == PixelSize { bitmap.width(), bitmap.height() };
    // At the bitmap's own size, or when keeps_whole accepts the size for this surface, the whole
    // scaled copy from m_scaled is blitted at rect's corner.
    if (own_size || ScaledBitmaps::keeps_whole(size, { m_target->w, m_target->h })) {
        blend(m_scaled.at_size(bitmap, size), { rect.x, rect.y });
        return;
    }
    // Larger than the whole surface: only the part that shows is scaled, each time it is drawn.
    PixelRect const part { visible.x - rect.x, visible.y - rect.y, visible.width, visible.height };
    // part is in the scaled bitmap's coordinates: with rect.x = -50 and visible.x = 0, scaling
    // starts at column 50.
    SurfacePtr const scaled = resample(bitmap.surface(), size, part);
    blend(scaled.get(), { visible.x, visible.y });
}

void SurfacePainter::draw_text(
    const DesignFont& font, std::string_view text, std::uint32_t rgb, const PixelRect& box, Alignment alignment)
{
    SDL_Surface* rendered = m_typesetter.render(font, text, rgb);
    if (!rendered)
        return;
    int x = box.x;
    // Right alignment puts the text's right edge at the box's right edge. Centre alignment splits
    // the spare width: a 100-pixel box with 40-pixel text starts 30 pixels in. Text wider than the
    // box starts left of it, and the narrowed clip cuts both sides.
    if (alignment == Alignment::Right)
        x = box.x + box.width - rendered->w;
    else if (alignment == Alignment::Center)
        x = box.x + (box.width - rendered->w) / 2;
    // The text stays inside its label's box.
    PixelRect const clip = clip_rect();
    PixelRect const inside = clip.intersected(box);
    if (inside.is_empty())
        return;
    SDL_Rect const inner = to_sdl(inside);
    // The outer clip is restored right after the blit, so later calls see the painter's own clip
    // again.
    SDL_SetClipRect(m_target, &inner);
    blend(rendered, { x, box.y });
    SDL_Rect const outer = to_sdl(clip);
    SDL_SetClipRect(m_target, &outer);
}

void SurfacePainter::draw_hatched_ellipse(
    const PixelRect& rect, std::uint32_t fill_rgb, std::uint32_t hatch_rgb, std::uint32_t border_rgb, int border_width)
{
    // Row by row, within the clip: the outline is the part of each row between the outer ellipse
    // and one border_width smaller; inside it, every third diagonal is hatched.
    constexpr int kHatchSpacing = 3;
    PixelRect const clip = clip_rect();
    double const rx = rect.width / 2.0;
    double const ry = rect.height / 2.0;
    double const inner_rx = rx - border_width;
    double const inner_ry = ry - border_width;
    // Half the chord width of an ellipse at vertical offset dy from its centre; it returns -1 when
    // the row misses the ellipse.
    auto const half_width = [](double radius_x, double radius_y, double dy) {
        double const t = 1.0 - (dy * dy) / (radius_y * radius_y);
        return t <= 0.0 ? -1.0 : radius_x * std::sqrt(t);
    };
    std::uint32_t const hatch = map(hatch_rgb);
    for (int y = std::max(rect.y, clip.y); y < std::min(rect.y + rect.height, clip.y + clip.height); ++y) {
        // dy is measured at the pixel row's centre, hence the +0.5.
        double const dy = y - rect.y + 0.5 - ry;
        double const outer = half_width(rx, ry, dy);
        if (outer < 0.0)
            continue;
        int const outer_left = rect.x + static_cast<int>(std::lround(rx - outer));
        int const outer_right = rect.x + static_cast<int>(std::lround(rx + outer));
        double const inner = half_width(inner_rx, inner_ry, dy);
        // Rows above or below the inner ellipse, or every row when border_width reaches a radius,
        // are all border.
        if (inner < 0.0) {
            fill_rect({ outer_left, y, outer_right - outer_left, 1 }, border_rgb);
            continue;
        }
        int const inner_left = rect.x + static_cast<int>(std::lround(rx - inner));
        int const inner_right = rect.x + static_cast<int>(std::lround(rx + inner));
        fill_rect({ outer_left, y, inner_left - outer_left, 1 }, border_rgb);
        fill_rect({ inner_right, y, outer_right - inner_right, 1 }, border_rgb);
        fill_rect({ inner_left, y, inner_right - inner_left, 1 }, fill_rgb);
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(m_target->pixels) + y * m_target->pitch);
        int const first = std::max(inner_left, clip.x);
        int const last = std::min(inner_right, clip.x + clip.width);
        // The start is the first x at or after first with (x + y) divisible by 3, so the dots form
        // diagonal lines that run down to the left. For example, first = 10 and y = 4 give 14 % 3
        // = 2, so the start is 11.
        for (int x = first + (kHatchSpacing - (first + y) % kHatchSpacing) % kHatchSpacing; x < last;
             x += kHatchSpacing)
            row[x] = hatch;
    }
}

PixelRect SurfacePainter::clip_rect() const
{
    // This reads the surface's live clip, which draw_text narrows only for the length of one blit.
    SDL_Rect clip;
    SDL_GetClipRect(m_target, &clip);
    return { clip.x, clip.y, clip.w, clip.h };
}

void SurfacePainter::draw_line(PixelPoint from, PixelPoint to, std::uint32_t rgb, int width)
{
    // The form's lines are upright or level.
    PixelRect const rect { std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x) + width,
        std::abs(to.y - from.y) + width };
    // The rectangle runs from the smaller corner and adds width to both spans; a line from (10,5)
    // to (10,50) with width 2 fills (10,5,2,47).
    fill_rect(rect, rgb);
}

void SurfacePainter::draw_button(
    const PixelRect& rect, const ButtonLook& look, const DesignFont& font, std::string_view caption)
{
    // A raised face with a light upper-left and a dark lower-right edge; pressed, the edges swap
    // and the caption moves down and right by a pixel.
    std::uint32_t const light = look.is_pressed ? shade(look.face_rgb, -45) : shade(look.face_rgb, 60);
    std::uint32_t const dark = look.is_pressed ? shade(look.face_rgb, 60) : shade(look.face_rgb, -45);
    // Layers give the bevel: a black 1-pixel frame, inner filled dark, and light over all of inner
    // except its last column and row. For an 80x30 rect at (0,0), inner is (1,1,78,28), light
    // covers (1,1,77,27), and the face is (2,2,76,26).
    fill_rect(rect, 0x000000);
    PixelRect const inner { rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2 };
    fill_rect(inner, dark);
    fill_rect({ inner.x, inner.y, inner.width - 1, inner.height - 1 }, light);
    PixelRect const face { inner.x + 1, inner.y + 1, inner.width - 2, inner.height - 2 };
    fill_rect(face, look.face_rgb);

    int const offset = look.is_pressed ? 1 : 0;
    std::uint32_t const ink = text_colour_on(look.face_rgb);
    PixelSize const size = m_typesetter.measure(font, caption);
    // The caption box spans the face's width and is centred vertically by the measured text
    // height.
    PixelRect const text_box { face.x + offset, face.y + (face.height - size.height) / 2 + offset, face.width,
        size.height };
    draw_text(font, caption, ink, text_box, Alignment::Center);

    if (look.has_focus) {
        // The focus mark: a dotted frame inside the face.
        PixelRect const mark { face.x + 2, face.y + 2, face.width - 4, face.height - 4 };
        PixelRect const clip = clip_rect();
        std::uint32_t const dot = map(ink);
        // Each dot is written straight into the 32-bit row, so the clip test here replaces SDL's
        // clipping.
        auto const put = [&](int x, int y) {
            if (clip.contains({ x, y }))
                reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(m_target->pixels) + y * m_target->pitch)[x] = dot;
        };
        // Every second pixel along the top and bottom edges, then along the left and right edges,
        // gives the dotted frame.
        for (int x = mark.x; x < mark.x + mark.width; x += 2) {
            put(x, mark.y);
            put(x, mark.y + mark.height - 1);
        }
        for (int y = mark.y; y < mark.y + mark.height; y += 2) {
            put(mark.x, y);
            put(mark.x + mark.width - 1, y);
        }
    }
}

}
