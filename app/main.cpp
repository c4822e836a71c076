// Projectdelvano: a counting game for young children. One window over a garden: count the flowers,
// then shoot the balloon that carries their number.
#include "form/frmdelvano.h"
#include "form_pictures.h"
#include "game/procedures.h"
#include "platform/application.h"
#include "platform/sdl_speaker.h"

#include <exception>
#include <iostream>

int main()
{
    try {
        platform::Application application("projectdelvano");
        form::Frmdelvano form(application.clock(), application.typesetter());
        platform::SdlSpeaker speaker;
        game::Procedures procedures(form, speaker);
        return application.run(form, form::pictures::icon_32_png());
    } catch (const std::exception& error) {
        std::cerr << "projectdelvano: " << error.what() << '\n';
        return 1;
    }
}
