// formctl: runs the game form and its procedures from a script on standard input, in virtual
// time and without a window. Exit status: 0 at the end of the script, 1 when the program cannot
// start or a procedure fails, 2 for a bad script line.

#include "form/frmdelvano.h"
#include "game/procedures.h"
#include "platform/base/runtime_error.h"
#include "platform/base/virtual_clock.h"
#include "platform/host.h"
#include "platform/script/driver.h"
#include "platform/script/recording_speaker.h"
#include "platform/text/typesetter.h"

#include <exception>
#include <iostream>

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
    platform::host::use_binary_output();
    try {
        return run_script();
    } catch (const std::exception& error) {
        // No usable font, a picture that does not decode, a shot that cannot be written.
        std::cerr << "formctl: " << error.what() << std::endl;
        return 1;
    }
}
