/*
 * Encodes a Cairo canvas as a JPEG file through libjpeg. Each row of 32-bit pixels is unpacked
 * into red, green and blue bytes and passed to the compressor one scanline at a time. libjpeg
 * reports fatal errors through its error_exit hook. Here that hook longjmps back to a setjmp point
 * inside write_jpeg, where the compressor is destroyed, the file is closed and a
 * std::runtime_error carrying libjpeg's message is thrown, so the process does not exit.
 */
#include "jpeg_writer.h"

#include <cstdio>
#include <jpeglib.h>
#include <csetjmp>
#include <stdexcept>
#include <string>
#include <vector>

namespace art {

namespace {
// base must stay the first member: libjpeg hands back only a pointer to it, and on_error casts
// that pointer to the whole ErrorManager to reach message and jump.
struct ErrorManager {
    jpeg_error_mgr base;
    char message[JMSG_LENGTH_MAX];
    std::jmp_buf jump;
};

[[noreturn]] void on_error(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}
}

void write_jpeg(const Canvas& canvas, const std::filesystem::path& path, int quality, int dots_per_inch)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot open " + path.string() + " for writing");
    jpeg_compress_struct info {};
    ErrorManager errors {};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = on_error;
    std::vector<unsigned char> row(static_cast<size_t>(canvas.width()) * 3);
    // setjmp returns nonzero only when on_error jumps back here. It is armed before the first
    // libjpeg call that can fail, so every such error lands in this cleanup.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::fclose(file);
        throw std::runtime_error("cannot write " + path.string() + ": " + errors.message);
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(canvas.width());
    info.image_height = static_cast<JDIMENSION>(canvas.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the colour space has to be set first. The
    // settings after it then override the defaults.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.comp_info[0].h_samp_factor = 2; // full-resolution luma over 2x2-subsampled chroma
    info.comp_info[0].v_samp_factor = 2;
    info.comp_info[1].h_samp_factor = info.comp_info[1].v_samp_factor = 1;
    info.comp_info[2].h_samp_factor = info.comp_info[2].v_samp_factor = 1;
    info.write_JFIF_header = TRUE;
    info.density_unit = 1; // dots per inch
    info.X_density = info.Y_density = static_cast<UINT16>(dots_per_inch);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    const std::uint32_t* px = canvas.pixels();
    while (info.next_scanline < info.image_height) {
        const std::uint32_t* line = px + info.next_scanline * canvas.stride_pixels();
        for (int x = 0; x < canvas.width(); ++x) {
            // Each 32-bit pixel holds red in bits 16..23, green in 8..15 and blue in 0..7. The top
            // byte is dropped.
            row[x * 3] = (line[x] >> 16) & 0xFF;
            row[x * 3 + 1] = (line[x] >> 8) & 0xFF;
            row[x * 3 + 2] = line[x] & 0xFF;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // fclose can fail while flushing buffered output, so its result decides whether the file
    // counts as written.
    if (std::fclose(file) != 0)
        throw std::runtime_error("cannot finish writing " + path.string());
}

}
