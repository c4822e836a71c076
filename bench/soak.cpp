// Years of play in virtual time, to see that the game keeps its speed and its memory: the form's
// timers run as they would in the window, a child clicks an aiming button every three seconds, and
// what changed is drawn once a simulated hour. Prints the simulated hours run per real second and
// the resident memory at the start, after each simulated year and at the end.
//   projectdelvano-soak [YEARS]    (7 when not given)

#include "form/frmdelvano.h"
#include "game/procedures.h"
#include "platform/offscreen.h"
#include "platform/script/recording_speaker.h"
#include "platform/typesetter.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using platform::Milliseconds;

// The process's resident memory now, in MiB.
double resident_mebibytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

constexpr auto kHour = std::chrono::duration_cast<Milliseconds>(std::chrono::hours { 1 });
constexpr auto kYear = std::chrono::duration_cast<Milliseconds>(std::chrono::years { 1 });
constexpr Milliseconds kBetweenClicks { 3'000 };

}

int main(int argc, char** argv)
{
    int const years = argc > 1 ? std::atoi(argv[1]) : 7;
    if (years <= 0) {
        std::fprintf(stderr, "usage: projectdelvano-soak [YEARS]\n");
        return 2;
    }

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
    std::printf("soak: %d simulated years, a click every %lld s, drawing once a simulated hour\n", years,
        static_cast<long long>(kBetweenClicks.count() / 1000));
    std::printf("start: resident %.1f MiB\n", start_mib);
    std::fflush(stdout);

    auto const real_start = std::chrono::steady_clock::now();
    auto year_start = real_start;
    unsigned click = 0;
    auto next_hour = kHour;
    for (int year = 1; year <= years; ++year) {
        auto const year_end = kYear * year;
        while (clock.now() < year_end) {
            // The aiming buttons in a scattered order, as a child's clicks go.
            click = click * 1103515245U + 12345U;
            form.click(form.Command1[static_cast<int>((click >> 16) % static_cast<unsigned>(form.Command1.size()))]);
            form.advance(clock, clock.now() + kBetweenClicks);
            if (!form.is_running()) {
                std::fprintf(stderr, "soak: the program ended after %.1f simulated hours\n",
                    std::chrono::duration<double, std::ratio<3600>>(clock.now()).count());
                return 1;
            }
            if (clock.now() >= next_hour) {
                for (auto const& area : form.take_damage())
                    canvas.paint(area);
                speaker.take();
                next_hour += kHour;
            }
        }
        auto const now = std::chrono::steady_clock::now();
        double const hours = std::chrono::duration<double, std::ratio<3600>>(kYear).count();
        double const seconds = std::chrono::duration<double>(now - year_start).count();
        std::printf("year %d: %.0f simulated hours per second, resident %.1f MiB\n", year, hours / seconds,
            resident_mebibytes());
        std::fflush(stdout);
        year_start = now;
    }
    double const seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - real_start).count();
    double const hours = std::chrono::duration<double, std::ratio<3600>>(clock.now()).count();
    std::printf("end: %.0f simulated hours in %.0f s, %.0f simulated hours per second; resident %.1f MiB at the "
                "start, %.1f MiB at the end\n",
        hours, seconds, hours / seconds, start_mib, resident_mebibytes());
    return 0;
}
