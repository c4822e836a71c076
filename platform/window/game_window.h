#pragma once

#include "platform/base/startup_error.h"
#include "platform/base/surface.h"
#include "platform/drawing/bitmap.h"
#include "platform/window/frame_scaler.h"
#include "platform/window/window_canvas.h"
#include "platform/window/window_options.h"

#include <SDL_video.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class Form;
class ScaledBitmaps;
class Typesetter;

// The window that shows a form. The form is drawn at its design size; the window may be larger
// (the desktop's scale, the player's --scale, full screen) or smaller (a small screen), and the
// form's picture is then scaled to fit it with its proportions kept, the rest black. Only what
// changed is drawn and sent to the display.
class GameWindow {
public:
    // Makes the window, hidden, sized for the form and centred on the screen.
    GameWindow(const Form& form, const WindowOptions& options, const std::vector<std::shared_ptr<const Bitmap>>& icons);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* sdl_window() const { return m_window; }
    void show();
    void hide();
    // Switches between full screen and a window; false, with SDL's reason to be had from
    // SDL_GetError, when the display cannot.
    bool toggle_fullscreen();

    // Draws what changed in the form since the last call, or everything, black bars included,
    // when the window's picture was lost: a new size or density, or a display that asked for it.
    void present(Form& form, Typesetter& typesetter, ScaledBitmaps& scaled);
    // The next present draws everything: the display lost what it showed.
    void redraw_all() { m_must_redraw_all = true; }
    // The form's pixel under a point of the window, as SDL's mouse events give it; nothing over
    // the black bars.
    std::optional<PixelPoint> to_form(PixelPoint window_point) const;
    // When the player's --scale was larger than the screen can show: one line saying what the
    // window's size became instead, and why.
    const std::optional<std::string>& reduced_scale_notice() const { return m_reduced_scale_notice; }

private:
    void lay_out(Form& form, SDL_Surface& surface);

    SDL_Window* m_window = nullptr;
    std::unique_ptr<WindowCanvas> m_canvas;
    bool m_must_redraw_all = true;
    std::optional<std::string> m_reduced_scale_notice;
    PixelSize m_form_size;
    std::optional<FrameScaler> m_scaler; // set once the window has been drawn
    SurfacePtr m_frame; // the form at its design size, when it is scaled
};

}
