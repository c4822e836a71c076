// Faces built into the program, for systems without fontconfig: the same faces the system's fonts
// give on Debian, so that texts look the same everywhere.
#include "platform/text/face_finder.h"

#include "platform_faces.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <memory>

namespace platform {

namespace {

struct BuiltInFace {
    const char* family;
    const char* file;
    std::span<const std::byte> (*bytes)();
};

// One weight of each family: the bold one, which every text of the game is set in.
constexpr BuiltInFace kFaces[] = {
    { "Noto Sans Arabic UI", "NotoSansArabicUI-Bold.ttf", faces::NotoSansArabicUI_Bold_ttf },
    { "Liberation Sans", "LiberationSans-Bold.ttf", faces::LiberationSans_Bold_ttf },
    { "DejaVu Sans", "DejaVuSans-Bold.ttf", faces::DejaVuSans_Bold_ttf },
};

// Families that stand for another, as Debian's font configuration has them; any other family not
// built in is shown in the default face.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    { "Arial", "Liberation Sans" },
    { "Helvetica", "Liberation Sans" },
};
constexpr std::string_view kDefaultFamily = "DejaVu Sans";

const BuiltInFace* face_of_family(std::string_view family)
{
    for (auto const& [alias, target] : kAliases) {
        if (family == alias)
            family = target;
    }
    auto const found = std::ranges::find(kFaces, family, &BuiltInFace::family);
    return found == std::end(kFaces) ? nullptr : &*found;
}

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

bool shows_every_letter(const BuiltInFace& face, const FaceRequest& request)
{
    auto const bytes = face.bytes();
    std::unique_ptr<TTF_Font, FontCloser> const font(
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, request.pixel_size));
    if (!font)
        throw FontError(std::string("cannot open the built-in font ") + face.file + ": " + TTF_GetError());
    return std::ranges::all_of(request.letters,
        [&](char32_t letter) { return letter <= ' ' || TTF_GlyphIsProvided32(font.get(), letter) != 0; });
}

}

FaceFinder::FaceFinder()
{
    if (TTF_Init() != 0)
        throw FontError(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

FaceFinder::~FaceFinder()
{
    TTF_Quit();
}

const char* FaceFinder::missing_face_advice()
{
    return "the faces built into the program cannot show it";
}

// The first family of the request that is built in, else the default face, if it shows every
// letter of the text.
std::optional<FaceChoice> FaceFinder::find(const FaceRequest& request) const
{
    BuiltInFace const* face = nullptr;
    for (auto const& family : request.families) {
        if ((face = face_of_family(family)))
            break;
    }
    if (!face)
        face = face_of_family(kDefaultFamily);
    if (!shows_every_letter(*face, request))
        return std::nullopt;
    return FaceChoice { .file = face->file,
        .bytes = face->bytes(),
        .family = face->family,
        .pixel_size = request.pixel_size,
        .bold = request.bold,
        .script = request.script };
}

}
