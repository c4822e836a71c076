// Faces from the system's fonts, found through fontconfig.
#include "platform/text/face_finder.h"

#include <cerrno>
#include <chrono>
#include <fontconfig/fontconfig.h>
#include <future>
#include <iostream>
#include <memory>

namespace platform {

namespace {

// Face finders alive; the first starts fontconfig and the last ends it.
int g_finders = 0;
// fontconfig's start, which reads its configuration and caches: on a thread of its own, so that it
// runs while the program opens its window, until the first face is looked for.
std::shared_future<bool> g_started;

// How long fontconfig may take to start before the program says that it waits for it: a font
// folder on a stalled network share, or a cache another program rebuilds, holds it without end, and
// the wait is then told rather than silent.
constexpr auto kPatience = std::chrono::seconds(3);

void wait_for_fontconfig()
{
    if (g_started.wait_for(kPatience) == std::future_status::timeout)
        std::cerr << program_invocation_short_name << ": still waiting for the system's font lookup (fontconfig) ..."
                  << std::endl;
    if (!g_started.get())
        throw FontError("fontconfig could not start");
}

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* fc_text(const std::string& text)
{
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

}

FaceFinder::FaceFinder()
{
    if (g_finders == 0)
        g_started = std::async(std::launch::async, [] { return FcInit() == FcTrue; }).share();
    ++g_finders;
}

FaceFinder::~FaceFinder()
{
    if (--g_finders == 0 && g_started.get())
        FcFini();
}

const char* FaceFinder::missing_face_advice()
{
    return "install the Debian packages fonts-noto-ui-core, fonts-liberation and fonts-dejavu-core";
}

// The best face fontconfig offers for the families in order, or nothing if it cannot show every
// letter of the text.
std::optional<FaceChoice> FaceFinder::find(const FaceRequest& request) const
{
    wait_for_fontconfig();
    PatternPtr pattern(FcPatternCreate());
    for (auto const& family : request.families)
        FcPatternAddString(pattern.get(), FC_FAMILY, fc_text(family));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, request.pixel_size);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    if (request.script == Script::Arabic)
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ar"));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr found(FcFontMatch(nullptr, pattern.get(), &result));
    if (!found)
        return std::nullopt;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    FcCharSet* charset = nullptr;
    if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch
        || FcPatternGetCharSet(found.get(), FC_CHARSET, 0, &charset) != FcResultMatch)
        return std::nullopt;
    for (char32_t letter : request.letters) {
        if (letter > ' ' && !FcCharSetHasChar(charset, letter))
            return std::nullopt;
    }
    FcPatternGetString(found.get(), FC_FAMILY, 0, &family);
    return FaceChoice { .file = reinterpret_cast<const char*>(file),
        .bytes = {},
        .family = family ? reinterpret_cast<const char*>(family) : "",
        .pixel_size = request.pixel_size,
        .bold = request.bold,
        .script = request.script };
}

}
