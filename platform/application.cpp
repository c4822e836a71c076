#include "platform/application.h"

#include "platform/event_wait.h"
#include "platform/form.h"
#include "platform/runtime_error.h"
#include "platform/surface_painter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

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

Application::Application(std::string program_name)
    : m_program_name(std::move(program_name))
{
    // Draw into the window's own framebuffer: no GPU emulation behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw StartupError(
            "cannot open a display (DISPLAY and WAYLAND_DISPLAY are not set); start it from a desktop session");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw StartupError(
            std::string("cannot open a display (") + SDL_GetError() + "); start it from a desktop session");
    // Without a display SDL falls back to drawing nowhere; the game would run unseen.
    std::string_view const driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_Quit();
        throw StartupError("cannot open a display (no display answered); start it from a desktop session");
    }
}

// The window is hidden when the program ends and freed by the display server when the process
// exits: SDL on X11 wakes its event wait with a message to the window over a second connection,
// and tearing the window down here lets that message reach the server after the window is gone;
// the server's BadWindow answer would then end the program with status 1 in Xlib's default
// error handler, though it ended as asked.
Application::~Application() = default;

void Application::open_window(Form& form, std::span<const std::byte> icon_png)
{
    PixelSize const size = form.client_size();
    m_window = SDL_CreateWindow(form.caption().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
        size.height, SDL_WINDOW_HIDDEN);
    if (!m_window)
        throw StartupError(std::string("cannot open the game window (") + SDL_GetError() + ")");
    if (SurfacePtr const icon {
            IMG_Load_RW(SDL_RWFromConstMem(icon_png.data(), static_cast<int>(icon_png.size())), 1) })
        SDL_SetWindowIcon(m_window, icon.get());
}

void Application::report(const std::string& message)
{
    std::cerr << m_program_name << ": " << message << '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, m_program_name.c_str(), message.c_str(), m_window);
}

int Application::run(Form& form, std::span<const std::byte> icon_png)
{
    open_window(form, icon_png);
    try {
        form.load();
        SDL_ShowWindow(m_window);
        present(form);
        EventWait events(m_window);
        while (form.is_running()) {
            SDL_Event event;
            if (events.next(event, wait_ms(form.next_due(), m_clock.now()))) {
                handle(form, event);
                while (form.is_running() && SDL_PollEvent(&event))
                    handle(form, event);
            }
            form.run_due_timers(m_clock.now());
            // A tick due in a moment will change the picture again: show both changes at once.
            auto const due = form.next_due();
            if (!due || *due - m_clock.now() > kPresentDelay)
                present(form);
        }
        SDL_HideWindow(m_window);
    } catch (const RuntimeError& error) {
        report(error.what());
        return 1;
    }
    return 0;
}

void Application::handle(Form& form, const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        form.unload();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            PixelSize const size = form.client_size();
            form.invalidate({ 0, 0, size.width, size.height });
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            form.mouse_down({ event.button.x, event.button.y });
        break;
    case SDL_MOUSEMOTION:
        form.mouse_move({ event.motion.x, event.motion.y });
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            form.mouse_up({ event.button.x, event.button.y });
        break;
    case SDL_KEYDOWN:
        if (auto const key = key_of(event.key))
            form.key_down(*key);
        break;
    default:
        break;
    }
}

void Application::present(Form& form)
{
    if (!form.is_running() || !form.has_damage())
        return;
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (!surface)
        throw StartupError(std::string("cannot draw the window (") + SDL_GetError() + ")");
    if (surface->format->BytesPerPixel != 4)
        throw StartupError("the display has too few colours: the game needs 24-bit or 32-bit colour");
    std::vector<SDL_Rect> updated;
    for (PixelRect const& area : form.take_damage()) {
        SurfacePainter painter(surface, area, m_typesetter, m_scaled);
        form.paint(painter, area);
        updated.push_back({ area.x, area.y, area.width, area.height });
    }
    SDL_UpdateWindowSurfaceRects(m_window, updated.data(), static_cast<int>(updated.size()));
}

}
