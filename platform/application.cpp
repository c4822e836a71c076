#include "platform/application.h"

#include "platform/base/runtime_error.h"
#include "platform/drawing/picture_file.h"
#include "platform/form.h"
#include "platform/host.h"

#include <SDL.h>
#include <cmath>
#include <iostream>
#include <string_view>

namespace platform {

namespace {

std::optional<Key> key_of(const SDL_KeyboardEvent& event)
{
    bool const shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    switch (event.keysym.sym) {
    case SDLK_TAB:
        return shift ? Key::ShiftTab : Key::Tab;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    default:
        return std::nullopt;
    }
}

// How long drawing may wait for a tick that is about to come, so that both show in one update.
constexpr TimePoint kPresentDelay = Milliseconds(6);

// A point outside every control: where the pointer is over the black bars around the form.
constexpr PixelPoint kOutsideTheForm { -1, -1 };

}

void report_failure(const std::string& program_name, const std::string& message)
{
    std::cerr << program_name << ": " << message << std::endl;
    // A box where a display answered, though SDL may not have opened it (a palette display under
    // SDL3): SDL shows one without its video started. Where none can be shown the line is all.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 || host::display_depth())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, program_name.c_str(), message.c_str(), nullptr);
}

Application::SystemPrepared::SystemPrepared()
{
    host::prepare();
}

Application::Application(std::string program_name, WindowOptions options)
    : m_program_name(std::move(program_name))
    , m_options(options)
{
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front counts: a child's first click is a shot.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The window draws at a Wayland output's own density (WindowCanvas). sdl2-compat, which runs
    // SDL2 programs on SDL3, otherwise sizes their windows in the output's pixels, which at scale 2
    // shows the game at half its size; it sets its own choice as SDL starts, so ours overrides it,
    // unless the player has set the variable. SDL2 itself knows no such hint and passes it by.
    constexpr char kWaylandScaleToDisplay[] = "SDL_VIDEO_WAYLAND_SCALE_TO_DISPLAY";
    if (!SDL_getenv(kWaylandScaleToDisplay))
        SDL_SetHintWithPriority(kWaylandScaleToDisplay, "0", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::string const reason = SDL_GetError();
        if (auto const depth = host::display_depth(); depth && *depth < 24)
            throw too_few_colours(*depth);
        throw StartupError("cannot open a display (" + reason + "); start it from a desktop session");
    }
    // Without a display SDL falls back to drawing nowhere; the game would run unseen.
    std::string_view const driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_Quit();
        throw StartupError("cannot open a display (no display answered); start it from a desktop session");
    }
    // Where the driver has a framebuffer of its own (X11's shared-memory images), draw into it
    // rather than through a GPU's texture, which on a machine without one is emulated in software
    // at some cost to start-up. Drivers without one (Wayland) draw through a renderer instead
    // (WindowCanvas). The hint is read when the window's surface is first made.
    if (driver == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The game reads no typed text. SDL2 starts taking it by default, and while it does, with an
    // input method running (IBus, Fcitx) every key goes through the method first, which may keep it.
    SDL_StopTextInput();
    host::watch(m_program_name);
}

int Application::run(Form& form, std::span<const std::span<const std::byte>> icon_pngs)
{
    std::vector<std::shared_ptr<const Bitmap>> icons;
    for (auto const& png : icon_pngs)
        icons.push_back(decode_picture(png, "of the program's icon"));
    m_window.emplace(form, m_options, icons);
    if (auto const& notice = m_window->reduced_scale_notice())
        std::cerr << m_program_name << ": " << *notice << std::endl;
    try {
        form.load();
        m_window->show();
        present(form);
    } catch (const RuntimeError& error) {
        report_failure(m_program_name, error.what());
        return 1;
    }
    return loop(form);
}

std::optional<int> Application::turn(Form& form)
{
    try {
        SDL_Event event;
        while (form.is_running() && SDL_PollEvent(&event))
            handle(form, event);
        if (host::is_window_destroyed()) {
            std::cerr << m_program_name << ": another program destroyed the game's window; the game ends" << std::endl;
            return 1;
        }
        form.run_due_timers(m_clock.now());
        if (!form.is_running()) {
            m_window->hide();
            return 0;
        }
        // A tick due in a moment will change the picture again: show both changes at once.
        auto const due = form.next_due();
        if (!due || *due - m_clock.now() > kPresentDelay)
            present(form);
    } catch (const RuntimeError& error) {
        report_failure(m_program_name, error.what());
        return 1;
    }
    return std::nullopt;
}

PixelPoint Application::form_point(int x, int y) const
{
    return m_window->to_form({ x, y }).value_or(kOutsideTheForm);
}

PixelPoint Application::finger_point(const SDL_TouchFingerEvent& finger) const
{
    // A finger's place comes as a share of the window's width and height, from 0 to 1.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window->sdl_window(), &width, &height);
    return form_point(static_cast<int>(std::floor(finger.x * static_cast<float>(width))),
        static_cast<int>(std::floor(finger.y * static_cast<float>(height))));
}

void Application::handle(Form& form, const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        form.unload();
        break;
    case SDL_WINDOWEVENT:
        // The display lost the window's picture, or its size or density changed: all of it again.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            PixelSize const size = form.client_size();
            form.invalidate({ 0, 0, size.width, size.height });
            m_window->redraw_all();
        }
        break;
    // SDL also turns the first finger into a mouse (SDL_TOUCH_MOUSEID): fingers come as their own
    // events below, each by its id, so that copy is left out.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
            form.mouse_down(form_point(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            form.mouse_move(form_point(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
            form.mouse_up(form_point(event.button.x, event.button.y));
        break;
    // A finger SDL made of the mouse (SDL_MOUSE_TOUCHID) is the mouse, which comes as itself above.
    case SDL_FINGERDOWN:
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
            form.touch_down(event.tfinger.fingerId, finger_point(event.tfinger));
        break;
    case SDL_FINGERMOTION:
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
            form.touch_move(event.tfinger.fingerId, finger_point(event.tfinger));
        break;
    case SDL_FINGERUP:
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
            form.touch_up(event.tfinger.fingerId, finger_point(event.tfinger));
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
            if (!m_window->toggle_fullscreen())
                std::cerr << m_program_name << ": cannot switch full screen (" << SDL_GetError() << ")" << std::endl;
        } else if (auto const key = key_of(event.key)) {
            form.key_down(*key);
        }
        break;
    default:
        break;
    }
}

void Application::present(Form& form)
{
    if (form.is_running())
        m_window->present(form, m_typesetter, m_scaled);
}

}
