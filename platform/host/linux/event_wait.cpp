#include "platform/host/desktop/event_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <X11/Xlib.h>
#include <poll.h>

namespace platform {

namespace {
// The longest the wait goes without pumping SDL's event sources while it wakes for deadlines.
constexpr auto kLongestWithoutPump = std::chrono::milliseconds(250);
}

EventWait::EventWait(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        m_display = info.info.x11.display;
        m_connection = ConnectionNumber(info.info.x11.display);
    }
    m_last_pump = std::chrono::steady_clock::now();
}

bool EventWait::next(SDL_Event& event, int timeout_ms)
{
    if (m_display) {
        auto* display = static_cast<Display*>(m_display);
        auto const now = std::chrono::steady_clock::now();
        auto const until_pump = kLongestWithoutPump - (now - m_last_pump);
        if (until_pump > std::chrono::milliseconds::zero() && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_FALSE
            && XEventsQueued(display, QueuedAlready) == 0) {
            // What SDL asked of the display goes out before the sleep, as SDL's own wait does.
            XFlush(display);
            // The sleep ends at the next pump at the latest: an event another thread queues (a
            // request to end the program) wakes nothing here, and shows when SDL pumps.
            auto const pump_ms = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(until_pump).count());
            bool const pump_first = timeout_ms < 0 || pump_ms < timeout_ms;
            pollfd connection { m_connection, POLLIN, 0 };
            if (poll(&connection, 1, pump_first ? pump_ms : timeout_ms) == 0 && !pump_first)
                return false; // the time ran out with nothing come
            // Something came, or a pump is due: SDL turns what there is into events, and reports
            // a connection that failed.
            m_last_pump = std::chrono::steady_clock::now();
            return SDL_PollEvent(&event) == 1;
        }
        m_last_pump = now;
    }
    return SDL_WaitEventTimeout(&event, timeout_ms) == 1;
}

}
