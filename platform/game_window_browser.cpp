// The game's window in the browser: the page's canvas (#canvas). Its pixels are the form's at
// design size, whatever the size shown; the page scales the canvas with CSS to fit the browser's
// window with the proportions kept (its size snapped to whole device pixels), so the browser
// resamples it once, straight to the screen's pixels, as the desktop's FrameScaler does for a
// larger window. SDL maps the pointer and touch positions from the canvas's CSS size back to its
// pixels, so they are form pixels already.
//
// The form is drawn into a surface in memory, in the pixel format of the Linux window (XRGB), so
// that SDL blits as it does there; only the areas that changed are copied to the canvas. (SDL's
// own window surface would copy all of it on every update.) The browser owns full screen (its F11,
// or the home screen's standalone display).
#include "platform/game_window.h"

#include "platform/form.h"
#include "platform/surface_painter.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

namespace platform {

namespace {

// Copies areas of an XRGB8888 picture to the canvas, as RGBA: `areas` holds x, y, width, height
// for each. The first copy tells the page (Module.onFirstFrame).
// clang-format off
EM_JS(void, show_areas_on_canvas, (const void* pixels, int pitch, const int* areas, int count), {
    var canvas = Module['canvas'];
    if (!Module['gameContext'])
        Module['gameContext'] = canvas.getContext('2d', { alpha: false });
    var context = Module['gameContext'];
    for (var i = 0; i < count; ++i) {
        var at = (areas >> 2) + 4 * i;
        var x = HEAP32[at], y = HEAP32[at + 1], width = HEAP32[at + 2], height = HEAP32[at + 3];
        var image = context.createImageData(width, height);
        var rgba = new Uint32Array(image.data.buffer);
        for (var row = 0; row < height; ++row) {
            var from = ((pixels + (y + row) * pitch) >> 2) + x;
            var to = row * width;
            for (var column = 0; column < width; ++column) {
                var xrgb = HEAPU32[from + column];
                rgba[to + column] = 0xFF000000 | ((xrgb & 0xFF) << 16) | (xrgb & 0xFF00) | ((xrgb >> 16) & 0xFF);
            }
        }
        context.putImageData(image, x, y);
    }
    if (!Module['hasShownFirstFrame']) {
        Module['hasShownFirstFrame'] = true;
        if (Module['onFirstFrame'])
            Module['onFirstFrame']();
    }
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

SDL_Surface& GameWindow::surface() const
{
    return *m_frame;
}

void GameWindow::lay_out(Form& form, SDL_Surface&)
{
    m_scaler.emplace(FrameLayout::fit(m_form_size, m_form_size));
    form.invalidate({ 0, 0, m_form_size.width, m_form_size.height });
}

void GameWindow::present(Form& form, Typesetter& typesetter, ScaledBitmaps& scaled)
{
    if (!m_scaler)
        lay_out(form, surface());
    if (!form.has_damage())
        return;
    PixelRect const whole { 0, 0, m_form_size.width, m_form_size.height };
    std::vector<int> shown;
    for (PixelRect const& damage : form.take_damage()) {
        PixelRect const area = damage.intersected(whole);
        if (area.is_empty())
            continue;
        SurfacePainter painter(m_frame.get(), area, typesetter, scaled);
        form.paint(painter, area);
        shown.insert(shown.end(), { area.x, area.y, area.width, area.height });
    }
    show_areas_on_canvas(m_frame->pixels, m_frame->pitch, shown.data(), static_cast<int>(shown.size() / 4));
}

std::optional<PixelPoint> GameWindow::to_form(PixelPoint window_point) const
{
    if (!m_scaler)
        return window_point;
    return m_scaler->layout().to_frame(window_point);
}

}
