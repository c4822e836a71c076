// draw-pictures: draws every picture of the game and writes it into the given folder.
// Usage: draw-pictures OUTPUT_FOLDER [file names...]   (no names: all pictures)
#include "bmp_writer.h"
#include "gif_writer.h"
#include "ico_writer.h"
#include "jpeg_writer.h"
#include "pictures.h"
#include "png_writer.h"
#include "svg_writer.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace art;

namespace {

// Decides both which field of PictureFile draws the picture and which writer main calls for it.
enum class Format { gif, jpeg, png, svg, ico, bmp };

// A square drawing at any size, given the pixels a side it is drawn for: the icon.
using SquareDrawing = void (*)(cairo_t* cr, int pixels);

// One output file: its name inside the output folder, its pixel size, its format and the drawing
// for that format. main ignores the fields its format does not use.
struct PictureFile {
    std::string name;
    int width;
    int height;
    Format format;
    std::function<void(const Canvas&)> draw; // gif, jpeg, png and bmp
    GifOptions gif{};
    SquareDrawing square = nullptr; // svg (drawn at width) and ico (drawn at each of ico_sizes)
    std::vector<int> ico_sizes{};
    Rgb matte{1, 1, 1}; // bmp: what transparent parts are laid on
};

// Short names for the GIF colour-table choices, so each entry below fits on one line.
constexpr auto global = ColourTable::global;
constexpr auto local = ColourTable::local;
constexpr auto both = ColourTable::both;

// GIF options for pictures shown over the lawn: palette::lawn as the matte, plus the given colour
// table and interlacing.
GifOptions on_lawn(ColourTable table = global, bool interlaced = false)
{
    return {.matte = palette::lawn, .interlaced = interlaced, .table = table};
}

std::vector<PictureFile> picture_files()
{
    // Aggregate initialisation fills the fields in declaration order, so the sixth element of an
    // entry is its GifOptions, and any field left out keeps its default.
    std::vector<PictureFile> files = {
        {"garden.jpg", 1019, 753, Format::jpeg, draw_garden},
        {"arrow.png", 148, 32, Format::png, draw_arrow},
        {"balloon-tricolour.gif", 82, 109, Format::gif, [](auto& c) { draw_balloon(c, tricolour_scheme); }, on_lawn(both)},
        {"card-nine.gif", 61, 91, Format::gif, draw_card_nine,
            {.matte = palette::lawn, .screen_width = 130, .screen_height = 151, .left = 35, .top = 30}},
        {"bush-cream.gif", 100, 87, Format::gif, [](auto& c) { draw_bush(c, Bush::cream); }, on_lawn(local)},
        {"bush-red.gif", 160, 140, Format::gif, [](auto& c) { draw_bush(c, Bush::red); }, on_lawn(local)},
        {"tree.gif", 380, 699, Format::gif, draw_tree, {.matte = rgb8(70, 118, 52), .interlaced = true}},
        {"clouds.gif", 615, 157, Format::gif, draw_clouds, {.matte = palette::sky, .interlaced = true}},
        {"shrub.gif", 606, 695, Format::gif, draw_shrub, on_lawn(global)},
        {"banner.gif", 387, 101, Format::gif, draw_banner,
            {.matte = palette::lawn, .table = both, .screen_width = 484, .screen_height = 117, .left = 50, .top = 9}},
    };
    // Each icon PNG passes the canvas width to draw_icon, so the icon gets the detail that suits
    // that many pixels.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 192, 256, 512})
        files.push_back({"icon-" + std::to_string(size) + ".png", size, size, Format::png,
            [](const Canvas& c) { draw_icon(c.cr(), c.width()); }});
    files.push_back({"icon-maskable-512.png", 512, 512, Format::png,
        [](const Canvas& c) { draw_maskable_icon(c.cr(), c.width()); }});
    // The installer's pictures (packaging/windows/installer.nsi.in): its pages are white.
    files.push_back({"installer-welcome.bmp", 164, 314, Format::bmp, draw_installer_welcome});
    files.push_back({"installer-header.bmp", 150, 57, Format::bmp, draw_installer_header});
    // The two empty braces fill draw and gif, which puts draw_icon into square. In the ICO entry
    // the element after it fills ico_sizes.
    files.push_back({"icon.svg", 256, 256, Format::svg, {}, {}, draw_icon});
    files.push_back({"icon.ico", 256, 256, Format::ico, {}, {}, draw_icon, {16, 24, 32, 48, 64, 256}});
    // Each row gives the width and height for one digit, indexed by d: for example, balloon-3.gif
    // is 82 x 109.
    const int balloon_sizes[10][2] = {{85, 105}, {80, 106}, {88, 108}, {82, 109}, {86, 101}, {82, 98}, {88, 110}, {82, 102}, {82, 105}, {82, 99}};
    const int torn_sizes[10][2] = {{113, 117}, {112, 117}, {115, 125}, {112, 117}, {106, 115}, {113, 117}, {112, 117}, {100, 117}, {112, 118}, {113, 118}};
    const int burst_sizes[10][2] = {{153, 111}, {153, 111}, {166, 122}, {153, 111}, {152, 111}, {153, 111}, {153, 111}, {153, 113}, {153, 112}, {153, 112}};
    for (int d = 0; d < 10; ++d) {
        auto n = std::to_string(d);
        // Balloons for digits 0, 3, 6 and 9 use both colour tables and the others the global one.
        // Every torn and burst picture uses local tables.
        files.push_back({"balloon-" + n + ".gif", balloon_sizes[d][0], balloon_sizes[d][1], Format::gif,
            [d](auto& c) { draw_balloon(c, d); }, on_lawn(d % 3 == 0 ? both : global)});
        files.push_back({"torn-" + n + ".gif", torn_sizes[d][0], torn_sizes[d][1], Format::gif,
            [d](auto& c) { draw_torn_balloon(c, d); }, on_lawn(local)});
        files.push_back({"burst-" + n + ".gif", burst_sizes[d][0], burst_sizes[d][1], Format::gif,
            [d](auto& c) { draw_burst(c, d); }, on_lawn(local)});
    }
    const int flower_sizes[15][2] = {{100, 125}, {100, 137}, {100, 92}, {100, 78}, {86, 125}, {100, 94}, {100, 69}, {100, 106},
        {100, 88}, {100, 110}, {100, 98}, {100, 84}, {95, 119}, {156, 160}, {189, 193}};
    for (int k = 0; k < 15; ++k) {
        char name[32];
        // %02d pads the kind to two digits: kind 3 gives flower-03.gif and kind 14 gives
        // flower-14.gif.
        std::snprintf(name, sizeof name, "flower-%02d.gif", k);
        bool interlaced = k == 1 || k == 5 || k == 9;
        // Kinds 0..11 use local colour tables and 12..14 the global one. Only kinds 1, 5 and 9 are
        // interlaced.
        GifOptions options = on_lawn(k < 12 ? local : global, interlaced);
        options.gif87a = k == 12; // kept as an old-style GIF87a file that still carries its transparency
        files.push_back({name, flower_sizes[k][0], flower_sizes[k][1], Format::gif, [k](auto& c) { draw_flower(c, k); }, options});
    }
    return files;
}

}

// Writes every picture, or only those named after the folder, into the folder in the list's order,
// and prints each name and size.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [file names...]\n", argv[0]);
        return 2;
    }
    std::filesystem::path folder = argv[1];
    // The names given after the folder. An empty list means every picture.
    std::vector<std::string> wanted(argv + 2, argv + argc);
    try {
        if (!std::filesystem::is_directory(folder))
            throw std::runtime_error("no such folder: " + folder.string());
        auto files = picture_files();
        // Every name is checked before anything is drawn, so an unknown name stops the run before
        // a single file is written.
        for (const auto& name : wanted)
            if (std::none_of(files.begin(), files.end(), [&](auto& f) { return f.name == name; }))
                throw std::runtime_error("no picture is called " + name);
        for (const auto& file : files) {
            // Output follows the list's order, not the order of the arguments, and a name given
            // twice is still written only once.
            if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), file.name) == wanted.end())
                continue;
            auto path = folder / file.name;
            // SVG and ICO entries use the square drawing instead of a canvas drawing: the SVG is
            // drawn once at its width, the ICO once for each size in ico_sizes.
            if (file.format == Format::svg) {
                write_svg(path, file.width, file.height, [&](cairo_t* cr) { file.square(cr, file.width); });
            } else if (file.format == Format::ico) {
                std::vector<Canvas> images;
                for (int size : file.ico_sizes) {
                    // emplace_back returns the new canvas, so each size is drawn into its own
                    // image before check examines that image's context.
                    file.square(images.emplace_back(size, size).cr(), size);
                    check(images.back().cr(), file.name.c_str());
                }
                write_ico(images, path);
            } else {
                Canvas canvas(file.width, file.height);
                file.draw(canvas);
                check(canvas.cr(), file.name.c_str());
                switch (file.format) {
                case Format::gif: write_gif(canvas, path, file.gif); break;
                // JPEG at quality 90, with 150 dots per inch recorded in the header.
                case Format::jpeg: write_jpeg(canvas, path, 90, 150); break;
                case Format::bmp: write_bmp(canvas, path, file.matte); break;
                // Only png reaches this default, because svg and ico were handled above.
                default: write_png(canvas, path); break;
                }
            }
            // The name is left-aligned in 22 columns and each dimension takes a 4-wide field, so
            // the sizes line up in columns.
            std::printf("%-22s %4d x %-4d\n", file.name.c_str(), file.width, file.height);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "draw-pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
