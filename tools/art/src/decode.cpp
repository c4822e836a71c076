#include "decode.h"

#include <gif_lib.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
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
    if (DGifSlurp(gif) == GIF_ERROR || gif->ImageCount < 1) {
        DGifCloseFile(gif, &error);
        throw std::runtime_error("cannot decode " + path.string());
    }
    const SavedImage& frame = gif->SavedImages[0];
    const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
    int transparent = -1;
    for (int i = 0; i < frame.ExtensionBlockCount; ++i) {
        GraphicsControlBlock control;
        if (frame.ExtensionBlocks[i].Function == GRAPHICS_EXT_FUNC_CODE
            && DGifExtensionToGCB(frame.ExtensionBlocks[i].ByteCount, frame.ExtensionBlocks[i].Bytes, &control) == GIF_OK)
            transparent = control.TransparentColor;
    }
    int w = frame.ImageDesc.Width, h = frame.ImageDesc.Height;
    Decoded out{Canvas(w, h), gif->SWidth, gif->SHeight};
    std::uint32_t* px = out.canvas.pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int index = frame.RasterBits[y * w + x];
            if (index == transparent || !map || index >= map->ColorCount)
                continue;
            const GifColorType& c = map->Colors[index];
            px[y * out.canvas.stride_pixels() + x] = 0xFF000000u | (c.Red << 16) | (c.Green << 8) | c.Blue;
        }
    out.canvas.mark_dirty();
    DGifCloseFile(gif, &error);
    return out;
}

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
    errors.base.error_exit = [](j_common_ptr i) { std::longjmp(reinterpret_cast<JpegErrors*>(i->err)->jump, 1); };
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        throw std::runtime_error("cannot decode " + path.string());
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
    Decoded out{Canvas(w, h), w, h};
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    std::uint32_t* px = out.canvas.pixels();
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

}

Decoded decode_file(const std::filesystem::path& path)
{
    auto ext = path.extension().string();
    if (ext == ".gif")
        return decode_gif(path);
    if (ext == ".jpg")
        return decode_jpeg(path);
    if (ext == ".png") {
        Canvas canvas(cairo_image_surface_create_from_png(path.c_str()));
        int w = canvas.width(), h = canvas.height();
        return {std::move(canvas), w, h};
    }
    throw std::runtime_error("unknown picture format: " + path.string());
}

}
