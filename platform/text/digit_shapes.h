#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The shapes the digits 0-9 of a text are drawn in: as written, or the Arabic-Indic ٠-٩ that
// children in Egypt, the Levant, Iraq, Sudan and the Gulf learn first. Only the drawing changes: a
// text keeps its own digits wherever it is read, compared, converted or measured.
enum class DigitShapes { Latin, ArabicIndic };

// The names the command line, the page and formctl take: "latin" and "arabic-indic".
inline constexpr std::string_view kDigitShapesNames = "latin or arabic-indic";
std::optional<DigitShapes> digit_shapes_named(std::string_view name);

// The text as drawn: in ArabicIndic, each of 0-9 becomes the Arabic-Indic digit of its value
// (U+0660 to U+0669); every other letter stays as it is.
std::string with_digit_shapes(std::string_view utf8_text, DigitShapes shapes);

// True when the text holds an Arabic-Indic digit (U+0660 to U+0669).
bool holds_arabic_indic_digits(std::string_view utf8_text);

// The digits a locale writes its numbers with, after the default numbering systems of the Unicode
// CLDR: Arabic-Indic for Arabic in Egypt, Sudan, the Levant, Iraq, the Gulf but the Emirates, and
// the other regions the CLDR gives arab (ar_EG, ar_SA, ar_IQ, ar_SD, ar_JO, ar_SY, ar_LB, ...); 0-9
// for Arabic in the Maghreb (ar_MA, ar_DZ, ar_TN, ar_LY, ar_EH), the Emirates (ar_AE) and with no
// region (ar), and for every other language. Takes the system's names (ar_EG, ar_EG.UTF-8,
// ar_EG.UTF-8@mod) and the browser's (ar-EG, ar-Arab-EG); an empty or malformed name, or C and
// POSIX, is 0-9.
DigitShapes digit_shapes_of_locale(std::string_view locale);

}
