// Projectdelvano: a counting game for young children. One window over a garden: count the flowers,
// then shoot the balloon that carries their number.
#include "form/frmdelvano.h"
#include "form_pictures.h"
#include "game/procedures.h"
#include "platform/application.h"
#include "platform/sdl_speaker.h"

#include <array>
#include <exception>

namespace {
// How the program names itself in its messages.
constexpr const char* kProgramName = "projectdelvano";
}

int main()
{
    try {
        platform::Application application(kProgramName, platform::WindowOptions {});
        form::Frmdelvano form(application.clock(), application.typesetter());
        platform::SdlSpeaker speaker(kProgramName);
        game::Procedures procedures(form, speaker);
        std::array const icons { form::pictures::icon_16_png(), form::pictures::icon_32_png(),
            form::pictures::icon_48_png(), form::pictures::icon_64_png() };
        return application.run(form, icons);
    } catch (const std::exception& error) {
        // No display, too few colours, no usable font.
        platform::report_failure(kProgramName, error.what());
        return 1;
    }
}
