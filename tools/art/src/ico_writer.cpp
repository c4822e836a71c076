/*
 * Packs square canvases into one icon file: each is checked, sorted by side with ties in input
 * order, and encoded as PNG. A 6-byte header and one 16-byte entry per image come first, then the
 * PNG data in the same order. The whole file is built in memory and written at once.
 */
#include "ico_writer.h"

#include "little_endian.h"
#include "png_writer.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace art {

void write_ico(const std::vector<Canvas>& images, const std::filesystem::path& path)
{
    // The image count is a 16-bit field.
    if (images.empty() || images.size() > 0xFFFF)
        throw std::runtime_error("cannot write " + path.string() + ": an icon holds 1 to 65535 images");
    std::vector<const Canvas*> order;
    for (const Canvas& image : images) {
        // Width and height are one byte each, 0 standing for 256, so larger sides cannot be
        // recorded.
        if (image.width() != image.height() || image.width() < 1 || image.width() > 256)
            throw std::runtime_error("cannot write " + path.string() + ": icon images are squares of 1 to 256 pixels");
        order.push_back(&image);
    }
    // Sorting pointers leaves the caller's vector as it is; pngs[i] belongs to order[i].
    std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) { return a->width() < b->width(); });

    std::vector<std::vector<unsigned char>> pngs;
    for (const Canvas* image : order)
        pngs.push_back(encode_png(*image));

    // ICONDIR: reserved, type 1 (icon), count; then one 16-byte ICONDIRENTRY per image.
    std::vector<unsigned char> out;
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<unsigned>(order.size()));
    // Data starts after header and entries; example: 3 images start at 6 + 48 = 54, each later
    // offset adding the previous PNG's size.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const int size = order[i]->width();
        out.push_back(static_cast<unsigned char>(size == 256 ? 0 : size)); // width, 0 meaning 256
        out.push_back(static_cast<unsigned char>(size == 256 ? 0 : size)); // height
        out.push_back(0); // no palette
        out.push_back(0); // reserved
        put16(out, 1); // colour planes
        put16(out, 32); // bits per pixel
        put32(out, static_cast<std::uint32_t>(pngs[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(pngs[i].size());
    }
    for (const auto& png : pngs)
        out.insert(out.end(), png.begin(), png.end());

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // A failed open or write leaves the stream failed, so this one check covers both.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

}
