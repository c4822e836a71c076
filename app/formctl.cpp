// formctl: runs the game form and its procedures from a script on standard input, in virtual
// time and without a window. Exit status: 0 at the end of the script, 1 when the program cannot
// start or a procedure fails, 2 for a bad script line or a bad command line.
//   formctl [--digits latin|arabic-indic]
// --digits draws the digits as the game's option of the same name does; by default they follow the
// system's locale, as the game's do.

#include "form/frmdelvano.h"
#include "game/procedures.h"
#include "platform/base/runtime_error.h"
#include "platform/base/virtual_clock.h"
#include "platform/host.h"
#include "platform/script/driver.h"
#include "platform/script/recording_speaker.h"
#include "platform/text/digit_shapes.h"
#include "platform/text/typesetter.h"

#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr int kUsageStatus = 2;

// The digits' shapes the arguments ask for, none for the system's; a one-line message for anything
// else.
std::optional<platform::DigitShapes> digits_asked(int argc, char* argv[])
{
    std::optional<platform::DigitShapes> digits;
    for (int i = 1; i < argc; ++i) {
        std::string_view const argument = argv[i];
        std::string_view value;
        if (argument == "--digits" && i + 1 == argc)
            throw std::invalid_argument("option '--digits' needs " + std::string(platform::kDigitShapesNames));
        if (argument == "--digits")
            value = argv[++i];
        else if (argument.starts_with("--digits="))
            value = argument.substr(argument.find('=') + 1);
        else
            throw std::invalid_argument("unexpected '" + std::string(argument) + "' (usage: formctl [--digits "
                + std::string(platform::kDigitShapesNames) + "])");
        digits = platform::digit_shapes_named(value);
        if (!digits)
            throw std::invalid_argument("option '--digits' takes " + std::string(platform::kDigitShapesNames)
                + ", not '" + std::string(value) + "'");
    }
    return digits;
}

int run_script(platform::DigitShapes digits)
{
    platform::Typesetter typesetter;
    typesetter.set_digit_shapes(digits);
    platform::VirtualClock clock;
    platform::RecordingSpeaker speaker;
    form::Frmdelvano form(clock, typesetter);
    game::Procedures procedures(form, speaker);
    try {
        form.load();
    } catch (const platform::RuntimeError& error) {
        std::cerr << error.what() << std::endl;
        return 1;
    }
    platform::ScriptDriver driver(form, clock, speaker, typesetter);
    return driver.run(std::cin, std::cout, std::cerr);
}

}

int main(int argc, char* argv[])
{
    platform::host::use_binary_output();
    std::optional<platform::DigitShapes> digits;
    try {
        digits = digits_asked(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << "formctl: " << error.what() << std::endl;
        return kUsageStatus;
    }
    try {
        return run_script(digits.value_or(platform::host::digit_shapes()));
    } catch (const std::exception& error) {
        // No usable font, a picture that does not decode, a shot that cannot be written.
        std::cerr << "formctl: " << error.what() << std::endl;
        return 1;
    }
}
