// contact-sheet: lays out every picture of a folder at its own size on the garden's green, each
// with its file name and pixel size, and writes the sheet as a PNG. A Windows icon shows its
// images side by side; SVG files are left out (nothing here draws SVG: the icon's is the same
// drawing as icon-256.png).
// Usage: contact-sheet PICTURE_FOLDER OUTPUT.png
#include "decode.h"
#include "png_writer.h"
#include "shading.h"
#include "text.h"

#include <algorithm>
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
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
            if (entry.is_regular_file() && entry.path().extension() != ".svg")
                files.push_back(entry.path());
        if (files.empty())
            throw std::runtime_error(std::string("no pictures in ") + argv[1]);
        std::sort(files.begin(), files.end());
        struct Cell {
            std::string caption;
            Decoded picture;
            int x = 0, y = 0;
        };
        std::vector<Cell> cells;
        for (const auto& file : files) {
            Decoded picture = decode_file(file);
            std::string caption = file.filename().string() + "  " + std::to_string(picture.canvas.width()) + "x"
                + std::to_string(picture.canvas.height());
            if (!picture.sizes.empty())
                caption = file.filename().string() + "  " + picture.sizes;
            else if (picture.screen_width != picture.canvas.width() || picture.screen_height != picture.canvas.height())
                caption += " in " + std::to_string(picture.screen_width) + "x" + std::to_string(picture.screen_height);
            cells.push_back({caption, std::move(picture)});
        }
        // Row by row, as many as fit in the sheet's width.
        const int sheet_width = 1700, gap = 16, caption_height = 18;
        int x = gap, y = gap, row_height = 0;
        for (Cell& cell : cells) {
            int w = std::max(cell.picture.canvas.width(), 150), h = cell.picture.canvas.height() + caption_height;
            if (x + w + gap > sheet_width) {
                x = gap;
                y += row_height + gap;
                row_height = 0;
            }
            cell.x = x;
            cell.y = y;
            x += w + gap;
            row_height = std::max(row_height, h);
        }
        Canvas sheet(sheet_width, y + row_height + gap);
        cairo_t* cr = sheet.cr();
        set_colour(cr, palette::lawn);
        cairo_paint(cr);
        TextStyle label{.font = "DejaVu Sans 9", .colour = {1, 1, 1}, .outline = 2.5, .outline_colour = rgb8(20, 50, 20)};
        for (const Cell& cell : cells) {
            cairo_set_source_surface(cr, cell.picture.canvas.surface(), cell.x, cell.y);
            cairo_paint(cr);
            double w, h;
            measure_text(cr, cell.caption, label, w, h);
            draw_text_centred(cr, cell.caption, cell.x + w / 2, cell.y + cell.picture.canvas.height() + caption_height / 2.0 + 1, label);
        }
        check(cr, "drawing the contact sheet");
        write_png(sheet, argv[2]);
        std::printf("wrote %s: %zu pictures\n", argv[2], cells.size());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "contact-sheet: %s\n", error.what());
        return 1;
    }
    return 0;
}
