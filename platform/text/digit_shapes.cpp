#include "platform/text/digit_shapes.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// Arabic-Indic digit zero, U+0660, in UTF-8: the others follow it in the last byte.
constexpr char kArabicIndicLead = '\xD9';
constexpr unsigned char kArabicIndicZero = 0xA0;

// Where Arabic counts in ٠-٩ by default: the regions whose defaultNumberingSystem is arab in the
// CLDR (48, as Chromium and node report it). Arabic alone (ar, ar_001) counts in 0-9 there, as do
// the Maghreb (ar_DZ, ar_EH, ar_LY, ar_MA, ar_TN) and the Emirates (ar_AE).
constexpr std::array<std::string_view, 21> kArabicIndicRegions { "BH", "DJ", "EG", "ER", "IL", "IQ", "JO", "KM",
    "KW", "LB", "MR", "OM", "PS", "QA", "SA", "SD", "SO", "SS", "SY", "TD", "YE" };

bool is_lower(char c)
{
    return c >= 'a' && c <= 'z';
}
bool is_upper(char c)
{
    return c >= 'A' && c <= 'Z';
}
bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// A region subtag: two capital letters or three digits.
bool is_region(std::string_view text)
{
    return (text.size() == 2 && std::ranges::all_of(text, is_upper))
        || (text.size() == 3 && std::ranges::all_of(text, is_digit));
}
// A script subtag (browser's tags only): a capital and three small letters.
bool is_script(std::string_view text)
{
    return text.size() == 4 && is_upper(text[0]) && std::all_of(text.begin() + 1, text.end(), is_lower);
}

}

std::optional<DigitShapes> digit_shapes_named(std::string_view name)
{
    if (name == "latin")
        return DigitShapes::Latin;
    if (name == "arabic-indic")
        return DigitShapes::ArabicIndic;
    return std::nullopt;
}

std::string with_digit_shapes(std::string_view utf8_text, DigitShapes shapes)
{
    if (shapes == DigitShapes::Latin)
        return std::string(utf8_text);
    std::string drawn;
    drawn.reserve(utf8_text.size() * 2);
    for (char c : utf8_text) {
        if (is_digit(c)) {
            drawn += kArabicIndicLead;
            drawn += static_cast<char>(kArabicIndicZero + (c - '0'));
        } else {
            drawn += c;
        }
    }
    return drawn;
}

bool holds_arabic_indic_digits(std::string_view utf8_text)
{
    for (std::size_t i = 0; i + 1 < utf8_text.size(); ++i) {
        auto const next = static_cast<unsigned char>(utf8_text[i + 1]);
        if (utf8_text[i] == kArabicIndicLead && next >= kArabicIndicZero && next < kArabicIndicZero + 10)
            return true;
    }
    return false;
}

DigitShapes digit_shapes_of_locale(std::string_view locale)
{
    // The system's language[_REGION][.codeset][@modifier], or the browser's
    // language[-Script][-REGION][-...].
    locale = locale.substr(0, locale.find_first_of(".@"));
    auto const separator = locale.find_first_of("_-");
    if (locale.substr(0, separator) != "ar")
        return DigitShapes::Latin;
    std::string_view region;
    if (separator != std::string_view::npos) {
        std::string_view rest = locale.substr(separator + 1);
        if (rest.empty())
            return DigitShapes::Latin; // "ar_", "ar-": malformed
        if (locale[separator] == '-') {
            auto const take = [&] {
                auto const next = rest.find('-');
                std::string_view const subtag = rest.substr(0, next);
                rest = next == std::string_view::npos ? std::string_view {} : rest.substr(next + 1);
                return subtag;
            };
            std::string_view const first = take();
            bool const script_alone = is_script(first) && rest.empty();
            region = is_script(first) && !script_alone ? take() : first;
            if (!script_alone && !is_region(region))
                return DigitShapes::Latin; // malformed
            if (script_alone)
                region = {};
        } else if (!is_region(rest)) {
            return DigitShapes::Latin; // malformed
        } else {
            region = rest;
        }
    }
    bool const counts_in_arab = std::ranges::find(kArabicIndicRegions, region) != kArabicIndicRegions.end();
    return counts_in_arab ? DigitShapes::ArabicIndic : DigitShapes::Latin;
}

}
