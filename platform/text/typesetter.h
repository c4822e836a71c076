#pragma once

#include "platform/base/recent_cache.h"
#include "platform/base/surface.h"
#include "platform/text/design_font.h"
#include "platform/text/digit_shapes.h"
#include "platform/text/face_finder.h"
#include "platform/text/text_measurer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

namespace platform {

// A font file open in SDL_ttf. SDL_ttf's own type stays in typesetter.cpp: its header brings all of
// SDL's, whose SDL_main renames the program's main on Windows.
class OpenFont;

// Lays out and renders texts with SDL_ttf, Arabic shaped and joined right to left, the digits 0-9
// drawn in the shapes chosen (measured as written).
// Each font file is opened once for each script and set to the size a text asks for before it is
// measured or rendered, rather than opened again at every size; the most recently rendered texts
// are kept for reuse.
class Typesetter final : public TextMeasurer {
public:
    Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    // The text's size as written, whatever the digits' shapes: an auto-sized label keeps the same
    // box under either choice.
    PixelSize measure(const DesignFont& font, std::string_view text) override;
    // The text in one colour over a transparent surround, its digits in the shapes chosen; owned
    // by the typesetter.
    SDL_Surface* render(const DesignFont& font, std::string_view text, std::uint32_t rgb);

    // The shapes the digits 0-9 are drawn in from now on; 0-9 until set.
    void set_digit_shapes(DigitShapes shapes) { m_digit_shapes = shapes; }
    DigitShapes digit_shapes() const { return m_digit_shapes; }

private:
    // SDL_ttf, started for as long as the typesetter lives: the first member, so that it ends
    // after every face has closed.
    struct Library {
        Library();
        ~Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };
    struct FontCloser {
        void operator()(OpenFont* font) const;
    };
    using FontPtr = std::unique_ptr<OpenFont, FontCloser>;

    // An open face and the pixel size it is set to.
    struct Face {
        FontPtr font;
        int pixel_size = 0;
    };
    // The face chosen for a design font and script, and the pixel size it is shown at.
    struct Chosen {
        Face* face;
        int pixel_size;
    };

    Chosen open(const DesignFont& font, std::string_view text);
    // The chosen face, set to its size.
    static OpenFont& sized(const Chosen& chosen);
    static SurfacePtr rasterise(OpenFont& face, const std::string& text, std::uint32_t rgb);

    struct RenderedKey {
        Face* face;
        int pixel_size;
        std::string text;
        std::uint32_t rgb;
        auto operator<=>(const RenderedKey&) const = default;
    };
    Library m_library;
    FaceFinder m_finder;
    // Open faces by file, script and made-up bold; and the face chosen for each design font and
    // script, with and without Arabic-Indic digits (which not every face has).
    std::map<std::tuple<std::string, Script, bool>, Face> m_faces;
    std::map<std::tuple<std::string, float, bool, Script, bool>, Chosen> m_chosen;
    DigitShapes m_digit_shapes = DigitShapes::Latin;
    RecentCache<RenderedKey, SurfacePtr> m_rendered;
};

}
