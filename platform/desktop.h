#pragma once

#include "platform/picture.h"

#include <SDL_video.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the game's window needs from the desktop beyond what SDL does for it, chosen when the
// program is built: the X11 window manager's conventions on Linux, Windows' own on Windows; on
// other systems SDL covers it.
namespace platform::desktop {

// Called before SDL starts: tells SDL what this desktop needs from the start.
void prepare();

// Called once SDL's video has started. From then on, a lost connection to the display ends the
// program at once with one line on standard error naming the program, and a hang-up signal
// (the terminal closed) ends it as a close of the window would.
void watch(const std::string& program_name);

// The colour depth of the display the program would open, where the desktop tells it without
// SDL (X11: the default screen's); none where it cannot. For a display SDL will not open: SDL3
// opens no palette display at all.
std::optional<int> display_depth();

// True once another program has destroyed the window: the program should end.
bool is_window_destroyed();

// The desktop's scale factor for windows (1 when it sets none).
double scale_factor(SDL_Window* window);

// Shows the window's title in UTF-8 whatever the locale, gives the window manager the icon at
// every size (ARGB pictures, smallest first), and asks for a title bar, a border, the window
// menu and the close box only, allowing moving and closing but neither minimising nor
// maximising. Called before the window is first shown.
void dress(SDL_Window* window, const std::string& title, const std::vector<std::shared_ptr<const Bitmap>>& icons);

}
