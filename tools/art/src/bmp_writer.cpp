/*
 * Writes a canvas as an uncompressed 24-bit BMP. Both headers and all pixel rows go into one byte
 * vector, which is then written in a single call. Transparency is flattened over a matte colour,
 * since the pixels are written without alpha.
 */
#include "bmp_writer.h"

#include "little_endian.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace art {

void write_bmp(const Canvas& canvas, const std::filesystem::path& path, Rgb matte)
{
    const int width = canvas.width();
    const int height = canvas.height();
    // Each row is padded to a multiple of 4 bytes. A width of 5 gives 15 bytes, and (15 + 3) & ~3
    // = 16.
    const std::uint32_t row_bytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t image_bytes = row_bytes * static_cast<std::uint32_t>(height);
    constexpr std::uint32_t headers = 14 + 40;

    std::vector<unsigned char> out;
    // BITMAPFILEHEADER
    out.push_back('B');
    out.push_back('M');
    put32(out, headers + image_bytes);
    put32(out, 0);
    put32(out, headers);
    // BITMAPINFOHEADER: bottom-up rows (positive height), one plane, 24 bits, BI_RGB, 72 DPI.
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, image_bytes);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);

    // Cairo's pixels are premultiplied ARGB: over the matte, each channel is c + (1 - a) matte.
    const std::uint32_t* pixels = canvas.pixels();
    const int stride = canvas.stride_pixels();
    // Premultiplied channels are already scaled by alpha, so only the matte, given from 0 to 1, is
    // weighted. A fully transparent pixel comes out as matte × 255.
    auto over = [](std::uint32_t channel, double alpha, double matte_channel) {
        return static_cast<unsigned char>(std::lround(channel + (1 - alpha) * matte_channel * 255));
    };
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t row_start = out.size();
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[y * stride + x];
            const double alpha = (p >> 24) / 255.0;
            out.push_back(over(p & 0xFF, alpha, matte.b));
            out.push_back(over((p >> 8) & 0xFF, alpha, matte.g));
            out.push_back(over((p >> 16) & 0xFF, alpha, matte.r));
        }
        // The padding bytes are zeros.
        out.resize(row_start + row_bytes, 0);
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // A file that failed to open also fails here, so both cases throw.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

}
