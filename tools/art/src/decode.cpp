/*
 * Turns GIF, JPEG, PNG and PNG-in-icon files into a Decoded canvas plus the size the picture is
 * meant to be shown at. decode_file picks a decoder by extension. The GIF and JPEG decoders write
 * opaque pixels straight into a fresh transparent canvas between pixels() and mark_dirty(). Icon
 * images are decoded one by one by cairo and then composited side by side through the canvas's
 * context. Failures the code detects are reported by throwing std::runtime_error.
 */
#include "decode.h"

#include <gif_lib.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace art {

namespace {

Decoded decode_gif(const std::filesystem::path& path)
{
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif)
        throw std::runtime_error("cannot open " + path.string() + ": " + GifErrorString(error));
    // Only the first frame is used. A file that decodes to no frames is closed before the throw.
    if (DGifSlurp(gif) == GIF_ERROR || gif->ImageCount < 1) {
        DGifCloseFile(gif, &error);
        throw std::runtime_error("cannot decode " + path.string());
    }
    const SavedImage& frame = gif->SavedImages[0];
    // A frame's local colour map takes precedence over the global one. Both may be absent, in
    // which case every pixel is skipped below and stays transparent.
    const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
    int transparent = -1;
    // When several graphics control blocks are present, the last one that parses decides the
    // transparent index. The value -1 means none, and no raster byte can equal it.
    for (int i = 0; i < frame.ExtensionBlockCount; ++i) {
        GraphicsControlBlock control;
        if (frame.ExtensionBlocks[i].Function == GRAPHICS_EXT_FUNC_CODE
            && DGifExtensionToGCB(frame.ExtensionBlocks[i].ByteCount, frame.ExtensionBlocks[i].Bytes, &control) == GIF_OK)
            transparent = control.TransparentColor;
    }
    int w = frame.ImageDesc.Width, h = frame.ImageDesc.Height;
    // The canvas takes the frame's size, while the reported screen size is the GIF's logical
    // screen. This lets the contact sheet show a frame that is smaller than its screen.
    Decoded out{Canvas(w, h), gif->SWidth, gif->SHeight};
    std::uint32_t* px = out.canvas.pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int index = frame.RasterBits[y * w + x];
            // Transparent indices, indices past the colour map and frames with no map are all
            // skipped, keeping the canvas's initial transparent pixel.
            if (index == transparent || !map || index >= map->ColorCount)
                continue;
            const GifColorType& c = map->Colors[index];
            // With alpha at 0xFF, premultiplied and straight colour agree, so the palette bytes go
            // in unchanged. For example, red 200, green 100, blue 50 becomes 0xFFC86432.
            px[y * out.canvas.stride_pixels() + x] = 0xFF000000u | (c.Red << 16) | (c.Green << 8) | c.Blue;
        }
    out.canvas.mark_dirty();
    DGifCloseFile(gif, &error);
    return out;
}

// libjpeg's error manager followed by the jump target. error_exit casts the err pointer back to
// this struct, which relies on base being the first member.
struct JpegErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

Decoded decode_jpeg(const std::filesystem::path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw std::runtime_error("cannot open " + path.string());
    jpeg_decompress_struct info {};
    JpegErrors errors {};
    info.err = jpeg_std_error(&errors.base);
    // Replaces libjpeg's default error_exit, which ends the process, with a jump back to the
    // setjmp below.
    errors.base.error_exit = [](j_common_ptr i) { std::longjmp(reinterpret_cast<JpegErrors*>(i->err)->jump, 1); };
    // setjmp returns non-zero only when error_exit jumps back here. The decompressor and the file
    // are then released, and the failure becomes an exception.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        throw std::runtime_error("cannot decode " + path.string());
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // Requests three-byte RGB output, which the width × 3 row buffer below assumes.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
    Decoded out{Canvas(w, h), w, h};
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    std::uint32_t* px = out.canvas.pixels();
    // Reads one scanline at a time. y is captured before the read, because jpeg_read_scanlines
    // advances output_scanline.
    while (info.output_scanline < info.output_height) {
        int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < w; ++x)
            px[y * out.canvas.stride_pixels() + x] = 0xFF000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
    }
    out.canvas.mark_dirty();
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return out;
}

// A Windows icon whose images are PNGs: the images side by side, smallest first, bottoms aligned.
Decoded decode_ico(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // The whole file is held in memory. Every later read goes through the bounds-checked `little`,
    // or through the offset and size check done before each image's bytes are used.
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto fail = [&](const std::string& why) { return std::runtime_error("cannot decode " + path.string() + ": " + why); };
    // Reads `count` bytes starting at `at` as a little-endian unsigned number, throwing if they
    // run past the end. For example, the bytes 0x10 0x00 give 16.
    auto little = [&](size_t at, int count) {
        if (at + count > bytes.size())
            throw fail("the file ends early");
        unsigned value = 0;
        for (int i = count - 1; i >= 0; --i)
            value = (value << 8) | bytes[at + i];
        return value;
    };
    // Icon header: a reserved zero, then type 1, then the image count at offset 4.
    if (little(0, 2) != 0 || little(2, 2) != 1)
        throw fail("not an icon file");
    std::vector<Canvas> images;
    for (unsigned i = 0, count = little(4, 2); i < count; ++i) {
        // Directory entries are 16 bytes each, starting at offset 6. Bytes 8 and 12 of an entry
        // hold the image's byte length and its offset in the file.
        const size_t entry = 6 + 16 * i;
        const size_t size = little(entry + 8, 4), offset = little(entry + 12, 4);
        // Only PNG-encoded images are accepted. Each is checked by the eight-byte PNG signature at
        // its offset, after the bounds check makes that read valid.
        if (offset + size > bytes.size() || size < 8 || std::memcmp(&bytes[offset], "\x89PNG\r\n\x1a\n", 8) != 0)
            throw fail("image " + std::to_string(i) + " is not a PNG inside the file");
        struct Source {
            const unsigned char* at;
            size_t left;
        } source{&bytes[offset], size};
        // cairo pulls the PNG through this captureless callback. It refuses any read past the
        // image's own bytes and advances the cursor as it copies.
        auto read = [](void* closure, unsigned char* data, unsigned int length) {
            auto& s = *static_cast<Source*>(closure);
            if (length > s.left)
                return CAIRO_STATUS_READ_ERROR;
            std::memcpy(data, s.at, length);
            s.at += length;
            s.left -= length;
            return CAIRO_STATUS_SUCCESS;
        };
        // If cairo could not read the stream, the Canvas constructor throws.
        images.emplace_back(cairo_image_surface_create_from_png_stream(read, &source));
    }
    if (images.empty())
        throw fail("it holds no image");
    // Sorting by width orders the images from smallest to largest, and this order sets both the
    // layout and the caption's size list.
    std::sort(images.begin(), images.end(), [](const Canvas& a, const Canvas& b) { return a.width() < b.width(); });
    const int gap = 6;
    // Starting at -gap cancels the gap added after the last image. For example, widths 16, 32 and
    // 48 give -6 + 22 + 38 + 54 = 108, which is 96 plus two gaps.
    int width = -gap, height = 0;
    std::string sizes;
    for (const Canvas& image : images) {
        width += image.width() + gap;
        height = std::max(height, image.height());
        sizes += (sizes.empty() ? "" : " ") + std::to_string(image.width());
    }
    Decoded out{Canvas(width, height), width, height, sizes};
    int x = 0;
    for (const Canvas& image : images) {
        // The y offset puts every image's bottom edge on the canvas's bottom row.
        cairo_set_source_surface(out.canvas.cr(), image.surface(), x, height - image.height());
        cairo_paint(out.canvas.cr());
        x += image.width() + gap;
    }
    check(out.canvas.cr(), "laying out the images of an icon");
    return out;
}

}

Decoded decode_file(const std::filesystem::path& path)
{
    // Extensions are compared exactly as written, so case and spelling must match one of the four
    // below.
    auto ext = path.extension().string();
    if (ext == ".gif")
        return decode_gif(path);
    if (ext == ".jpg")
        return decode_jpeg(path);
    if (ext == ".png") {
        // cairo reports an unreadable PNG through an error surface, which the Canvas constructor
        // turns into an exception.
        Canvas canvas(cairo_image_surface_create_from_png(path.c_str()));
        int w = canvas.width(), h = canvas.height();
        return {std::move(canvas), w, h};
    }
    if (ext == ".ico")
        return decode_ico(path);
    throw std::runtime_error("unknown picture format: " + path.string());
}

}
