// icon-sheet: shows every size of the program's icon for judging it by eye: each enlarged to
// about 256 pixels with its pixels kept square and sharp, then each at its own size on a light
// panel and on a dark one, as a menu or a dock shows it.
// Usage: icon-sheet PICTURE_FOLDER OUTPUT.png
#include "png_writer.h"
#include "shading.h"
#include "text.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

using namespace art;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE_FOLDER OUTPUT.png\n", argv[0]);
        return 2;
    }
    try {
        const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256};
        std::vector<Canvas> icons;
        for (int size : sizes) {
            auto path = std::filesystem::path(argv[1]) / ("icon-" + std::to_string(size) + ".png");
            icons.emplace_back(cairo_image_surface_create_from_png(path.c_str()));
            if (icons.back().width() != size || icons.back().height() != size)
                throw std::runtime_error(path.string() + " is not " + std::to_string(size) + " pixels square");
        }
        const int gap = 16, caption = 20, cell = 256;
        const int columns = 4, enlarged_rows = 2;
        const int panel_height = 256 + 2 * gap;
        const int width = gap + columns * (cell + gap);
        const int height = gap + enlarged_rows * (cell + caption + gap) + 2 * panel_height;
        Canvas sheet(width, height);
        cairo_t* cr = sheet.cr();
        set_colour(cr, rgb8(128, 128, 128));
        cairo_paint(cr);
        TextStyle label{.font = "DejaVu Sans 10", .colour = {1, 1, 1}, .outline = 2.5, .outline_colour = rgb8(30, 30, 30)};
        // Enlarged, nearest neighbour, on a checkerboard that shows the transparent corners.
        for (size_t i = 0; i < sizes.size(); ++i) {
            const int size = sizes[i], scale = cell / size, shown = size * scale;
            const double x = gap + (i % columns) * (cell + gap) + (cell - shown) / 2.0;
            const double y = gap + (i / columns) * (cell + caption + gap) + (cell - shown) / 2.0;
            for (int cy = 0; cy < shown; cy += 16)
                for (int cx = 0; cx < shown; cx += 16) {
                    set_colour(cr, ((cx + cy) / 16) % 2 ? rgb8(200, 200, 200) : rgb8(232, 232, 232));
                    cairo_rectangle(cr, x + cx, y + cy, std::min(16, shown - cx), std::min(16, shown - cy));
                    cairo_fill(cr);
                }
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, icons[i].surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_paint(cr);
            cairo_restore(cr);
            std::string text = std::to_string(size) + " px" + (scale > 1 ? ", x" + std::to_string(scale) : "");
            draw_text_centred(cr, text, gap + (i % columns) * (cell + gap) + cell / 2.0,
                gap + (i / columns) * (cell + caption + gap) + cell + caption / 2.0, label);
        }
        // Each at its own size, side by side, on a light panel and a dark one.
        const Rgb panels[2] = {rgb8(246, 245, 244), rgb8(36, 31, 49)};
        for (int p = 0; p < 2; ++p) {
            const double top = gap + enlarged_rows * (cell + caption + gap) + p * panel_height;
            set_colour(cr, panels[p]);
            cairo_rectangle(cr, 0, top, width, panel_height);
            cairo_fill(cr);
            double x = gap;
            for (size_t i = 0; i < sizes.size(); ++i) {
                cairo_set_source_surface(cr, icons[i].surface(), x, top + gap + 256 - sizes[i]);
                cairo_paint(cr);
                x += sizes[i] + gap;
            }
        }
        check(cr, "drawing the icon sheet");
        write_png(sheet, argv[2]);
        std::printf("wrote %s\n", argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "icon-sheet: %s\n", error.what());
        return 1;
    }
    return 0;
}
