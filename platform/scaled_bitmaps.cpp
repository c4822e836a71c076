/*
 * Resamples 32-bit ARGB surfaces and keeps whole scaled copies for reuse. For each axis, spans
 * lists the source cells each destination cell draws from and their weights: an area average when
 * shrinking, a blend of the two nearest cells when enlarging. resample first runs a horizontal
 * pass over only the source rows the window needs, storing alpha-premultiplied floats. A vertical
 * pass then combines those rows and divides the colour back by the alpha. ScaledBitmaps::at_size
 * hands out the bitmap's own surface at its own size, and otherwise asks the recent cache, which
 * resamples the whole size on a miss.
 */
#include "platform/scaled_bitmaps.h"

#include "platform/picture.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

// For the destination cells from `first` on along one axis (`count` of them), the source cells each
// covers and how much of each: the i-th takes weights[offsets[i] .. offsets[i + 1]) for the source
// cells from firsts[i] on. A cell's weights are the same whichever cells are asked for with it.
struct Spans {
    // Source cell where each asked-for destination cell starts, one per cell.
    std::vector<int> firsts;
    // Prefix offsets into weights, one more than the cells, starting at 0.
    std::vector<std::size_t> offsets;
    std::vector<float> weights;

    // The source cells the asked-for cells cover: from firsts.front() to this one.
    int last_source() const
    {
        // The last cell's start plus its number of weights, minus one; the result is the furthest
        // source cell only because starts never decrease along the axis.
        return firsts.back() + static_cast<int>(offsets.back() - offsets[offsets.size() - 2]) - 1;
    }
};

// Weights depend only on d and the two lengths, so a window's cells get the same weights as in the
// full resampling.
Spans spans(int source_length, int destination_length, int first, int count)
{
    Spans result;
    result.firsts.reserve(static_cast<std::size_t>(count));
    result.offsets.reserve(static_cast<std::size_t>(count) + 1);
    result.offsets.push_back(0);
    // Source cells per destination cell: for 10 to 4 it is 2.5, and for 2 to 4 it is 0.5.
    double const scale = static_cast<double>(source_length) / destination_length;
    for (int d = first; d < first + count; ++d) {
        if (scale < 1.0) {
            // Enlarging: blend the two nearest source cells around the destination cell's centre.
            double const centre = (d + 0.5) * scale - 0.5;
            // For 2 to 4, d = 2 gives centre 0.75: left 0 and right 1 take weights 0.25 and 0.75;
            // d = 0 gives centre -0.25, which clamps to left 0 with t = 0.
            int const left = std::clamp(static_cast<int>(std::floor(centre)), 0, source_length - 1);
            int const right = std::min(left + 1, source_length - 1);
            float const t = static_cast<float>(std::clamp(centre - left, 0.0, 1.0));
            result.firsts.push_back(left);
            // At the last source cell right equals left, and the cell takes one weight of 1.
            result.weights.push_back(right == left ? 1.0F : 1.0F - t);
            if (right != left)
                result.weights.push_back(t);
        } else {
            // Shrinking or equal: the destination cell covers [start, end) in source cells,
            // partial cells at both ends.
            double const start = d * scale;
            double const end = (d + 1) * scale;
            int const first = static_cast<int>(std::floor(start));
            // The min keeps the last cell inside the source.
            int const last = std::min(static_cast<int>(std::ceil(end)) - 1, source_length - 1);
            result.firsts.push_back(first);
            for (int s = first; s <= last; ++s) {
                double const covered = std::min(end, s + 1.0) - std::max(start, static_cast<double>(s));
                // Dividing by scale makes a cell's weights sum to 1: for 10 to 4, d = 1 covers 2.5
                // to 5.0, giving 0.2, 0.4 and 0.4 to cells 2, 3 and 4.
                result.weights.push_back(static_cast<float>(covered / scale));
            }
        }
        result.offsets.push_back(result.weights.size());
    }
    return result;
}

}

SurfacePtr resample(SDL_Surface* source, PixelSize size)
{
    return resample(source, size, { 0, 0, size.width, size.height });
}

SurfacePtr resample(SDL_Surface* source, PixelSize size, const PixelRect& window)
{
    // The result holds only the window's pixels; size just sets the scale.
    SurfacePtr result(SDL_CreateRGBSurfaceWithFormat(0, window.width, window.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!result)
        throw std::runtime_error(std::string("cannot scale a picture: ") + SDL_GetError());
    SDL_SetSurfaceBlendMode(result.get(), SDL_BLENDMODE_BLEND);
    // An empty window returns before spans, whose front() and back() need at least one cell.
    if (window.is_empty())
        return result;
    auto const columns = spans(source->w, size.width, window.x, window.width);
    auto const rows = spans(source->h, size.height, window.y, window.height);
    // Only the source rows that the window's rows cover take the horizontal pass.
    int const first_row = rows.firsts.front();
    int const row_count = rows.last_source() - first_row + 1;
    auto const width = static_cast<std::size_t>(window.width);

    // A picture without an alpha channel is opaque throughout.
    Uint32 const opaque_alpha = source->format->Amask == 0 ? 0xFF000000 : 0;

    // Horizontal pass into premultiplied floats, then the vertical pass.
    std::vector<float> across(static_cast<std::size_t>(row_count) * width * 4);
    for (int r = 0; r < row_count; ++r) {
        auto const* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(source->pixels) + (first_row + r) * source->pitch);
        for (std::size_t x = 0; x < width; ++x) {
            float sum[4] = {};
            for (std::size_t k = columns.offsets[x]; k < columns.offsets[x + 1]; ++k) {
                Uint32 const p = row[columns.firsts[x] + static_cast<int>(k - columns.offsets[x])] | opaque_alpha;
                // Alpha in 0..1 times the cell's weight, then used to premultiply the colour
                // channels.
                float const alpha = static_cast<float>(p >> 24) / 255.0F * columns.weights[k];
                sum[0] += alpha;
                sum[1] += static_cast<float>((p >> 16) & 0xFF) * alpha;
                sum[2] += static_cast<float>((p >> 8) & 0xFF) * alpha;
                sum[3] += static_cast<float>(p & 0xFF) * alpha;
            }
            // across holds row_count × width cells of four floats: alpha, then red, green and blue
            // times alpha.
            std::copy(sum, sum + 4, &across[(static_cast<std::size_t>(r) * width + x) * 4]);
        }
    }
    for (int y = 0; y < window.height; ++y) {
        auto const line = static_cast<std::size_t>(y);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(result->pixels) + y * result->pitch);
        for (std::size_t x = 0; x < width; ++x) {
            float sum[4] = {};
            for (std::size_t k = rows.offsets[line]; k < rows.offsets[line + 1]; ++k) {
                auto const source_row
                    = static_cast<std::size_t>(rows.firsts[line] - first_row) + (k - rows.offsets[line]);
                float const* cell = &across[(source_row * width + x) * 4];
                for (int c = 0; c < 4; ++c)
                    sum[c] += cell[c] * rows.weights[k];
            }
            // Nothing visible covers the pixel; it is written as fully transparent black.
            if (sum[0] <= 0.0F) {
                out[x] = 0;
                continue;
            }
            auto const channel
                = [&](float value) { return static_cast<Uint32>(std::clamp(std::lround(value), 0L, 255L)); };
            // The colour is un-premultiplied: half opaque red and half transparent black give
            // alpha 0.5 and red 127.5/0.5 = 255, so 0x80FF0000, not a darkened red.
            out[x] = (channel(sum[0] * 255.0F) << 24) | (channel(sum[1] / sum[0]) << 16)
                | (channel(sum[2] / sum[0]) << 8) | channel(sum[3] / sum[0]);
        }
    }
    return result;
}

SDL_Surface* ScaledBitmaps::at_size(const Bitmap& bitmap, PixelSize size)
{
    // Shown at its own size, a bitmap is drawn from its own surface, with nothing made or cached.
    if (size.width == bitmap.width() && size.height == bitmap.height())
        return bitmap.surface();
    // Keyed by the Bitmap's address and the size; the surface stays owned by the cache, and the
    // returned pointer is only borrowed.
    return m_scaled.obtain({ &bitmap, size.width, size.height }, [&] { return resample(bitmap.surface(), size); })
        .get();
}

bool ScaledBitmaps::keeps_whole(PixelSize size, PixelSize target)
{
    // True only when both sides fit the target.
    return size.width <= target.width && size.height <= target.height;
}

}
