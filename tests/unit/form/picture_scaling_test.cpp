// The game's pictures scaled to every size the game draws them at have the very pixels of the
// plain resampling below, which works one channel at a time in floats: the one the game first
// shipped with, kept here as the reference. The form is drawn at its own size whatever the window's
// (the window's scale, fractional full-screen ones included, applies to the drawn frame afterwards),
// so these sizes are those of every scale.
#include "form/frmdelvano.h"
#include "platform/drawing/scaled_bitmaps.h"
#include "platform/text/typesetter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::PixelSize;

struct Spans {
    std::vector<int> firsts;
    std::vector<std::size_t> offsets;
    std::vector<float> weights;
};

Spans reference_spans(int source_length, int destination_length)
{
    Spans result;
    result.offsets.push_back(0);
    double const scale = static_cast<double>(source_length) / destination_length;
    for (int d = 0; d < destination_length; ++d) {
        if (scale < 1.0) {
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

std::uint32_t source_pixel(SDL_Surface* surface, int x, int y)
{
    std::uint32_t const value = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch)[x];
    return surface->format->Amask == 0 ? value | 0xFF000000 : value;
}

// Area averaging (bilinear when enlarging) of alpha-weighted colours, pixel by pixel.
std::vector<std::uint32_t> reference_resample(SDL_Surface* source, PixelSize size)
{
    Spans const columns = reference_spans(source->w, size.width);
    Spans const rows = reference_spans(source->h, size.height);
    auto const width = static_cast<std::size_t>(size.width);
    // The horizontal pass over every source row, premultiplied: alpha, red, green, blue.
    std::vector<float> across(static_cast<std::size_t>(source->h) * width * 4);
    for (int y = 0; y < source->h; ++y) {
        for (std::size_t cell = 0; cell < width; ++cell) {
            float sum[4] = {};
            int x = columns.firsts[cell];
            for (std::size_t k = columns.offsets[cell]; k < columns.offsets[cell + 1]; ++k, ++x) {
                std::uint32_t const p = source_pixel(source, x, y);
                float const alpha = static_cast<float>(p >> 24) / 255.0F * columns.weights[k];
                sum[0] += alpha;
                sum[1] += static_cast<float>((p >> 16) & 0xFF) * alpha;
                sum[2] += static_cast<float>((p >> 8) & 0xFF) * alpha;
                sum[3] += static_cast<float>(p & 0xFF) * alpha;
            }
            std::copy(sum, sum + 4, &across[(static_cast<std::size_t>(y) * width + cell) * 4]);
        }
    }
    std::vector<std::uint32_t> result(width * static_cast<std::size_t>(size.height));
    auto const rounded = [](float value) { return static_cast<long>(static_cast<double>(value) + 0.5); };
    auto const channel = [&](float value) { return static_cast<std::uint32_t>(std::clamp(rounded(value), 0L, 255L)); };
    for (int y = 0; y < size.height; ++y) {
        auto const line = static_cast<std::size_t>(y);
        for (std::size_t x = 0; x < width; ++x) {
            float sum[4] = {};
            int source_row = rows.firsts[line];
            for (std::size_t k = rows.offsets[line]; k < rows.offsets[line + 1]; ++k, ++source_row) {
                float const* cell = &across[(static_cast<std::size_t>(source_row) * width + x) * 4];
                for (int c = 0; c < 4; ++c)
                    sum[c] += cell[c] * rows.weights[k];
            }
            result[line * width + x] = sum[0] <= 0.0F ? 0
                                                      : channel(sum[0] * 255.0F) << 24 | channel(sum[1] / sum[0]) << 16
                    | channel(sum[2] / sum[0]) << 8 | channel(sum[3] / sum[0]);
        }
    }
    return result;
}

struct Shown {
    std::string holder;
    const platform::Bitmap* bitmap;
    PixelSize size;
};

// Every picture of the form at the size its holder shows it, where that is not its own; and each
// falling piece's picture at every height it takes as it shrinks on its way down (81 pixels
// high at the start, ten twips less at each step, over thirty steps).
std::vector<Shown> sizes_the_game_draws(const form::Frmdelvano& form)
{
    std::vector<Shown> shown;
    auto const add = [&](const platform::Image& image) {
        if (image.picture().is_empty() || !image.is_stretched())
            return;
        platform::PixelRect const bounds = image.pixel_bounds();
        PixelSize const size { bounds.width, bounds.height };
        const platform::Bitmap* bitmap = image.picture().bitmap();
        if (size != PixelSize { bitmap->width(), bitmap->height() })
            shown.push_back({ image.name(), bitmap, size });
    };
    for (auto const* images : { &form.Image1, &form.Image2, &form.Image3, &form.Image5, &form.Image6, &form.Image8,
             &form.Image9 })
        for (auto const& image : *images)
            add(image);
    add(form.Image4);
    add(form.Image7);
    platform::PixelRect const piece = form.Image6[0].pixel_bounds();
    for (auto const& image : form.Image6) {
        for (int step = 0; step <= 30; ++step) {
            int const height = static_cast<int>((1215 - 10 * step) / 15.0F);
            shown.push_back({ image.name() + " falling", image.picture().bitmap(), { piece.width, height } });
        }
    }
    return shown;
}

TEST(PictureScaling, EverySizeTheGameDrawsHasThePixelsOfThePlainResampling)
{
    platform::VirtualClock clock;
    platform::Typesetter typesetter;
    form::Frmdelvano const form(clock, typesetter);
    std::vector<Shown> const shown = sizes_the_game_draws(form);
    ASSERT_GT(shown.size(), 700U);
    for (Shown const& picture : shown) {
        SCOPED_TRACE(picture.holder + " at " + std::to_string(picture.size.width) + " x "
            + std::to_string(picture.size.height));
        SDL_Surface* source = picture.bitmap->surface();
        platform::SurfacePtr const scaled = platform::resample(source, picture.size);
        std::vector<std::uint32_t> const expected = reference_resample(source, picture.size);
        int differing = 0;
        for (int y = 0; y < picture.size.height; ++y) {
            auto const* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(scaled->pixels) + static_cast<std::ptrdiff_t>(y) * scaled->pitch);
            for (int x = 0; x < picture.size.width; ++x)
                differing += row[x] != expected[static_cast<std::size_t>(y * picture.size.width + x)];
        }
        EXPECT_EQ(differing, 0) << "pixels differ";
    }
}

}
