// The loop on the desktop: the program sleeps until input comes or the next timer is due, then
// runs a turn.
#include "platform/application.h"

#include "platform/form.h"
#include "platform/host.h"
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

// While the loop runs, a request to end the program (host::end_on_request) is the loop's to answer.
class RequestsToLoop {
public:
    RequestsToLoop() { host::hand_requests_to_loop(true); }
    ~RequestsToLoop() { host::hand_requests_to_loop(false); }
    RequestsToLoop(const RequestsToLoop&) = delete;
    RequestsToLoop& operator=(const RequestsToLoop&) = delete;
};

}

int Application::loop(Form& form)
{
    EventWait events(m_window->sdl_window());
    RequestsToLoop const requests;
    while (true) {
        SDL_Event event;
        bool const has_event = form.is_running() && events.next(event, wait_ms(form.next_due(), m_clock.now()));
        // A request to end: the program ends here, and no procedure of the form's runs for it.
        if (auto const status = host::requested_end()) {
            m_window->hide();
            return *status;
        }
        if (has_event)
            handle(form, event);
        if (auto const status = turn(form))
            return *status;
    }
}

}
