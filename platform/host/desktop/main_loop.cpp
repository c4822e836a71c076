// The loop on the desktop: the program sleeps until input comes or the next timer is due, then
// runs a turn.
#include "platform/application.h"

#include "platform/form.h"
#include "platform/host/desktop/event_wait.h"
#include "platform/window/game_window.h"

#include <SDL.h>
#include <algorithm>

namespace platform {

namespace {

// Milliseconds to sleep until the deadline, rounded up so the loop never wakes early and spins.
int wait_ms(std::optional<TimePoint> due, TimePoint now)
{
    if (!due)
        return -1;
    if (*due <= now)
        return 0;
    auto const remaining = std::chrono::ceil<Milliseconds>(*due - now).count();
    return static_cast<int>(std::min<std::int64_t>(remaining, 1000 * 60));
}

}

int Application::loop(Form& form)
{
    EventWait events(m_window->sdl_window());
    while (true) {
        SDL_Event event;
        if (form.is_running() && events.next(event, wait_ms(form.next_due(), m_clock.now())))
            handle(form, event);
        if (auto const status = turn(form))
            return *status;
    }
}

}
