// A libFuzzer target over formctl's driver: each input is a script, run on a fresh game form with
// its procedures, in virtual time, as formctl runs it. A finding is a sanitizer report, a crash, an
// exception that escapes the driver, a run that never ends or memory that grows past the limit.
// A shot line draws the window, but writes it nowhere. At the end the target prints how many
// inputs and how many script lines ("driver events") it ran.

#include "form/frmdelvano.h"
#include "game/procedures.h"
#include "platform/base/virtual_clock.h"
#include "platform/drawing/scaled_bitmaps.h"
#include "platform/script/driver.h"
#include "platform/script/recording_speaker.h"
#include "platform/text/typesetter.h"
#include "platform/window/offscreen_canvas.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

struct Counts {
    std::uint64_t inputs = 0;
    std::uint64_t events = 0;
    // How the driver's runs ended: at the end of the input, a runtime error, a bad line.
    std::uint64_t by_status[3] = {};

    ~Counts() { print(); }

    void print() const
    {
        std::fprintf(stderr, "driver events: %llu in %llu inputs (runs ending 0: %llu, 1: %llu, 2: %llu)\n",
            static_cast<unsigned long long>(events), static_cast<unsigned long long>(inputs),
            static_cast<unsigned long long>(by_status[0]), static_cast<unsigned long long>(by_status[1]),
            static_cast<unsigned long long>(by_status[2]));
    }
};

Counts g_counts;

// The commands of a script: the lines that are neither blank nor a comment.
std::uint64_t commands_in(std::string_view script)
{
    std::uint64_t commands = 0;
    while (!script.empty()) {
        auto const end = script.find('\n');
        if (platform::parse_script_line(script.substr(0, end)))
            ++commands;
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
    }
    return commands;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Fonts are found and opened once per process, as formctl does once per run; pictures scaled
    // for one input's shots are kept for the next (the design pictures live as long as the process).
    static platform::Typesetter typesetter;
    static platform::ScaledBitmaps scaled;

    std::string const script(reinterpret_cast<const char*>(data), size);
    platform::VirtualClock clock;
    platform::RecordingSpeaker speaker;
    form::Frmdelvano form(clock, typesetter);
    game::Procedures procedures(form, speaker);
    form.load();
    platform::ScriptDriver driver(form, clock, speaker, typesetter);
    driver.set_shot([&](const std::string&) {
        platform::OffscreenCanvas canvas(form, typesetter, scaled);
        canvas.paint();
    });

    // A bad line ends a run with status 2 and changes nothing, so the run goes on after it, as if
    // the script had not held that line: most of a mutated input is still run. A runtime error
    // (status 1) would end formctl, and ends the input.
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    int status = 2;
    while (status == 2) {
        status = driver.run(in, out, err);
        if (status < 0 || status > 2)
            std::abort();
        ++g_counts.by_status[status];
        out.str({});
        err.str({});
    }
    auto const consumed = in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
    ++g_counts.inputs;
    g_counts.events += commands_in(std::string_view(script).substr(0, static_cast<std::size_t>(consumed)));
    // Along the way too: a run stopped from outside ends without the last word.
    if (g_counts.inputs % 100'000 == 0)
        g_counts.print();
    return 0;
}
