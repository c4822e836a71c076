#include "platform/drawing/scaled_bitmaps.h"

#include "platform/drawing/bitmap.h"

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
    std::vector<int> firsts;
    std::vector<std::size_t> offsets;
    std::vector<float> weights;

    // The source cells the asked-for cells cover: from firsts.front() to this one.
    int last_source() const
    {
        return firsts.back() + static_cast<int>(offsets.back() - offsets[offsets.size() - 2]) - 1;
    }
};

// std::lround for the values a channel takes, from a little below 0 to a little above 255, without
// the call: in double, adding one half to a float of that range is exact, so truncating the sum
// rounds half away from zero as lround does; values below zero end at zero or below, as clamped.
long rounded(float value)
{
    return static_cast<long>(static_cast<double>(value) + 0.5);
}

// The size in bytes above which a picture decoded only to be scaled lets go of its own pixels: the
// size from which a block has a mapping of its own in the game, which goes back to the system.
constexpr std::size_t kLargestSourceKept = 128 * 1024;

std::size_t decoded_bytes(const Bitmap& bitmap)
{
    return static_cast<std::size_t>(bitmap.width()) * static_cast<std::size_t>(bitmap.height()) * 4;
}

Spans spans(int source_length, int destination_length, int first, int count)
{
    Spans result;
    result.firsts.reserve(static_cast<std::size_t>(count));
    result.offsets.reserve(static_cast<std::size_t>(count) + 1);
    result.offsets.push_back(0);
    double const scale = static_cast<double>(source_length) / destination_length;
    for (int d = first; d < first + count; ++d) {
        if (scale < 1.0) {
            // Enlarging: blend the two nearest source cells around the destination cell's centre.
            double const centre = (d + 0.5) * scale - 0.5;
            int const left = std::clamp(static_cast<int>(std::floor(centre)), 0, source_length - 1);
            int const right = std::min(left + 1, source_length - 1);
            float const t = static_cast<float>(std::clamp(centre - left, 0.0, 1.0));
            result.firsts.push_back(left);
            result.weights.push_back(right == left ? 1.0F : 1.0F - t);
            if (right != left)
                result.weights.push_back(t);
        } else {
            double const start = d * scale;
            double const end = (d + 1) * scale;
            int const first = static_cast<int>(std::floor(start));
            int const last = std::min(static_cast<int>(std::ceil(end)) - 1, source_length - 1);
            result.firsts.push_back(first);
            for (int s = first; s <= last; ++s) {
                double const covered = std::min(end, s + 1.0) - std::max(start, static_cast<double>(s));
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
    SurfacePtr result(SDL_CreateRGBSurfaceWithFormat(0, window.width, window.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!result)
        throw std::runtime_error(std::string("cannot scale a picture: ") + SDL_GetError());
    SDL_SetSurfaceBlendMode(result.get(), SDL_BLENDMODE_BLEND);
    if (window.is_empty())
        return result;
    auto const columns = spans(source->w, size.width, window.x, window.width);
    auto const rows = spans(source->h, size.height, window.y, window.height);
    auto const width = static_cast<std::size_t>(window.width);
    // Only the source columns that the window's columns cover are read.
    int const first_column = columns.firsts.front();
    auto const column_count = static_cast<std::size_t>(columns.last_source() - first_column + 1);

    // A picture without an alpha channel is opaque throughout.
    Uint32 const opaque_alpha = source->format->Amask == 0 ? 0xFF000000 : 0;

    // A horizontal pass into premultiplied floats, then the vertical pass, one destination row at a
    // time: only the source rows that row covers are held, in a ring that each source row enters
    // once, in order.
    std::size_t rows_held = 1;
    for (std::size_t line = 0; line + 1 < rows.offsets.size(); ++line)
        rows_held = std::max(rows_held, rows.offsets[line + 1] - rows.offsets[line]);
    std::size_t const row_floats = width * 4;
    std::vector<float> held(rows_held * row_floats);
    auto const held_row
        = [&](int source_row) { return &held[static_cast<std::size_t>(source_row) % rows_held * row_floats]; };
    std::vector<const float*> covered(rows_held); // the held rows of one destination row, in order
    // One source row as floats: each pixel's alpha as a fraction, then its red, green and blue.
    std::vector<float> unpacked(column_count * 4);
    int next_source_row = rows.firsts.front();
    auto const resample_across = [&](int y) {
        auto const* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) + y * source->pitch)
            + first_column;
        for (std::size_t x = 0; x < column_count; ++x) {
            Uint32 const p = row[x] | opaque_alpha;
            unpacked[x * 4] = static_cast<float>(p >> 24) / 255.0F;
            unpacked[x * 4 + 1] = static_cast<float>((p >> 16) & 0xFF);
            unpacked[x * 4 + 2] = static_cast<float>((p >> 8) & 0xFF);
            unpacked[x * 4 + 3] = static_cast<float>(p & 0xFF);
        }
        float* across = held_row(y);
        for (std::size_t cell = 0; cell < width; ++cell) {
            float sum[4] = {};
            float const* pixel = &unpacked[static_cast<std::size_t>(columns.firsts[cell] - first_column) * 4];
            for (std::size_t k = columns.offsets[cell]; k < columns.offsets[cell + 1]; ++k, pixel += 4) {
                float const alpha = pixel[0] * columns.weights[k];
                sum[0] += alpha;
                sum[1] += pixel[1] * alpha;
                sum[2] += pixel[2] * alpha;
                sum[3] += pixel[3] * alpha;
            }
            std::copy(sum, sum + 4, &across[cell * 4]);
        }
    };
    for (int y = 0; y < window.height; ++y) {
        auto const line = static_cast<std::size_t>(y);
        int const first = rows.firsts[line];
        int const last = first + static_cast<int>(rows.offsets[line + 1] - rows.offsets[line]) - 1;
        for (next_source_row = std::max(next_source_row, first); next_source_row <= last; ++next_source_row)
            resample_across(next_source_row);
        for (int source_row = first; source_row <= last; ++source_row)
            covered[static_cast<std::size_t>(source_row - first)] = held_row(source_row);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(result->pixels) + y * result->pitch);
        for (std::size_t x = 0; x < width; ++x) {
            float sum[4] = {};
            for (std::size_t k = rows.offsets[line]; k < rows.offsets[line + 1]; ++k) {
                float const* cell = covered[k - rows.offsets[line]] + x * 4;
                for (int c = 0; c < 4; ++c)
                    sum[c] += cell[c] * rows.weights[k];
            }
            if (sum[0] <= 0.0F) {
                out[x] = 0;
                continue;
            }
            auto const channel = [](float value) { return static_cast<Uint32>(std::clamp(rounded(value), 0L, 255L)); };
            out[x] = (channel(sum[0] * 255.0F) << 24) | (channel(sum[1] / sum[0]) << 16)
                | (channel(sum[2] / sum[0]) << 8) | channel(sum[3] / sum[0]);
        }
    }
    return result;
}

SDL_Surface* ScaledBitmaps::at_size(const Bitmap& bitmap, PixelSize size)
{
    if (size.width == bitmap.width() && size.height == bitmap.height())
        return bitmap.surface();
    return m_scaled
        .obtain({ &bitmap, size.width, size.height },
            [&] {
                bool const was_decoded = bitmap.is_decoded();
                SurfacePtr scaled = resample(bitmap.surface(), size);
                if (!was_decoded && decoded_bytes(bitmap) > kLargestSourceKept)
                    bitmap.release_pixels();
                SDL_SetSurfaceRLE(scaled.get(), 1);
                return scaled;
            })
        .get();
}

bool ScaledBitmaps::keeps_whole(PixelSize size, PixelSize target)
{
    return size.width <= target.width && size.height <= target.height;
}

}
