#include "platform/host/desktop/event_wait.h"

namespace platform {

// Windows: SDL's own wait, which sleeps on the thread's message queue.
EventWait::EventWait(SDL_Window*)
{
}

bool EventWait::next(SDL_Event& event, int timeout_ms)
{
    return SDL_WaitEventTimeout(&event, timeout_ms) == 1;
}

}
