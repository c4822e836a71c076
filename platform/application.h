#pragma once

#include "platform/clock.h"
#include "platform/scaled_bitmaps.h"
#include "platform/typesetter.h"
#include "platform/window_options.h"

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace platform {

class Form;

// The program cannot start: no display, no usable font. The message is one clear line.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs one form in a real window: the event loop, the clock and the drawing of what changed.
// The loop sleeps until the next timer deadline or input event; it never polls.
class Application {
public:
    explicit Application(std::string program_name, WindowOptions window_options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Clock& clock() { return m_clock; }
    Typesetter& typesetter() { return m_typesetter; }

    // Loads the form, shows its window with the icon (a PNG) and runs until the program ends.
    // Returns the exit status: 0 when the program ended, 1 after a runtime error, which is
    // reported in a message box and on standard error.
    int run(Form& form, std::span<const std::byte> icon_png);

private:
    void open_window(Form& form, std::span<const std::byte> icon_png);
    void handle(Form& form, const SDL_Event& event);
    void present(Form& form);
    void report(const std::string& message);

    std::string m_program_name;
    WindowOptions m_window_options;
    SteadyClock m_clock;
    Typesetter m_typesetter;
    ScaledBitmaps m_scaled;
    SDL_Window* m_window = nullptr;
};

}
