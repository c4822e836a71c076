/*
 * Turns a canvas into a one-frame GIF. Pixels at least half opaque are blended over the matte and
 * reduced to at most 255 palette entries; every other pixel gets the one remaining entry, the
 * transparent index. quantize keeps exact colours when few enough, else uses giflib's median cut.
 * write_gif then pads the palette to a power of two, builds the index raster, and writes the
 * screen description, graphic control extension, image description and rows in that order, with
 * guards that close the file and free the colour map if a step throws.
 */
#include "gif_writer.h"

#include <gif_lib.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace art {

namespace {

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& what, int error)
{
    // GifErrorString gives null for codes it does not know, hence the fallback text.
    const char* text = GifErrorString(error);
    throw std::runtime_error("cannot write " + path.string() + ": " + what + " (" + (text ? text : "unknown error") + ")");
}

struct Quantized {
    std::vector<GifColorType> colours; // opaque colours only
    std::vector<GifByteType> indices;  // one per opaque pixel
};

// Exact palette when the picture has few colours, otherwise giflib's median cut.
Quantized quantize(const std::vector<GifByteType>& r, const std::vector<GifByteType>& g, const std::vector<GifByteType>& b,
    const std::filesystem::path& path)
{
    Quantized q;
    std::map<std::uint32_t, GifByteType> exact;
    // Distinct colours are keyed as 0xRRGGBB; the scan stops at 256, which already rules out the
    // exact palette.
    for (size_t i = 0; i < r.size() && exact.size() <= 255; ++i)
        exact.emplace((r[i] << 16) | (g[i] << 8) | b[i], 0);
    // At most 255 keeps one slot free for the transparent index, which write_gif places right
    // after the last colour.
    if (exact.size() <= 255) {
        for (auto& [key, index] : exact) {
            // Indices follow the map's ascending key order, so the palette is sorted by packed
            // colour.
            index = static_cast<GifByteType>(q.colours.size());
            q.colours.push_back({GifByteType(key >> 16), GifByteType(key >> 8), GifByteType(key)});
        }
        for (size_t i = 0; i < r.size(); ++i)
            q.indices.push_back(exact.at((r[i] << 16) | (g[i] << 8) | b[i]));
        return q;
    }
    // Median cut is also asked for 255 colours; the pixels go in as one row of r.size() pixels,
    // and size returns the count actually used.
    int size = 255;
    q.colours.resize(256);
    q.indices.resize(r.size());
    if (GifQuantizeBuffer(static_cast<unsigned>(r.size()), 1, &size, const_cast<GifByteType*>(r.data()),
            const_cast<GifByteType*>(g.data()), const_cast<GifByteType*>(b.data()), q.indices.data(), q.colours.data())
        == GIF_ERROR)
        throw std::runtime_error("cannot reduce the colours of " + path.string());
    q.colours.resize(static_cast<size_t>(size));
    return q;
}

}

void write_gif(const Canvas& canvas, const std::filesystem::path& path, const GifOptions& options)
{
    const int w = canvas.width(), h = canvas.height();
    const std::uint32_t* px = canvas.pixels();
    std::vector<bool> opaque(static_cast<size_t>(w) * h);
    std::vector<GifByteType> r, g, b;
    // Clamps because colour plus the matte's share can pass 1.0.
    auto to8 = [](double v) { return static_cast<GifByteType>(std::clamp(std::lround(v * 255), 0L, 255L)); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Canvas rows are stride_pixels apart, but rows in opaque and the raster are w apart.
            std::uint32_t p = px[y * canvas.stride_pixels() + x];
            double a = (p >> 24) / 255.0;
            // Example: alpha byte 127 gives 0.498 and the pixel turns transparent; 128 gives 0.502
            // and it is kept.
            if (a < 0.5)
                continue;
            opaque[y * w + x] = true;
            // Premultiplied colour plus the matte under the uncovered part.
            r.push_back(to8(((p >> 16) & 0xFF) / 255.0 + options.matte.r * (1 - a)));
            g.push_back(to8(((p >> 8) & 0xFF) / 255.0 + options.matte.g * (1 - a)));
            b.push_back(to8((p & 0xFF) / 255.0 + options.matte.b * (1 - a)));
        }
    if (r.empty())
        throw std::runtime_error("cannot write " + path.string() + ": the picture is empty");
    Quantized q = quantize(r, g, b, path);
    const int transparent = static_cast<int>(q.colours.size());
    // GIF tables hold a power of two from 2 to 256 entries. Example: 5 colours put transparent at
    // 5, 6 entries are needed, the loop gives 8; 255 colours give 256.
    int table_size = 2;
    while (table_size < transparent + 1)
        table_size *= 2;
    q.colours.resize(static_cast<size_t>(table_size), GifColorType{0, 0, 0});
    // A viewer that ignores transparency shows the matte there; padding entries stay black.
    q.colours[transparent] = {to8(options.matte.r), to8(options.matte.g), to8(options.matte.b)};

    // k walks q.indices in step with the kept pixels, which were pushed in this same row order.
    std::vector<GifByteType> raster(static_cast<size_t>(w) * h, static_cast<GifByteType>(transparent));
    for (size_t i = 0, k = 0; i < raster.size(); ++i)
        if (opaque[i])
            raster[i] = q.indices[k++];

    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif)
        fail(path, "cannot open the file", error);
    // Holds a reference, so clearing gif before the final close stops a second close; on a throw
    // it closes and ignores that error.
    struct Closer {
        GifFileType*& gif;
        ~Closer()
        {
            if (gif) {
                int ignored = 0;
                EGifCloseFile(gif, &ignored);
            }
        }
    } closer{gif};
    ColorMapObject* map = GifMakeMapObject(table_size, q.colours.data());
    if (!map)
        throw std::runtime_error("cannot write " + path.string() + ": cannot make a colour table");
    struct MapFree {
        ColorMapObject* map;
        ~MapFree() { GifFreeMapObject(map); }
    } map_free{map};

    // True asks giflib for a GIF89 header.
    EGifSetGifVersion(gif, !options.gif87a);
    // ColourTable::both sets both flags, writing the same map as global and local table.
    const bool global = options.table != ColourTable::local;
    const bool local = options.table != ColourTable::global;
    const int screen_w = options.screen_width ? options.screen_width : w;
    const int screen_h = options.screen_height ? options.screen_height : h;
    // The background colour index is the transparent one.
    if (EGifPutScreenDesc(gif, screen_w, screen_h, 8, transparent, global ? map : nullptr) == GIF_ERROR)
        fail(path, "cannot write the screen description", gif->Error);
    GifByteType control[4] = {0x01, 0, 0, static_cast<GifByteType>(transparent)}; // transparent flag, no delay
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_ERROR)
        fail(path, "cannot write the graphic control extension", gif->Error);
    if (EGifPutImageDesc(gif, options.left, options.top, w, h, options.interlaced, local ? map : nullptr) == GIF_ERROR)
        fail(path, "cannot write the image description", gif->Error);
    std::vector<int> rows;
    // Interlaced rows go in four passes: every 8th from 0, every 8th from 4, every 4th from 2,
    // then odd rows. Example h = 10: 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    if (options.interlaced) {
        for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = start; y < h; y += step)
                rows.push_back(y);
    } else {
        for (int y = 0; y < h; ++y)
            rows.push_back(y);
    }
    for (int y : rows)
        if (EGifPutLine(gif, &raster[static_cast<size_t>(y) * w], w) == GIF_ERROR)
            fail(path, "cannot write the pixels", gif->Error);
    // Clearing gif first idles the guard, so a close failure is reported, not ignored.
    GifFileType* closing = gif;
    gif = nullptr;
    if (EGifCloseFile(closing, &error) == GIF_ERROR)
        fail(path, "cannot finish the file", error);
}

}
