#pragma once

#include "platform/frame_scaler.h"
#include "platform/picture.h"
#include "platform/surface.h"
#include "platform/window_options.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct SDL_Window;

namespace platform {

class Form;
class ScaledBitmaps;
class Typesetter;

// The program cannot start: no display, too few colours, no usable font. The message is one
// clear line.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

    // Draws what changed in the form since the last call, or everything after the window has
    // changed size.
    void present(Form& form, Typesetter& typesetter, ScaledBitmaps& scaled);
    // The form's pixel under a pixel of the window; nothing over the black bars.
    std::optional<PixelPoint> to_form(PixelPoint window_point) const;

private:
    SDL_Surface& surface() const;
    void lay_out(Form& form, SDL_Surface& surface);

    SDL_Window* m_window = nullptr;
    PixelSize m_form_size;
    std::optional<FrameScaler> m_scaler; // set once the window has been drawn
    SurfacePtr m_frame; // the form at its design size, when it is scaled
};

}
