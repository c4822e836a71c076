#include "svg_writer.h"

#include "canvas.h"

#include <cairo-svg.h>

#include <fstream>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>

namespace art {

namespace {

// cairo names some elements after the number of the surface they came from, which counts every
// surface the program has made so far: "surface36" after 35 other pictures, "surface1" alone.
// Renumbers them in the order they first appear, so the file does not depend on what else was
// drawn before it.
std::string renumber_surface_ids(const std::string& text)
{
    static const std::regex id(R"((id="|#)(surface|image|source)(\d+))");
    std::map<std::string, std::map<std::string, int>> numbers; // by kind, old number to new
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), id), end; it != end; ++it) {
        const std::smatch& m = *it;
        auto& kind = numbers[m[2]];
        auto [at, added] = kind.emplace(m[3], static_cast<int>(kind.size()) + 1);
        out.append(last, m[0].first);
        out += m[1].str() + m[2].str() + std::to_string(at->second);
        last = m[0].second;
    }
    out.append(last, text.cend());
    return out;
}

}

void write_svg(const std::filesystem::path& path, int width, int height, const std::function<void(cairo_t*)>& draw)
{
    std::string text;
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(append, &text, width, height);
    cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path.string() + ": " + cairo_status_to_string(status));

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << renumber_surface_ids(text);
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

}
