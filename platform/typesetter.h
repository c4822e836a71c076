#pragma once

#include "platform/clock.h"
#include "platform/font.h"
#include "platform/recent_cache.h"
#include "platform/surface.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// No installed face can show a text.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Script { Latin, Arabic };

// The script a text is written in: Arabic when it holds an Arabic letter.
Script script_of(std::string_view utf8_text);

// The face chosen for a text: the file, the pixel size and how it is shaped.
struct FaceChoice {
    std::string file;
    std::string family;
    int pixel_size = 0;
    bool bold = false;
    Script script = Script::Latin;
};

// Chooses, through fontconfig, the face that shows a text in a design font: the stored family,
// weight and size, and the text's language. Throws FontError when no face can show the text.
FaceChoice choose_face(const FontSpec& font, std::string_view utf8_text);

// Lays out and renders texts with SDL_ttf, Arabic shaped and joined right to left.
// Faces are opened once; the most recently rendered texts are kept for reuse.
class Typesetter final : public TextMeasurer {
public:
    Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    PixelSize measure(const FontSpec& font, std::string_view text) override;
    // The text in one colour over a transparent surround; owned by the typesetter.
    SDL_Surface* render(const FontSpec& font, std::string_view text, std::uint32_t rgb);

private:
    // fontconfig and SDL_ttf, started for as long as a typesetter lives (the last one ends them):
    // the first member, so they end after every face has closed.
    struct Libraries {
        Libraries();
        ~Libraries();
        Libraries(const Libraries&) = delete;
        Libraries& operator=(const Libraries&) = delete;
    };
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

    TTF_Font* open(const FontSpec& font, std::string_view text);
    static SurfacePtr rasterise(TTF_Font* face, const std::string& text, std::uint32_t rgb);

    struct RenderedKey {
        TTF_Font* font;
        std::string text;
        std::uint32_t rgb;
        auto operator<=>(const RenderedKey&) const = default;
    };
    Libraries m_libraries;
    // Open faces by file, pixel size and script; and the face chosen for each design font and script.
    std::map<std::tuple<std::string, int, Script>, FontPtr> m_faces;
    std::map<std::tuple<std::string, float, bool, Script>, TTF_Font*> m_chosen;
    RecentCache<RenderedKey, SurfacePtr> m_rendered;
};

}
