// formctl: runs the game form and its procedures from a script on standard input, in virtual
// time and without a window. Exit status: 0 at the end of the script, 1 when the program cannot
// start or a procedure fails, 2 for a bad script line.

#include "form/frmdelvano.h"
#include "game/procedures.h"
#include "platform/clock.h"
#include "platform/runtime_error.h"
#include "platform/script/driver.h"
#include "platform/script/recording_speaker.h"
#include "platform/typesetter.h"

#include <exception>
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

int run_script()
{
    platform::Typesetter typesetter;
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

int main()
{
#ifdef _WIN32
    // What formctl prints, its output and its messages, is read by programs and compared with
    // expected files: the same bytes on every system, lines ending in LF, not the CR LF of Windows'
    // text mode. Scripts may end their lines either way: standard input stays in text mode.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    try {
        return run_script();
    } catch (const std::exception& error) {
        // No usable font, a picture that does not decode, a shot that cannot be written.
        std::cerr << "formctl: " << error.what() << std::endl;
        return 1;
    }
}
