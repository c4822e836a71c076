#pragma once

#include "platform/text/digit_shapes.h"
#include "platform/window/window_options.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace app {

// What the game's command line asks for: play (in a window as asked, the digits in the shapes asked
// for or else the system's), or print the help or the version and end.
struct CommandLine {
    enum class Action {
        Play,
        ShowHelp,
        ShowVersion,
    };
    Action action = Action::Play;
    platform::WindowOptions window;
    std::optional<platform::DigitShapes> digits;
};

// An option the game does not know, or a value it cannot take. The message is one line that names
// the option; the program prints it and ends with status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program's name: --help, --version, --scale N (N from 1 to 4 in
// quarters, also written --scale=N), --fullscreen and --digits latin|arabic-indic (also written
// --digits=...). --help and --version take effect where they stand; a later --scale, --fullscreen or
// --digits overrides an earlier one. Throws UsageError.
CommandLine parse_command_line(std::span<const std::string_view> arguments);

// Reads formctl's arguments: --digits latin|arabic-indic (also written --digits=...), read as the
// game reads it; nothing for the system's digits. Throws UsageError for anything else.
std::optional<platform::DigitShapes> parse_formctl_command_line(std::span<const std::string_view> arguments);

// What --help and --version print, each ending with a newline.
std::string help_text(std::string_view program_name);
std::string version_text(std::string_view program_name);

}
