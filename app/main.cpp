// Projectdelvano: a counting game for young children. One window over a garden: count the flowers,
// then shoot the balloon that carries their number.
#include "form/frmdelvano.h"
#include "form_pictures.h"
#include "game/procedures.h"
#include "platform/application.h"
#include "platform/sdl_speaker.h"

#include <exception>
#include <iostream>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// How the program names itself in its messages.
constexpr const char* kProgramName = "projectdelvano";
}

int main()
{
#ifdef __GLIBC__
    // Blocks of 128 KiB or more, the pictures and their scaled copies, each take a mapping of their
    // own that goes back to the system when they are freed. Left to itself, glibc raises that size
    // to the largest block freed so far (the garden's decoding buffer, 2.3 MB), and the large
    // pictures let go of once scaled would stay resident in the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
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
