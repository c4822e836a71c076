#pragma once

#include <SDL_events.h>
#include <SDL_video.h>
#include <chrono>

namespace platform {

// Waits for the window's next event or for a deadline, as SDL_WaitEventTimeout does, without
// pumping SDL's event sources when nothing has come. On X11 it sleeps on the display connection
// itself and asks SDL for an event only once the connection has something, or SDL's or Xlib's
// queue already holds one: each pump reads the connection a dozen times over, and a form whose
// timers wake it thirty times a second would spend most of its idle time in them. Once a quarter
// of a second has gone by without a pump, and whenever an event is queued, the wait is SDL's own,
// for what SDL does only when it pumps: a focus change it holds back on purpose, events other
// threads queue (the one that wakes the loop for a request to end the program). Elsewhere than on
// X11 it is always SDL's own. Defined by each desktop host (host/linux/, host/windows/).
class EventWait {
public:
    explicit EventWait(SDL_Window* window);

    // The next event within timeout_ms (-1: no limit). False when the time ran out, or when what
    // came was nothing the program sees as an event.
    bool next(SDL_Event& event, int timeout_ms);

private:
    void* m_display = nullptr; // the window's X11 connection, when it has one
    int m_connection = -1;
    std::chrono::steady_clock::time_point m_last_pump;
};

}
