#pragma once

#include "platform/base/units.h"
#include "platform/controls/command_button.h"
#include "platform/controls/label.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A line of a script that cannot be run: unknown command, control or property, a malformed
// value, or an action the form does not allow. The message says what is wrong with the line.
class BadScriptLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Property values as a script reads and writes them.
//   positions and sizes: the shortest decimal that reads back as the same float ("1062.5")
//   booleans: True, False
//   colours: &H and eight upper-case hex digits ("&H0000C000")
//   counts, enumerations: decimal integers (BackStyle 0 transparent, 1 opaque; Alignment 0 left,
//   1 right, 2 centre; Style 0 standard, 1 graphical)
std::string format_value(Twips value);
std::string format_value(bool value);
std::string format_value(Colour value);
std::string format_value(int value);
std::string format_value(const std::string& value);
std::string format_value(BackStyle value);
std::string format_value(Alignment value);
std::string format_value(ButtonStyle value);

// The parsers throw BadScriptLine for a malformed value, and for a number out of the range the
// runtime holds, naming the range.
// A decimal number from -kTwipsLimit to kTwipsLimit; one too small to tell from 0 is 0.
Twips parse_twips(std::string_view text);
bool parse_bool(std::string_view text);
// "&H0000C000" (hex digits, an optional closing "&") or a decimal number, up to 32 bits.
Colour parse_colour(std::string_view text);
// A decimal integer from 0 to the largest int.
int parse_count(std::string_view text);

template<typename Value>
Value parse_value(std::string_view text);
// clang-format off
template<> inline Twips parse_value<Twips>(std::string_view text) { return parse_twips(text); }
template<> inline bool parse_value<bool>(std::string_view text) { return parse_bool(text); }
template<> inline Colour parse_value<Colour>(std::string_view text) { return parse_colour(text); }
template<> inline int parse_value<int>(std::string_view text) { return parse_count(text); }
template<> inline std::string parse_value<std::string>(std::string_view text) { return std::string(text); }
// clang-format on

}
