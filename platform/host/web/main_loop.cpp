// The loop in the browser. A page must never block, so the program does not wait anywhere: each
// turn is a callback of the page's event loop, set with a timeout for the next timer's deadline,
// and input brings the turn forward. SDL's input handlers run in the page's event handlers and
// queue their events; a watch on that queue asks for a turn at once. Between turns the page is
// idle: no polling, no frame callback.
//
// The program's objects live in main's frame, and run() never returns: once the first turn is
// set, the program hands the thread back to the page's event loop without unwinding the stack, so
// they stay alive for the callbacks. When the program ends, the page is told (Module.onGameEnded)
// and shows the end; a page cannot close itself.
#include "platform/application.h"

#include "platform/form.h"

#include <SDL.h>
#include <cmath>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <exception>

namespace platform {

namespace {

// clang-format off
EM_JS(void, tell_page_the_game_ended, (int status), {
    if (Module['onGameEnded'])
        Module['onGameEnded'](status);
});
// clang-format on

struct BrowserLoop {
    Application* application = nullptr;
    Form* form = nullptr;
    std::string program_name;
    long timeout = 0; // the pending turn's, 0 when none is set
    bool is_turn_asked_now = false;
    bool is_in_turn = false;
    bool has_ended = false;
};

// One loop per page: the callbacks find it here.
BrowserLoop g_loop;

void take_turn(void*);

void set_turn(double delay_ms)
{
    if (g_loop.timeout != 0)
        emscripten_clear_timeout(g_loop.timeout);
    g_loop.timeout = emscripten_set_timeout(&take_turn, delay_ms, nullptr);
}

void end(int status)
{
    g_loop.has_ended = true;
    if (g_loop.timeout != 0)
        emscripten_clear_timeout(g_loop.timeout);
    g_loop.timeout = 0;
    tell_page_the_game_ended(status);
}

void take_turn(void*)
{
    g_loop.timeout = 0;
    g_loop.is_turn_asked_now = false;
    if (g_loop.has_ended)
        return;
    std::optional<int> status;
    g_loop.is_in_turn = true;
    try {
        status = g_loop.application->turn(*g_loop.form);
    } catch (const std::exception& error) {
        // The window cannot be drawn: the desktop's main reports this on the way out.
        report_failure(g_loop.program_name, error.what());
        status = 1;
    }
    g_loop.is_in_turn = false;
    if (status) {
        end(*status);
        return;
    }
    auto const due = g_loop.form->next_due();
    if (!due)
        return; // nothing due: the next input sets the next turn
    auto const now = g_loop.application->clock().now();
    // Whole milliseconds, rounded up: the page's timeouts drop the fraction, and a turn that came
    // early would find nothing due and only set another.
    double const delay_ms
        = *due <= now ? 0.0 : std::ceil(std::chrono::duration<double, std::milli>(*due - now).count());
    set_turn(delay_ms);
}

// Runs inside SDL's input handlers, for every event queued. Events that SDL queues during a turn
// (its poll queues a sentinel each time) are that turn's to take.
int SDLCALL ask_for_turn(void*, SDL_Event*)
{
    if (!g_loop.has_ended && !g_loop.is_in_turn && !g_loop.is_turn_asked_now) {
        g_loop.is_turn_asked_now = true;
        set_turn(0);
    }
    return 1;
}

}

int Application::loop(Form& form)
{
    g_loop.application = this;
    g_loop.form = &form;
    g_loop.program_name = m_program_name;
    SDL_AddEventWatch(&ask_for_turn, nullptr);
    g_loop.is_turn_asked_now = true;
    set_turn(0);
    emscripten_unwind_to_js_event_loop();
}

}
