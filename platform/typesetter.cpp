/*
 * Chooses a face for a design font and a text through fontconfig, opens it in SDL_ttf and measures
 * or renders texts with it. choose_face turns the font into a pixel size, a weight and an ordered
 * list of families, with Arabic faces first when the text holds an Arabic code point. match keeps
 * fontconfig's answer only if its character set covers the text. Typesetter::open caches the
 * chosen face for each font and script, and measure and render both go through it; every
 * typesetter shares one start of fontconfig and SDL_ttf, counted in g_typesetters.
 */
#include "platform/typesetter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

namespace {

// The face choice, written once. Arabic texts take a clear Arabic face before the stored family,
// since the stored Latin faces carry no Arabic letters; controls with no font of their own take
// the interface font.
constexpr const char* kArabicFaces[] = { "Noto Sans Arabic UI", "Noto Sans Arabic", "DejaVu Sans" };
constexpr const char* kInterfaceFamily = "DejaVu Sans";
constexpr float kInterfaceSizePoints = 11.25F;
constexpr bool kInterfaceBold = true;
// 96 pixels per inch over 72 points per inch: 8.25 pt gives 11 pixels and 11.25 pt gives 15.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// How many rendered texts are kept for reuse.
constexpr std::size_t kRenderedTextsKept = 96;

std::vector<char32_t> code_points(std::string_view utf8)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < utf8.size();) {
        auto const lead = static_cast<unsigned char>(utf8[i]);
        // The length comes from the lead byte, and the mask keeps only its payload bits. Example:
        // U+0660 is D9 A0; 0xD9 & 0x1F is 0x19, and (0x19 << 6) | 0x20 is 0x660.
        int const length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

bool is_arabic_letter(char32_t c)
{
    // Covers Arabic, Arabic Supplement and the two presentation-form blocks; the digits U+0660 to
    // U+0669 lie in the first, so a text holding only those digits is Arabic here.
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF)
        || (c >= 0xFE70 && c <= 0xFEFF);
}

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// The best face fontconfig offers for the families in order, or nothing if it cannot show every
// letter of the text.
std::optional<FaceChoice> match(const std::vector<std::string>& families, int pixel_size, bool bold, Script script,
    const std::vector<char32_t>& letters)
{
    PatternPtr pattern(FcPatternCreate());
    for (auto const& family : families)
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, pixel_size);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    if (script == Script::Arabic)
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ar"));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // fontconfig gives its closest face even when none of the families is installed, which is why
    // the face's characters are checked below.
    PatternPtr found(FcFontMatch(nullptr, pattern.get(), &result));
    if (!found)
        return std::nullopt;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    FcCharSet* charset = nullptr;
    if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch
        || FcPatternGetCharSet(found.get(), FC_CHARSET, 0, &charset) != FcResultMatch)
        return std::nullopt;
    for (char32_t letter : letters) {
        // Spaces and control characters (anything at or below ' ', such as a line break) need not
        // be in the face.
        if (letter > ' ' && !FcCharSetHasChar(charset, letter))
            return std::nullopt;
    }
    FcPatternGetString(found.get(), FC_FAMILY, 0, &family);
    // The strings belong to found, which is destroyed on return, so they are copied into the
    // choice first. The bold returned is the weight that was asked for; open decides from the file
    // name whether to embolden.
    return FaceChoice { reinterpret_cast<const char*>(file), family ? reinterpret_cast<const char*>(family) : "",
        pixel_size, bold, script };
}

}

Script script_of(std::string_view utf8_text)
{
    for (char32_t c : code_points(utf8_text)) {
        if (is_arabic_letter(c))
            return Script::Arabic;
    }
    return Script::Latin;
}

FaceChoice choose_face(const FontSpec& font, std::string_view utf8_text)
{
    bool const stored = !font.family.empty();
    float const points = stored ? font.size_points : kInterfaceSizePoints;
    bool const bold = stored ? font.bold : kInterfaceBold;
    int const pixel_size = static_cast<int>(std::lround(points * kPixelsPerPoint));
    Script const script = script_of(utf8_text);

    std::vector<std::string> families;
    if (script == Script::Arabic)
        families.assign(std::begin(kArabicFaces), std::end(kArabicFaces));
    // An empty family marks a control with no font of its own, which takes the interface font: 15
    // pixels, bold.
    families.push_back(stored ? font.family : kInterfaceFamily);

    auto const letters = code_points(utf8_text);
    if (auto choice = match(families, pixel_size, bold, script, letters))
        return *choice;
    throw FontError("no installed font can show \"" + std::string(utf8_text) + "\" in "
        + (stored ? font.family : kInterfaceFamily)
        + " (install the Debian packages fonts-noto-ui-core and fonts-liberation)");
}

void Typesetter::FontCloser::operator()(TTF_Font* font) const
{
    TTF_CloseFont(font);
}

namespace {
// Typesetters alive; the first starts the libraries and the last ends them.
int g_typesetters = 0;
}

Typesetter::Libraries::Libraries()
{
    if (g_typesetters == 0) {
        // Only the first typesetter starts the libraries. If SDL_ttf fails, fontconfig is ended
        // again and the count is not raised, so a failed start leaves nothing running.
        if (!FcInit())
            throw FontError("fontconfig could not start");
        if (TTF_Init() != 0) {
            FcFini();
            throw FontError(std::string("SDL_ttf could not start: ") + TTF_GetError());
        }
    }
    ++g_typesetters;
}

Typesetter::Libraries::~Libraries()
{
    // Only the last typesetter to end stops SDL_ttf and then fontconfig.
    if (--g_typesetters > 0)
        return;
    TTF_Quit();
    FcFini();
}

Typesetter::Typesetter()
    : m_rendered(kRenderedTextsKept)
{
}

TTF_Font* Typesetter::open(const FontSpec& font, std::string_view text)
{
    Script const script = script_of(text);
    // The first text seen for a font and script settles its face; later texts with the same key
    // reuse it without asking fontconfig again.
    auto const chosen_key = std::make_tuple(font.family, font.size_points, font.bold, script);
    if (auto it = m_chosen.find(chosen_key); it != m_chosen.end())
        return it->second;

    FaceChoice const choice = choose_face(font, text);
    auto const face_key = std::make_tuple(choice.file, choice.pixel_size, script);
    FontPtr& face = m_faces[face_key];
    if (!face) {
        face.reset(TTF_OpenFont(choice.file.c_str(), choice.pixel_size));
        if (!face)
            throw FontError("cannot open the font " + choice.file + ": " + TTF_GetError());
        // A face is emboldened when bold was asked and its file name has no "Bold". The bold style
        // and the Arabic script and direction are set only once, when the file is opened.
        if (choice.bold && choice.file.find("Bold") == std::string::npos)
            TTF_SetFontStyle(face.get(), TTF_STYLE_BOLD);
        if (script == Script::Arabic) {
            TTF_SetFontScriptName(face.get(), "Arab");
            TTF_SetFontDirection(face.get(), TTF_DIRECTION_RTL);
        }
    }
    m_chosen[chosen_key] = face.get();
    return face.get();
}

PixelSize Typesetter::measure(const FontSpec& font, std::string_view text)
{
    TTF_Font* face = open(font, text);
    int width = 0;
    // The line height stands in for an empty text, whose width stays 0. TTF_SizeUTF8 needs a
    // terminated string, hence the copy.
    int height = TTF_FontHeight(face);
    if (!text.empty() && TTF_SizeUTF8(face, std::string(text).c_str(), &width, &height) != 0)
        throw FontError(std::string("cannot measure a text: ") + TTF_GetError());
    return { width, height };
}

SDL_Surface* Typesetter::render(const FontSpec& font, std::string_view text, std::uint32_t rgb)
{
    if (text.empty())
        return nullptr;
    TTF_Font* face = open(font, text);
    // Faces are opened separately for each size, so the face pointer also tells sizes apart in
    // this key.
    RenderedKey const key { face, std::string(text), rgb };
    return m_rendered.obtain(key, [&] { return rasterise(face, key.text, rgb); }).get();
}

SurfacePtr Typesetter::rasterise(TTF_Font* face, const std::string& text, std::uint32_t rgb)
{
    // Red, green and blue are the top, middle and low bytes: 0x336699 gives 0x33, 0x66 and 0x99,
    // fully opaque.
    SDL_Color const colour { static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
        255 };
    SurfacePtr surface(TTF_RenderUTF8_Blended(face, text.c_str(), colour));
    if (!surface)
        throw FontError(std::string("cannot render a text: ") + TTF_GetError());
    return surface;
}

}
