#pragma once

#include "platform/base/clock.h"
#include "platform/base/steady_clock.h"
#include "platform/drawing/scaled_bitmaps.h"
#include "platform/text/typesetter.h"
#include "platform/window/game_window.h"
#include "platform/window/window_options.h"

#include <SDL_events.h>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class Form;

// Tells the player why the program cannot go on: one line on standard error naming the program,
// and the same message in a message box where a display is open (a player who started the game
// from a menu sees no terminal).
void report_failure(const std::string& program_name, const std::string& message);

// Runs one form in a real window: the event loop, the clock and the drawing of what changed.
// The loop runs a turn when the next timer is due or input comes, and waits in between; it never
// polls. How it waits is the host's, chosen when the program is built: on the desktop it sleeps
// in SDL's event wait (main_loop_desktop.cpp); in the browser, where nothing may block the page,
// each turn is a callback of the page's event loop (main_loop_browser.cpp).
class Application {
public:
    // Opens the display; throws StartupError when there is none.
    Application(std::string program_name, WindowOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Clock& clock() { return m_clock; }
    Typesetter& typesetter() { return m_typesetter; }

    // Loads the form, shows its window with the icon (PNG pictures, smallest first) and runs until
    // the program ends. Returns the exit status: 0 when the program ended, 1 after a runtime error
    // (reported with report_failure) or when another program destroyed the window, a request's own
    // when the system asked the program to end (host::end_on_request). Throws
    // StartupError when the window cannot be shown. In the browser it does not return: the page's
    // event loop runs the turns, and the page shows the end (main_loop_browser.cpp).
    int run(Form& form, std::span<const std::span<const std::byte>> icon_pngs);

    // One turn of the loop, without waiting: the input that has come, the timers that are due, then
    // the drawing of what changed. Returns the exit status once the program has ended (as run()
    // returns it, the runtime error reported), nothing while it goes on.
    std::optional<int> turn(Form& form);

private:
    // Runs turns until the program ends, each when its moment comes: the host's loop.
    int loop(Form& form);
    void handle(Form& form, const SDL_Event& event);
    void present(Form& form);
    PixelPoint form_point(int x, int y) const;
    PixelPoint finger_point(const SDL_TouchFingerEvent& finger) const;

    // The system readied for SDL (host::prepare) as the first thing the application does, before
    // the typesetter starts its font lookup on a thread of its own: preparing may set the
    // environment, which that thread reads.
    struct SystemPrepared {
        SystemPrepared();
    };

    SystemPrepared m_system_prepared;
    std::string m_program_name;
    WindowOptions m_options;
    SteadyClock m_clock;
    Typesetter m_typesetter;
    ScaledBitmaps m_scaled;
    std::optional<GameWindow> m_window;
};

}
