#include "platform/script/values.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace platform {

namespace {

[[noreturn]] void malformed(std::string_view what, std::string_view text)
{
    throw BadScriptLine("malformed " + std::string(what) + " \"" + std::string(text) + "\"");
}

// The whole text as one number, or nothing.
template<typename Number>
bool parse_whole(std::string_view text, Number& number, int base = 10)
{
    if (text.empty())
        return false;
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<Number>)
        result = std::from_chars(text.data(), text.data() + text.size(), number);
    else
        result = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return result.ec == std::errc {} && result.ptr == text.data() + text.size();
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
    return "0";
}

std::string format_value(ButtonStyle value)
{
    return value == ButtonStyle::Graphical ? "1" : "0";
}

Twips parse_twips(std::string_view text)
{
    Twips value = 0;
    if (!parse_whole(text, value) || !std::isfinite(value))
        malformed("position or size", text);
    return value;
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
    if (digits.starts_with("&H")) {
        digits.remove_prefix(2);
        if (digits.ends_with('&'))
            digits.remove_suffix(1);
        if (digits.size() > 8)
            malformed("colour", text);
        base = 16;
    }
    std::uint32_t value = 0;
    if (!parse_whole(digits, value, base))
        malformed("colour", text);
    return value;
}

int parse_count(std::string_view text)
{
    int value = 0;
    if (!parse_whole(text, value) || value < 0)
        malformed("count", text);
    return value;
}

}
