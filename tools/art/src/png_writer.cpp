/*
 * Encodes a canvas's cairo surface as PNG, either to a file or into a byte vector. Both flush the
 * surface first, so pixels written directly into its memory are included, and both throw
 * std::runtime_error carrying cairo's status text if encoding fails.
 */
#include "png_writer.h"

#include <stdexcept>
#include <string>

namespace art {

void write_png(const Canvas& canvas, const std::filesystem::path& path)
{
    cairo_surface_flush(canvas.surface());
    cairo_status_t status = cairo_surface_write_to_png(canvas.surface(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path.string() + ": " + cairo_status_to_string(status));
}

std::vector<unsigned char> encode_png(const Canvas& canvas)
{
    std::vector<unsigned char> bytes;
    // Stream callback: cairo passes each chunk here, and it is appended to the vector given as the
    // closure. It always reports success, so failures can only come from cairo itself.
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        auto& out = *static_cast<std::vector<unsigned char>*>(closure);
        out.insert(out.end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_flush(canvas.surface());
    cairo_status_t status = cairo_surface_write_to_png_stream(canvas.surface(), append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot encode a PNG: ") + cairo_status_to_string(status));
    return bytes;
}

}
