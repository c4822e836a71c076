#include "platform/drawing/scaled_bitmaps.h"

#include "platform/drawing/bitmap.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <array>
#include <cstdint>
#include <cmath>
#include <stdexcept>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The four channels of a pixel in the passes of a resampling, in the order of its bytes in memory
// on the little-endian machines the game runs on: blue, green, red, then alpha (or a weight of it). Each step works on the four at once, with
// the very operations, in the very order, of a channel at a time, and so to the same last bit.
using Channels = float __attribute__((vector_size(16)));
using Rounded = double __attribute__((vector_size(32)));
using Whole = std::int32_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(4)));

// Alpha as a fraction of 255, for each of its values.
constexpr auto kAlphaFractions = [] {
    std::array<float, 256> fractions {};
    for (std::size_t a = 0; a < fractions.size(); ++a)
        fractions[a] = static_cast<float>(a) / 255.0F;
    return fractions;
}();

// A source pixel's blue, green and red, with 1 in the place of alpha: multiplied by alpha times a
// weight, the sums of the colours weighted by alpha and of alpha itself.
Channels unpack(Uint32 pixel)
{
    Uint32 const colour = (pixel & 0x00FFFFFF) | 0x01000000;
#if defined(__SSE2__)
    __m128i const zero = _mm_setzero_si128();
    __m128i const words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(colour)), zero);
    return reinterpret_cast<Channels>(_mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero)));
#else
    Bytes bytes;
    std::memcpy(&bytes, &colour, sizeof bytes);
    return __builtin_convertvector(bytes, Channels);
#endif
}

// The ARGB pixel of the sums: the colours divided by alpha's, alpha's times 255, each rounded half
// away from zero and clamped to a byte; nothing where no alpha is. A channel ranges from a little
// below 0 to a little above 255, where adding one half in double is exact, so truncating the sum
// rounds as std::lround does; values below zero end at zero or below, as clamped.
Uint32 pack(Channels sum)
{
    float const alpha = sum[3];
    if (alpha <= 0.0F)
        return 0;
    // Alpha's lane divided by one and the colours' multiplied by one: both exact, so that each lane
    // takes only its own operation.
    Channels const values = sum / Channels { alpha, alpha, alpha, 1.0F } * Channels { 1.0F, 1.0F, 1.0F, 255.0F };
    Whole const whole = __builtin_convertvector(__builtin_convertvector(values, Rounded) + 0.5, Whole);
#if defined(__SSE2__)
    // Saturating to 16 bits and then to unsigned bytes clamps to 0..255.
    __m128i const words = _mm_packs_epi32(reinterpret_cast<__m128i>(whole), reinterpret_cast<__m128i>(whole));
    return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
    Whole const clamped = whole < 0 ? 0 : (whole > 255 ? 255 : whole);
    Bytes const bytes = __builtin_convertvector(clamped, Bytes);
    Uint32 result = 0;
    std::memcpy(&result, &bytes, sizeof result);
    return result;
#endif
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

    // A horizontal pass into premultiplied sums, then the vertical pass, one destination row at a
    // time: only the source rows that row covers are held, in a ring that each source row enters
    // once, in order.
    //
    // A transparent pixel adds exactly nothing (its weight is zero), so the work is spared where
    // a row has only such pixels: each held row keeps the cells from the first to the last that
    // any pixel with alpha reaches, the others zero; a destination row is worked out only over the
    // cells its covered rows keep, the rest of it transparent. A picture's transparent surround
    // costs little more than reading it.
    struct CellSpan {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    std::size_t rows_held = 1;
    for (std::size_t line = 0; line + 1 < rows.offsets.size(); ++line)
        rows_held = std::max(rows_held, rows.offsets[line + 1] - rows.offsets[line]);
    std::vector<Channels> held(rows_held * width);
    std::vector<CellSpan> held_spans(rows_held);
    auto const slot = [&](int source_row) { return static_cast<std::size_t>(source_row) % rows_held; };
    // One source row: each pixel's colours (unpack), and its alpha as a fraction.
    std::vector<Channels> unpacked(column_count);
    std::vector<float> alphas(column_count);
    std::vector<Channels> sums(width);
    // The last source column (counted from first_column) that each cell reads.
    std::vector<std::size_t> last_read(width);
    for (std::size_t cell = 0; cell < width; ++cell)
        last_read[cell] = static_cast<std::size_t>(columns.firsts[cell] - first_column)
            + (columns.offsets[cell + 1] - columns.offsets[cell]) - 1;
    int next_source_row = rows.firsts.front();
    auto const resample_across = [&](int y) {
        auto const* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) + y * source->pitch)
            + first_column;
        Channels* across = &held[slot(y) * width];
        CellSpan& kept = held_spans[slot(y)];
        // The first and last pixels with alpha, and the cells that read them or any between.
        std::size_t first_shown = 0;
        while (first_shown < column_count && (row[first_shown] | opaque_alpha) < 0x01000000)
            ++first_shown;
        if (first_shown == column_count) {
            kept = {};
            return;
        }
        std::size_t last_shown = column_count - 1;
        while ((row[last_shown] | opaque_alpha) < 0x01000000)
            --last_shown;
        kept.begin = 0;
        while (last_read[kept.begin] < first_shown)
            ++kept.begin;
        kept.end = width;
        while (static_cast<std::size_t>(columns.firsts[kept.end - 1] - first_column) > last_shown)
            --kept.end;
        if (kept.begin >= kept.end) {
            kept = {}; // its pixels with alpha lie between the cells' taps
            return;
        }
        std::size_t const read_from = static_cast<std::size_t>(columns.firsts[kept.begin] - first_column);
        for (std::size_t x = read_from; x <= last_read[kept.end - 1]; ++x) {
            Uint32 const pixel = row[x] | opaque_alpha;
            unpacked[x] = unpack(pixel);
            alphas[x] = kAlphaFractions[pixel >> 24];
        }
        for (std::size_t cell = kept.begin; cell < kept.end; ++cell) {
            auto const first_pixel = static_cast<std::size_t>(columns.firsts[cell] - first_column);
            Channels const* pixel = unpacked.data() + first_pixel;
            float const* alpha = alphas.data() + first_pixel;
            float const* weight = columns.weights.data() + columns.offsets[cell];
            std::size_t const taps = columns.offsets[cell + 1] - columns.offsets[cell];
            Channels sum {};
            for (std::size_t k = 0; k < taps; ++k)
                sum += pixel[k] * (alpha[k] * weight[k]);
            across[cell] = sum;
        }
    };
    for (int y = 0; y < window.height; ++y) {
        auto const line = static_cast<std::size_t>(y);
        int const first = rows.firsts[line];
        std::size_t const taps = rows.offsets[line + 1] - rows.offsets[line];
        int const last = first + static_cast<int>(taps) - 1;
        for (next_source_row = std::max(next_source_row, first); next_source_row <= last; ++next_source_row)
            resample_across(next_source_row);
        // The cells any covered row keeps; in each covered row, those it does not keep are zeroed.
        CellSpan shown { width, 0 };
        for (int source_row = first; source_row <= last; ++source_row) {
            CellSpan const& kept = held_spans[slot(source_row)];
            if (kept.begin < kept.end) {
                shown.begin = std::min(shown.begin, kept.begin);
                shown.end = std::max(shown.end, kept.end);
            }
        }
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(result->pixels) + y * result->pitch);
        if (shown.begin >= shown.end) {
            std::fill(out, out + width, 0);
            continue;
        }
        std::fill(out, out + shown.begin, 0);
        std::fill(out + shown.end, out + width, 0);
        for (int source_row = first; source_row <= last; ++source_row) {
            CellSpan const& kept = held_spans[slot(source_row)];
            Channels* cells = &held[slot(source_row) * width];
            std::size_t const begin = kept.begin < kept.end ? kept.begin : shown.end;
            std::size_t const end = kept.begin < kept.end ? kept.end : shown.end;
            std::fill(cells + shown.begin, cells + std::max(begin, shown.begin), Channels {});
            std::fill(cells + std::max(end, shown.begin), cells + shown.end, Channels {});
        }
        float const* weights = &rows.weights[rows.offsets[line]];
        // Row by row of the covered ones, each cell's sum taking them in order from zero.
        {
            Channels const* cells = &held[slot(first) * width];
            float const weight = weights[0];
            for (std::size_t x = shown.begin; x < shown.end; ++x)
                sums[x] = Channels {} + cells[x] * weight;
        }
        for (std::size_t k = 1; k < taps; ++k) {
            Channels const* cells = &held[slot(first + static_cast<int>(k)) * width];
            float const weight = weights[k];
            for (std::size_t x = shown.begin; x < shown.end; ++x)
                sums[x] += cells[x] * weight;
        }
        for (std::size_t x = shown.begin; x < shown.end; ++x)
            out[x] = pack(sums[x]);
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
