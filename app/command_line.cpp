/*
 * Turns the argument lists of the game and of formctl into settings, checks each option's value as
 * a whole, and throws UsageError with a one-line message that names the option and what it takes.
 * It also builds the help and version texts. Both parsers walk the arguments with an index that an
 * option reader moves past a separate value, and both hand --digits to read_digits_option, so they
 * read it the same way. --scale goes through scale_of, which keeps only quarter steps from 1 to 4.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace app {

namespace {

constexpr std::string_view kOptions = "--help, --version, --scale N, --fullscreen, --digits latin|arabic-indic";
constexpr std::string_view kScaleRule = "a number from 1 to 4 in quarters (1, 1.25, 1.5 ... 4)";
constexpr double kSmallestScale = 1;
constexpr double kLargestScale = 4;
constexpr double kScaleSteps = 4; // quarters

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// Digits with an optional point and fraction, and nothing else: no sign, exponent, blank or comma.
bool is_plain_decimal(std::string_view text)
{
    auto const is_digit = [](char c) { return c >= '0' && c <= '9'; };
    auto const point = text.find('.');
    std::string_view const whole = text.substr(0, point);
    // With no point, the fraction is empty and goes unchecked. "3." fails because its fraction is
    // empty, and ".5" fails because its whole part is empty.
    std::string_view const fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    return !whole.empty() && std::ranges::all_of(whole, is_digit)
        && (point == std::string_view::npos || (!fraction.empty() && std::ranges::all_of(fraction, is_digit)));
}

double scale_of(std::string_view text)
{
    double scale = 0;
    // The plain-decimal check comes first, so from_chars never sees a sign, an exponent or "inf".
    // Every character it is given is a digit or the one point, so it reads the text to its end.
    bool const is_number
        = is_plain_decimal(text) && std::from_chars(text.data(), text.data() + text.size(), scale).ec == std::errc {};
    // "2.5" gives 10 and is kept. "4.25" is whole in quarters but above the largest scale, and
    // "0.75" is below the smallest, so both throw.
    if (!is_number || scale < kSmallestScale || scale > kLargestScale
        || std::floor(scale * kScaleSteps) != scale * kScaleSteps)
        throw UsageError("option '--scale' takes " + std::string(kScaleRule) + ", not " + quoted(text));
    return scale;
}

platform::DigitShapes digits_of(std::string_view text)
{
    // A name the platform knows gives its shapes. Any other name, the empty one included, falls
    // through to the error listing the names it takes.
    if (auto const shapes = platform::digit_shapes_named(text))
        return *shapes;
    throw UsageError("option '--digits' takes " + std::string(platform::kDigitShapesNames) + ", not " + quoted(text));
}

// When arguments[i] is --digits (its value next) or --digits=..., reads the shapes it names into
// `digits`, steps past its value and says so; otherwise leaves both as they were.
bool read_digits_option(
    std::span<const std::string_view> arguments, std::size_t& i, std::optional<platform::DigitShapes>& digits)
{
    std::string_view const argument = arguments[i];
    if (argument == "--digits") {
        // A --digits given last, with nothing after it, throws here rather than reading past the
        // end of the span.
        if (i + 1 == arguments.size())
            throw UsageError("option '--digits' needs " + std::string(platform::kDigitShapesNames));
        digits = digits_of(arguments[++i]);
        return true;
    }
    if (argument.starts_with("--digits=")) {
        // The first '=' is the one in the prefix, so "--digits=" hands an empty name to digits_of,
        // which rejects it.
        digits = digits_of(argument.substr(argument.find('=') + 1));
        return true;
    }
    return false;
}

}

CommandLine parse_command_line(std::span<const std::string_view> arguments)
{
    CommandLine command_line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view const argument = arguments[i];
        // Returning here leaves later arguments unchecked: "--help --bogus" shows the help, while
        // "--bogus --help" throws first.
        if (argument == "--help") {
            command_line.action = CommandLine::Action::ShowHelp;
            return command_line;
        }
        if (argument == "--version") {
            command_line.action = CommandLine::Action::ShowVersion;
            return command_line;
        }
        if (argument == "--fullscreen") {
            command_line.window.fullscreen = true;
        } else if (argument == "--scale") {
            if (i + 1 == arguments.size())
                throw UsageError("option '--scale' needs " + std::string(kScaleRule));
            command_line.window.scale = scale_of(arguments[++i]);
        } else if (argument.starts_with("--scale=")) {
            command_line.window.scale = scale_of(argument.substr(argument.find('=') + 1));
        } else if (read_digits_option(arguments, i, command_line.digits)) {
        } else if (argument.starts_with("-")) {
            throw UsageError("unknown option " + quoted(argument) + " (the options are " + std::string(kOptions) + ")");
        } else {
            throw UsageError(
                "unexpected argument " + quoted(argument) + " (the options are " + std::string(kOptions) + ")");
        }
    }
    return command_line;
}

std::optional<platform::DigitShapes> parse_formctl_command_line(std::span<const std::string_view> arguments)
{
    std::optional<platform::DigitShapes> digits;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // When read_digits_option steps i past a separate value, the loop's ++i then skips that
        // value.
        if (!read_digits_option(arguments, i, digits))
            throw UsageError("unexpected " + quoted(arguments[i]) + " (usage: formctl [--digits "
                + std::string(platform::kDigitShapesNames) + "])");
    }
    return digits;
}

std::string help_text(std::string_view program_name)
{
    std::string const name(program_name);
    return "Usage: " + name + " [--scale N] [--fullscreen] [--digits latin|arabic-indic]\n"
        + "A counting game for young children: count the flowers, then shoot the balloon that carries\n"
          "their number.\n"
          "\n"
          "  --scale N      open the window N times the game's own size (1020x679), N from 1 to 4\n"
          "                 in quarters: 1, 1.25, 1.5 ... 4\n"
          "  --fullscreen   fill the whole screen\n"
          "  --digits latin|arabic-indic\n"
          "                 draw the digits as 0-9 or as \u0660-\u0669; by default as the system's locale\n"
          "                 writes numbers (LC_ALL, LC_NUMERIC, LANG; on Windows its region settings)\n"
          "  --help         print this help and end\n"
          "  --version      print the name and version and end\n";
}

std::string version_text(std::string_view program_name)
{
    return std::string(program_name) + " " + PROJECTDELVANO_VERSION + "\n";
}

}
