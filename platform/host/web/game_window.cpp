// The game's window in the browser: the page's canvas (#canvas). Its pixels are the form's at
// design size, whatever the size shown; the page scales the canvas with CSS to fit the browser's
// window with the proportions kept (its size snapped to whole device pixels), so the browser
// resamples it once, straight to the screen's pixels, as the desktop's FrameScaler does for a
// larger window. SDL maps the pointer and touch positions from the canvas's CSS size back to its
// pixels, so they are form pixels already.
//
// The form is drawn into a surface in memory, in the pixel format of the Linux window (XRGB), so
// that SDL blits as it does there; only the areas that changed are copied to the canvas, as RGBA.
// (SDL's own window surface would copy all of it on every update.) The browser owns full screen (its F11,
// or the home screen's standalone display).
#include "platform/window/game_window.h"

#include "platform/drawing/surface_painter.h"
#include "platform/form.h"

#include <SDL.h>
#include <cstdint>
#include <emscripten/emscripten.h>
#include <vector>

namespace platform {

namespace {

// Puts a picture on the canvas at (x, y): RGBA pixels, width * height of them, at `pixels` in the
// program's memory.
// clang-format off
EM_JS(void, put_on_canvas, (const void* pixels, int x, int y, int width, int height), {
    if (!Module['gameContext'])
        Module['gameContext'] = Module['canvas'].getContext('2d', { alpha: false });
    var rgba = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Module['gameContext'].putImageData(new ImageData(rgba, width, height), x, y);
});

EM_JS(void, tell_page_first_frame_shown, (), {
    if (Module['onFirstFrame'])
        Module['onFirstFrame']();
});

EM_JS(void, hide_canvas, (), {
    Module['canvas'].hidden = true;
});
// clang-format on

}

GameWindow::GameWindow(const Form& form, const WindowOptions&, const std::vector<std::shared_ptr<const Bitmap>>&)
    : m_form_size(form.client_size())
{
    // The canvas's pixels take the window's size; the page's title, the window's caption.
    m_window = SDL_CreateWindow(form.caption().c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
        m_form_size.width, m_form_size.height, 0);
    if (!m_window)
        throw StartupError(std::string("cannot open the game's canvas (") + SDL_GetError() + ")");
    m_frame.reset(
        SDL_CreateRGBSurfaceWithFormat(0, m_form_size.width, m_form_size.height, 32, SDL_PIXELFORMAT_XRGB8888));
    if (!m_frame)
        throw StartupError(std::string("cannot make the form's drawing surface: ") + SDL_GetError());
}

GameWindow::~GameWindow() = default;

// The page shows the canvas with the first frame.
void GameWindow::show()
{
}

void GameWindow::hide()
{
    hide_canvas();
}

bool GameWindow::toggle_fullscreen()
{
    return true;
}

void GameWindow::lay_out(Form& form, SDL_Surface&)
{
    m_scaler.emplace(FrameLayout::fit(m_form_size, m_form_size));
    form.invalidate({ 0, 0, m_form_size.width, m_form_size.height });
}

void GameWindow::present(Form& form, Typesetter& typesetter, ScaledBitmaps& scaled)
{
    bool const is_first = !m_scaler;
    if (is_first)
        lay_out(form, *m_frame);
    if (!form.has_damage())
        return;
    PixelRect const whole { 0, 0, m_form_size.width, m_form_size.height };
    std::vector<std::uint32_t> rgba;
    for (PixelRect const& damage : form.take_damage()) {
        PixelRect const area = damage.intersected(whole);
        if (area.is_empty())
            continue;
        SurfacePainter painter(m_frame.get(), area, typesetter, scaled);
        form.paint(painter, area);
        // The canvas takes its pixels as bytes R, G, B, A.
        rgba.resize(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
        auto const* from = static_cast<const std::uint8_t*>(m_frame->pixels) + area.y * m_frame->pitch + area.x * 4;
        if (SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_XRGB8888, from, m_frame->pitch,
                SDL_PIXELFORMAT_ABGR8888, rgba.data(), area.width * 4)
            != 0)
            throw StartupError(std::string("cannot copy the form's pixels to the canvas: ") + SDL_GetError());
        put_on_canvas(rgba.data(), area.x, area.y, area.width, area.height);
    }
    if (is_first)
        tell_page_first_frame_shown();
}

std::optional<PixelPoint> GameWindow::to_form(PixelPoint window_point) const
{
    if (!m_scaler)
        return window_point;
    return m_scaler->layout().to_frame(window_point);
}

}
