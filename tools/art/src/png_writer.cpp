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

}
