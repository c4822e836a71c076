// formctl: runs the game form and its procedures from a script on standard input, in virtual
// time and without a window. Exit status: 0 at the end of the script, 1 when the program cannot
// start or a procedure fails, 2 for a bad script line or a bad command line.
//   formctl [--digits latin|arabic-indic]
// --digits draws the digits as the game's option of the same name does; by default they follow the
// system's locale, as the game's do.

#include "app/command_line.h"
#include "form/frmdelvano.h"
#include "game/procedures.h"
#include "platform/base/runtime_error.h"
#include "platform/base/virtual_clock.h"
#include "platform/host.h"
#include "platform/script/driver.h"
#include "platform/script/recording_speaker.h"
#include "platform/text/typesetter.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr int kUsageStatus = 2;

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
    std::vector<std::string_view> const arguments(argv + std::min(argc, 1), argv + argc);
    std::optional<platform::DigitShapes> digits;
    try {
        digits = app::parse_formctl_command_line(arguments);
    } catch (const app::UsageError& error) {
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
