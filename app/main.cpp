// Projectdelvano: a counting game for young children. One window over a garden: count the flowers,
// then shoot the balloon that carries their number.
#include "app/command_line.h"
#include "form/frmdelvano.h"
#include "form_pictures.h"
#include "game/procedures.h"
#include "platform/application.h"
#include "platform/host.h"
#include "platform/sound/system_speaker.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {
// How the program names itself in its messages.
constexpr const char* kProgramName = "projectdelvano";
// The title of the box that shows them where they cannot be printed (Windows): the game's name.
constexpr const char* kTitle = PROJECTDELVANO_NAME;
// The status of a command line the program does not understand.
constexpr int kUsageStatus = 2;
}

int main(int argc, char* argv[])
{
    platform::host::prepare_memory();
    app::CommandLine command_line;
    try {
        std::vector<std::string_view> const arguments(argv + std::min(argc, 1), argv + argc);
        command_line = app::parse_command_line(arguments);
    } catch (const app::UsageError& error) {
        platform::host::tell(
            platform::host::Notice::Error, kTitle, std::string(kProgramName) + ": " + error.what() + "\n");
        return kUsageStatus;
    }
    switch (command_line.action) {
    case app::CommandLine::Action::ShowHelp:
        platform::host::tell(platform::host::Notice::Information, kTitle, app::help_text(kProgramName));
        return 0;
    case app::CommandLine::Action::ShowVersion:
        platform::host::tell(platform::host::Notice::Information, kTitle, app::version_text(kProgramName));
        return 0;
    case app::CommandLine::Action::Play:
        break;
    }
    try {
        platform::host::end_on_request();
        platform::Application application(kProgramName, command_line.window);
        application.typesetter().set_digit_shapes(command_line.digits.value_or(platform::host::digit_shapes()));
        form::Frmdelvano form(application.clock(), application.typesetter());
        auto const speaker = platform::open_system_speaker(kProgramName);
        game::Procedures procedures(form, *speaker);
        std::array const icons { form::pictures::icon_16_png(), form::pictures::icon_32_png(),
            form::pictures::icon_48_png(), form::pictures::icon_64_png() };
        return application.run(form, icons);
    } catch (const std::exception& error) {
        // No display, too few colours, no usable font.
        platform::report_failure(kProgramName, error.what());
        return 1;
    }
}
