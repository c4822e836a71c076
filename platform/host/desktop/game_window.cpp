#include "platform/window/game_window.h"

#include "platform/drawing/surface_painter.h"
#include "platform/form.h"
#include "platform/host.h"

#include <SDL.h>

namespace platform {

namespace {

// Room that a window manager's title bar and borders take around the window; a window that would
// not fit the screen with them is made smaller.
constexpr Decorations kDecorations { .horizontal = 4, .vertical = 40 };

PixelSize size_of(const SDL_Surface& surface)
{
    return { surface.w, surface.h };
}

}

GameWindow::GameWindow(
    const Form& form, const WindowOptions& options, const std::vector<std::shared_ptr<const Bitmap>>& icons)
    : m_form_size(form.client_size())
{
    // High density where the display has it: on an output of scale 2 the window is drawn at the
    // output's own pixels, as sharp as --scale 2 draws elsewhere.
    m_window = SDL_CreateWindow(form.caption().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        m_form_size.width, m_form_size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window)
        throw StartupError(std::string("cannot open the game window (") + SDL_GetError() + ")");
    // A palette display (256 colours or fewer) has a format SDL2 does not name; SDL3 names it with
    // its depth. The message is the same either way.
    int const depth = SDL_BITSPERPIXEL(SDL_GetWindowPixelFormat(m_window));
    if (depth < 24)
        throw too_few_colours(depth);
    host::dress(m_window, form.caption(), icons);

    double const scale = options.scale.value_or(host::scale_factor(m_window));
    SDL_Rect usable {};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(m_window), &usable) != 0)
        usable = { 0, 0, 0, 0 }; // unknown: no room to fit into
    PixelSize const size = window_size(m_form_size, scale, { usable.w, usable.h }, kDecorations);
    if (options.scale)
        m_reduced_scale_notice
            = platform::reduced_scale_notice(m_form_size, *options.scale, size, { usable.w, usable.h });
    if (size != m_form_size) {
        SDL_SetWindowSize(m_window, size.width, size.height);
        SDL_SetWindowPosition(m_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    if (options.fullscreen && !toggle_fullscreen())
        throw StartupError(std::string("cannot show the game full screen (") + SDL_GetError() + ")");
    m_canvas = WindowCanvas::for_window(m_window);
}

// The window is hidden when the program ends and freed by the display server when the process
// exits: SDL on X11 wakes its event wait with a message to the window over a second connection,
// and tearing the window down here lets that message reach the server after the window is gone;
// the server's BadWindow answer would then end the program with status 1 in Xlib's default
// error handler, though it ended as asked.
GameWindow::~GameWindow() = default;

void GameWindow::show()
{
    SDL_ShowWindow(m_window);
    // The window's size is fixed. Wayland compositors learn it only from the shown window's
    // smallest and largest sizes, which SDL 2.26 does not send on its own; a tiling compositor
    // (sway) then floats the window at its size instead of stretching it over the screen.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    SDL_SetWindowMinimumSize(m_window, width, height);
    SDL_SetWindowMaximumSize(m_window, width, height);
}

void GameWindow::hide()
{
    SDL_HideWindow(m_window);
}

bool GameWindow::toggle_fullscreen()
{
    bool const is_fullscreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    return SDL_SetWindowFullscreen(m_window, is_fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

void GameWindow::lay_out(Form& form, SDL_Surface& window)
{
    m_scaler.emplace(FrameLayout::fit(m_form_size, size_of(window)));
    if (m_scaler->layout().is_one_to_one()) {
        m_frame.reset();
    } else {
        m_frame.reset(
            SDL_CreateRGBSurfaceWithFormat(0, m_form_size.width, m_form_size.height, 32, window.format->format));
        if (!m_frame)
            throw StartupError(std::string("cannot make the form's drawing surface: ") + SDL_GetError());
        SDL_FillRect(&window, nullptr, SDL_MapRGB(window.format, 0, 0, 0));
    }
    form.invalidate({ 0, 0, m_form_size.width, m_form_size.height });
}

void GameWindow::present(Form& form, Typesetter& typesetter, ScaledBitmaps& scaled)
{
    auto const [canvas, is_fresh] = m_canvas->surface();
    SDL_Surface& window = *canvas;
    bool const redraw_all = is_fresh || m_must_redraw_all || !m_scaler || m_scaler->layout().window != size_of(window);
    if (redraw_all) {
        lay_out(form, window);
        m_must_redraw_all = false;
    }
    if (!form.has_damage())
        return;

    std::vector<SDL_Rect> updated;
    if (redraw_all && m_frame)
        updated.push_back({ 0, 0, window.w, window.h }); // the black bars too
    for (PixelRect const& area : form.take_damage()) {
        SDL_Surface& canvas = m_frame ? *m_frame : window;
        SurfacePainter painter(&canvas, area, typesetter, scaled);
        form.paint(painter, area);
        PixelRect shown = area;
        if (m_frame) {
            shown = m_scaler->layout().to_window(area);
            m_scaler->draw(*m_frame, window, shown);
        }
        updated.push_back({ shown.x, shown.y, shown.width, shown.height });
    }
    m_canvas->show(updated);
}

std::optional<PixelPoint> GameWindow::to_form(PixelPoint window_point) const
{
    if (!m_scaler)
        return window_point;
    // Mouse events come in the window's points; a high-density canvas has more pixels to a point.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    PixelSize const canvas = m_scaler->layout().window;
    PixelPoint const pixel = (width > 0 && height > 0 && canvas != PixelSize { width, height })
        ? PixelPoint { window_point.x * canvas.width / width, window_point.y * canvas.height / height }
        : window_point;
    return m_scaler->layout().to_frame(pixel);
}

}
