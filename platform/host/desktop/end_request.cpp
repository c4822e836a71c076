// The answer to a request to end the program on a desktop: through the event loop while it runs,
// at once from the requesting thread otherwise.
#include "platform/host/desktop/end_request.h"

#include "platform/host.h"

#include <SDL.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace platform::host {

namespace {

// How long the event loop has to end the program before the request ends it from elsewhere: the
// loop wakes within a quarter of a second (EventWait) and ends at its next turn.
constexpr auto kLoopGrace = std::chrono::milliseconds(500);

// Held while the loop starts or ends, and while a request wakes the loop: the event is pushed only
// while SDL's queue is there.
std::mutex g_loop_mutex;
bool g_loop_running = false;
// The status of the first request; 0 until one has come.
std::atomic<int> g_status { 0 };

}

void end_for_request(int status)
{
    int none = 0;
    g_status.compare_exchange_strong(none, status);
    {
        std::lock_guard const lock(g_loop_mutex);
        if (!g_loop_running)
            std::_Exit(g_status.load());
        SDL_Event wake {};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    }
    std::this_thread::sleep_for(kLoopGrace);
    std::_Exit(g_status.load());
}

void hand_requests_to_loop(bool running)
{
    std::lock_guard const lock(g_loop_mutex);
    g_loop_running = running;
}

std::optional<int> requested_end()
{
    int const status = g_status.load();
    return status != 0 ? std::optional<int>(status) : std::nullopt;
}

}
