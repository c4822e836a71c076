// A libFuzzer target over formctl's driver: each input is a script, run on a fresh game form with
// its procedures, in virtual time, as formctl runs it. A finding is a sanitizer report, a crash, an
// exception that escapes the driver, a run that never ends or memory that grows past the limit.
// The drawings of shot lines are made but written nowhere. At the end the target prints how many
// inputs and how many script lines ("driver events") it ran.

#include "form/frmdelvano.h"
#include "game/procedures.h"
#include "platform/clock.h"
#include "platform/script/driver.h"
#include "platform/script/recording_speaker.h"
#include "platform/typesetter.h"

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
    std::uint64_t by_status[3] = {};

    ~Counts()
    {
        std::fprintf(stderr, "driver events: %llu in %llu inputs (status 0: %llu, 1: %llu, 2: %llu)\n",
            static_cast<unsigned long long>(events), static_cast<unsigned long long>(inputs),
            static_cast<unsigned long long>(by_status[0]), static_cast<unsigned long long>(by_status[1]),
            static_cast<unsigned long long>(by_status[2]));
    }
};

Counts g_counts;

// The commands among the first `length` bytes of the script: the lines the driver ran.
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
    // Fonts are found and opened once per process, as formctl does once per run.
    static platform::Typesetter typesetter;

    std::string const script(reinterpret_cast<const char*>(data), size);
    platform::VirtualClock clock;
    platform::RecordingSpeaker speaker;
    form::Frmdelvano form(clock, typesetter);
    game::Procedures procedures(form, speaker);
    form.load();
    platform::ScriptDriver driver(form, clock, speaker, typesetter);
    driver.set_shot_writer([](const platform::OffscreenCanvas&, const std::string&) {});

    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    int const status = driver.run(in, out, err);
    if (status < 0 || status > 2)
        std::abort();
    auto const consumed = in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
    ++g_counts.inputs;
    ++g_counts.by_status[status];
    g_counts.events += commands_in(std::string_view(script).substr(0, static_cast<std::size_t>(consumed)));
    return 0;
}
