// Years of play in virtual time, to see that the game keeps its speed and its memory: the form's
// timers run as they would in the window, a child clicks an aiming button every three seconds, and
// what changed is drawn once a simulated hour. Prints the simulated hours run per real second and
// the resident memory at the start, after each simulated year and at the end.
//   projectdelvano-soak [YEARS]    (7 when not given; a fraction is allowed)

#include "form/frmdelvano.h"
#include "game/procedures.h"
#include "platform/script/recording_speaker.h"
#include "platform/text/typesetter.h"
#include "platform/window/offscreen_canvas.h"
#include "resident_memory.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using platform::Milliseconds;

using bench::resident_mebibytes;

constexpr auto kHour = std::chrono::duration_cast<Milliseconds>(std::chrono::hours { 1 });
constexpr auto kYear = std::chrono::duration_cast<Milliseconds>(std::chrono::years { 1 });
constexpr Milliseconds kBetweenClicks { 3'000 };

double hours_of(platform::TimePoint time)
{
    return std::chrono::duration<double, std::ratio<3600>>(time).count();
}

double seconds_between(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

}

int main(int argc, char** argv)
{
    double const years = argc > 1 ? std::atof(argv[1]) : 7.0;
    if (!(years > 0.0)) {
        std::fprintf(stderr, "usage: projectdelvano-soak [YEARS]\n");
        return 2;
    }
    auto const end
        = std::chrono::duration_cast<Milliseconds>(std::chrono::duration<double, std::ratio<31556952>>(years));

    platform::Typesetter typesetter;
    platform::VirtualClock clock;
    platform::RecordingSpeaker speaker;
    form::Frmdelvano form(clock, typesetter);
    game::Procedures procedures(form, speaker);
    form.load();
    platform::OffscreenCanvas canvas(form, typesetter);
    canvas.paint();
    form.take_damage();

    double const start_mib = resident_mebibytes();
    std::printf("soak: %g simulated years, a click every %lld s, drawing once a simulated hour\n", years,
        static_cast<long long>(kBetweenClicks.count() / 1000));
    std::printf("start: resident %.1f MiB\n", start_mib);
    std::fflush(stdout);

    auto const real_start = std::chrono::steady_clock::now();
    auto year_start = real_start;
    unsigned click = 0;
    auto next_hour = kHour;
    auto next_year = kYear;
    while (clock.now() < end) {
        // The aiming buttons in a scattered order, as a child's clicks go.
        click = click * 1103515245U + 12345U;
        form.click(form.Command1[static_cast<int>((click >> 16) % static_cast<unsigned>(form.Command1.size()))]);
        form.advance(clock, clock.now() + kBetweenClicks);
        if (!form.is_running()) {
            std::fprintf(stderr, "soak: the program ended after %.1f simulated hours\n", hours_of(clock.now()));
            return 1;
        }
        if (clock.now() >= next_hour) {
            for (auto const& area : form.take_damage())
                canvas.paint(area);
            speaker.take();
            next_hour += kHour;
        }
        if (clock.now() >= next_year) {
            auto const now = std::chrono::steady_clock::now();
            std::printf("year %lld: %.0f simulated hours per second, resident %.1f MiB\n",
                static_cast<long long>(next_year / kYear), hours_of(kYear) / seconds_between(year_start, now),
                resident_mebibytes());
            std::fflush(stdout);
            year_start = now;
            next_year += kYear;
        }
    }
    double const seconds = seconds_between(real_start, std::chrono::steady_clock::now());
    double const hours = hours_of(clock.now());
    std::printf("end: %.0f simulated hours in %.0f s, %.0f simulated hours per second; resident %.1f MiB at the "
                "start, %.1f MiB at the end\n",
        hours, seconds, hours / seconds, start_mib, resident_mebibytes());
    return 0;
}
