/*
 * Converts between property values and the text a script reads and writes them as. Each
 * format_value overload turns one value type into its script text, and each parse function reads
 * one text back; every failure inside a parser leaves through malformed or out_of_range as a
 * BadScriptLine. The number parsers share read_whole, which sorts a whole text into a number, a
 * malformed text or a number the type cannot hold. parse_twips goes through read_decimal so that
 * an underflow counts as 0.
 */
#include "platform/script/values.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace platform {

namespace {

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

[[noreturn]] void malformed(std::string_view what, std::string_view text)
{
    throw BadScriptLine("malformed " + std::string(what) + " " + quoted(text));
}

// A well-formed number that the property cannot hold.
[[noreturn]] void out_of_range(std::string_view what, std::string_view text, std::string_view range)
{
    throw BadScriptLine(quoted(text) + " is out of range for " + std::string(what) + " (" + std::string(range) + ")");
}

enum class Reading { Number, Malformed, OutOfRange };

// The whole text as one number: a number, not a number, or a number too large for the type.
template<typename Number>
Reading read_whole(std::string_view text, Number& number, int base = 10)
{
    // An empty text is malformed before from_chars sees it, so "&H" with no digits is reported as
    // malformed, not out of range.
    if (text.empty())
        return Reading::Malformed;
    std::from_chars_result result;
    // if constexpr picks the floating-point overload, which takes no base, for double; the base
    // reaches only integer types, such as 16 for a colour's hex digits.
    if constexpr (std::is_floating_point_v<Number>)
        result = std::from_chars(text.data(), text.data() + text.size(), number);
    else
        result = std::from_chars(text.data(), text.data() + text.size(), number, base);
    // Any character left unread makes the whole text malformed, even where the part that was read
    // overflowed: "12x" stops at 'x', and a '-' before an unsigned colour stops the read at once.
    if (result.ptr != text.data() + text.size())
        return Reading::Malformed;
    if (result.ec == std::errc::result_out_of_range)
        return Reading::OutOfRange;
    return result.ec == std::errc {} ? Reading::Number : Reading::Malformed;
}

// A decimal number; one too small for a double (1e-400) is 0, one too large is out of range.
Reading read_decimal(std::string_view text, double& number)
{
    Reading const reading = read_whole(text, number);
    if (reading != Reading::OutOfRange)
        return reading;
    // from_chars tells no underflow from overflow; strtod does, on the text it has just accepted.
    double const value = std::strtod(std::string(text).c_str(), nullptr);
    if (std::isinf(value))
        return Reading::OutOfRange;
    number = 0.0;
    return Reading::Number;
}

}

std::string format_value(Twips value)
{
    std::array<char, 32> buffer {};
    auto const result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string format_value(bool value)
{
    return value ? "True" : "False";
}

std::string format_value(Colour value)
{
    std::array<char, 16> buffer {};
    // Eight upper-case hex digits with leading zeros, so 49152 gives "&H0000C000"; the buffer
    // holds those ten characters and the terminator.
    std::snprintf(buffer.data(), buffer.size(), "&H%08X", static_cast<unsigned>(value));
    return buffer.data();
}

std::string format_value(int value)
{
    return std::to_string(value);
}

std::string format_value(const std::string& value)
{
    return value;
}

std::string format_value(BackStyle value)
{
    return value == BackStyle::Opaque ? "1" : "0";
}

std::string format_value(Alignment value)
{
    switch (value) {
    case Alignment::Left:
        return "0";
    case Alignment::Right:
        return "1";
    case Alignment::Center:
        return "2";
    }
    // Reached only for a value outside the three enumerators.
    return "0";
}

std::string format_value(ButtonStyle value)
{
    return value == ButtonStyle::Graphical ? "1" : "0";
}

Twips parse_twips(std::string_view text)
{
    double value = 0;
    Reading const reading = read_decimal(text, value);
    // from_chars accepts "nan" and "inf": NaN is reported as malformed here, and an infinity fails
    // the limit test below.
    if (reading == Reading::Malformed || std::isnan(value))
        malformed("position or size", text);
    if (reading == Reading::OutOfRange || std::abs(value) > kTwipsLimit) {
        auto const limit = std::to_string(static_cast<long long>(kTwipsLimit));
        out_of_range("a position or size", text, "-" + limit + " to " + limit + " twips");
    }
    // Adding +0 turns -0 into +0, so format_value writes "0" rather than "-0".
    return static_cast<Twips>(value) + 0.0F; // -0 reads as 0
}

bool parse_bool(std::string_view text)
{
    if (text == "True")
        return true;
    if (text == "False")
        return false;
    malformed("boolean (True or False)", text);
}

Colour parse_colour(std::string_view text)
{
    std::string_view digits = text;
    int base = 10;
    // In "&HFF&" the prefix and the closing '&' are stripped and "FF" is read in base 16, giving
    // 255; without the prefix the whole text is read as decimal.
    if (digits.starts_with("&H")) {
        digits.remove_prefix(2);
        if (digits.ends_with('&'))
            digits.remove_suffix(1);
        base = 16;
    }
    std::uint32_t value = 0;
    switch (read_whole(digits, value, base)) {
    case Reading::Number:
        return value;
    // malformed never returns, so this case does not fall through into the next.
    case Reading::Malformed:
        malformed("colour", text);
    case Reading::OutOfRange:
        break;
    }
    // Reached only from OutOfRange, as for "4294967296" or "&H100000000".
    out_of_range("a colour", text, "&H0 to &HFFFFFFFF, or 0 to 4294967295");
}

int parse_count(std::string_view text)
{
    // Built once, on the first call.
    static std::string const range = "0 to " + std::to_string(std::numeric_limits<int>::max());
    int value = 0;
    switch (read_whole(text, value)) {
    case Reading::Number:
        // A well-formed negative count such as "-5" reads as a number but is reported out of
        // range, not malformed.
        if (value >= 0)
            return value;
        break;
    case Reading::Malformed:
        malformed("count", text);
    case Reading::OutOfRange:
        break;
    }
    out_of_range("a count", text, range);
}

}
