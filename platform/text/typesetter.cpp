/*
 * Turns a design font and a text into an SDL_ttf face, then into a size or a rendered surface.
 * open asks the FaceFinder for a face, opens each file once for each script and made-up bold, and
 * remembers the choice for each font, script and digit kind. sized then sets that shared face to
 * the pixel size the choice needs before SDL_ttf uses it. render reshapes the digits first, so the
 * face is chosen for the text as drawn.
 */
#include "platform/text/typesetter.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {

namespace {
// How many rendered texts are kept for reuse.
constexpr std::size_t kRenderedTextsKept = 96;
}

// Owns one TTF_Font and closes it when destroyed; it cannot be copied, so each font is closed
// once.
class OpenFont {
public:
    explicit OpenFont(TTF_Font* font)
        : m_font(font)
    {
    }
    ~OpenFont() { TTF_CloseFont(m_font); }
    OpenFont(const OpenFont&) = delete;
    OpenFont& operator=(const OpenFont&) = delete;

    TTF_Font* get() const { return m_font; }

private:
    TTF_Font* m_font;
};

void Typesetter::FontCloser::operator()(OpenFont* font) const
{
    delete font;
}

Typesetter::Library::Library()
{
    if (TTF_Init() != 0)
        throw FontError(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

Typesetter::Library::~Library()
{
    TTF_Quit();
}

Typesetter::Typesetter()
    : m_rendered(kRenderedTextsKept)
{
}

Typesetter::Chosen Typesetter::open(const DesignFont& font, std::string_view text)
{
    Script const script = script_of(text);
    auto const chosen_key
        = std::make_tuple(font.family, font.size_points, font.bold, script, holds_arabic_indic_digits(text));
    if (auto it = m_chosen.find(chosen_key); it != m_chosen.end())
        return it->second;

    FaceChoice const choice = m_finder.choose(font, text);
    // A face without a bold weight of its own is emboldened.
    bool const made_bold = choice.bold && choice.file.find("Bold") == std::string::npos;
    // Pixel size is not part of this key: one open face serves every size, and sized() resizes it
    // on use. Made-up bold is part of the key, because the bold style is set on the opened font
    // itself.
    Face& face = m_faces[std::make_tuple(choice.file, script, made_bold)];
    if (!face.font) {
        TTF_Font* opened = choice.is_built_in()
            ? TTF_OpenFontRW(
                SDL_RWFromConstMem(choice.bytes.data(), static_cast<int>(choice.bytes.size())), 1, choice.pixel_size)
            : TTF_OpenFont(choice.file.c_str(), choice.pixel_size);
        if (!opened)
            throw FontError("cannot open the font " + choice.file + ": " + TTF_GetError());
        face.font.reset(new OpenFont(opened));
        face.pixel_size = choice.pixel_size;
        if (made_bold)
            TTF_SetFontStyle(face.font->get(), TTF_STYLE_BOLD);
        if (script == Script::Arabic) {
            TTF_SetFontScriptName(face.font->get(), "Arab");
            TTF_SetFontDirection(face.font->get(), TTF_DIRECTION_RTL);
        }
    }
    Chosen const chosen { &face, choice.pixel_size };
    m_chosen[chosen_key] = chosen;
    return chosen;
}

OpenFont& Typesetter::sized(const Chosen& chosen)
{
    Face& face = *chosen.face;
    // Example: 8.25 pt and 11.25 pt texts in one file share a face at 11 and 15 pixels, and each
    // switch between them calls TTF_SetFontSize once.
    if (face.pixel_size != chosen.pixel_size) {
        if (TTF_SetFontSize(face.font->get(), chosen.pixel_size) != 0)
            throw FontError("cannot set a font to " + std::to_string(chosen.pixel_size) + " pixels: " + TTF_GetError());
        face.pixel_size = chosen.pixel_size;
    }
    return *face.font;
}

PixelSize Typesetter::measure(const DesignFont& font, std::string_view text)
{
    TTF_Font* face = sized(open(font, text)).get();
    int width = 0;
    int height = TTF_FontHeight(face);
    if (!text.empty() && TTF_SizeUTF8(face, std::string(text).c_str(), &width, &height) != 0)
        throw FontError(std::string("cannot measure a text: ") + TTF_GetError());
    return { width, height };
}

SDL_Surface* Typesetter::render(const DesignFont& font, std::string_view text, std::uint32_t rgb)
{
    if (text.empty())
        return nullptr;
    std::string drawn = with_digit_shapes(text, m_digit_shapes);
    // Digits are reshaped before the face is chosen, so a text drawn in ٠-٩ gets a face that has
    // them; measure chooses from the text as written.
    Chosen const chosen = open(font, drawn);
    // The pixel size is in the key because one face is rendered at several sizes.
    RenderedKey const key { chosen.face, chosen.pixel_size, std::move(drawn), rgb };
    return m_rendered.obtain(key, [&] { return rasterise(sized(chosen), key.text, rgb); }).get();
}

SurfacePtr Typesetter::rasterise(OpenFont& face, const std::string& text, std::uint32_t rgb)
{
    SDL_Color const colour { static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
        255 };
    SurfacePtr surface(TTF_RenderUTF8_Blended(face.get(), text.c_str(), colour));
    if (!surface)
        throw FontError(std::string("cannot render a text: ") + TTF_GetError());
    return surface;
}

}
