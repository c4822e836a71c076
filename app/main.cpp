// Projectdelvano: a counting game for young children. One window over a garden: count the flowers,
// then shoot the balloon that carries their number.
#include "form/frmdelvano.h"
#include "form_pictures.h"
#include "game/procedures.h"
#include "platform/application.h"
#include "platform/sdl_speaker.h"

#include <exception>
#include <iostream>

namespace {
// How the program names itself in its messages.
constexpr const char* kProgramName = "projectdelvano";
}

int main()
{
    try {
        platform::Application application(kProgramName);
        form::Frmdelvano form(application.clock(), application.typesetter());
        platform::SdlSpeaker speaker(kProgramName);
        game::Procedures procedures(form, speaker);
        return application.run(form, form::pictures::icon_32_png());
    } catch (const std::exception& error) {
        std::cerr << kProgramName << ": " << error.what() << '\n';
        return 1;
    }
}
