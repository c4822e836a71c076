#include "platform/text/face_finder.h"

#include "platform/text/digit_shapes.h"

#include <cmath>
#include <iterator>

namespace platform {

namespace {

// The face choice, written once. Arabic texts take a clear Arabic face before the stored family,
// since the stored Latin faces carry no Arabic letters; controls with no font of their own take
// the interface font.
constexpr const char* kArabicFaces[] = { "Noto Sans Arabic UI", "Noto Sans Arabic", "DejaVu Sans" };
constexpr const char* kInterfaceFamily = "DejaVu Sans";
constexpr float kInterfaceSizePoints = 11.25F;
constexpr bool kInterfaceBold = true;
constexpr double kPixelsPerPoint = 96.0 / 72.0;

std::vector<char32_t> code_points(std::string_view utf8)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < utf8.size();) {
        auto const lead = static_cast<unsigned char>(utf8[i]);
        int const length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// The Arabic-Indic digits are no letters: a number alone is read left to right, as 0-9 are.
bool is_arabic_letter(char32_t c)
{
    if ((c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9))
        return false;
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF)
        || (c >= 0xFE70 && c <= 0xFEFF);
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

FaceChoice FaceFinder::choose(const DesignFont& font, std::string_view utf8_text) const
{
    bool const stored = !font.family.empty();
    float const points = stored ? font.size_points : kInterfaceSizePoints;
    std::string const family = stored ? font.family : kInterfaceFamily;

    FaceRequest request;
    request.script = script_of(utf8_text);
    if (request.script == Script::Arabic)
        request.families.assign(std::begin(kArabicFaces), std::end(kArabicFaces));
    request.families.push_back(family);
    request.pixel_size = static_cast<int>(std::lround(points * kPixelsPerPoint));
    request.bold = stored ? font.bold : kInterfaceBold;
    request.letters = code_points(utf8_text);

    if (auto choice = find(request))
        return *choice;
    // A face without the Arabic-Indic digits (Liberation Sans, in Arial's place) gives way to the
    // interface face, which has them: the balloons then draw ٠-٩ as the aiming buttons do.
    if (request.script == Script::Latin && family != kInterfaceFamily && holds_arabic_indic_digits(utf8_text)) {
        request.families = { kInterfaceFamily };
        if (auto choice = find(request))
            return *choice;
    }
    throw FontError("no installed font can show \"" + std::string(utf8_text) + "\" in " + family + " ("
        + missing_face_advice() + ")");
}

}
