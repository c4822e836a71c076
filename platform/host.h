#pragma once

#include "platform/drawing/bitmap.h"
#include "platform/text/digit_shapes.h"

#include <SDL_video.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the runtime needs from the system it runs on beyond what SDL does for it: the X11 window
// manager's conventions and ALSA on Linux (host/linux/), Windows' own conventions on Windows
// (host/windows/), the page in the browser (host/web/). Each host defines these once; the build
// of a host compiles its folder alone.
namespace platform::host {

// Called before SDL starts: tells SDL what this system needs from the start. A StartupError when
// there is plainly no display to open.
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

// While SDL opens or closes an audio device (desktop hosts): true keeps the sound library's own
// messages (ALSA's, on Linux) from standard error, where the speaker reports a failure in one line
// of its own; false lets them through again.
void quiet_sound_library(bool quiet);

// Called first thing in main: blocks of 128 KiB or more, the pictures and their scaled copies,
// go back to the system when they are freed (glibc's heap on Linux would otherwise raise that size
// to the largest block freed so far, and keep the large pictures let go of once scaled).
void prepare_memory();

// The digits the user's system writes numbers with, the default for drawing them: on Linux the
// locale of numbers from the environment (LC_ALL, then LC_NUMERIC, then LANG; the locale need not
// be installed), on Windows the user's locale's digit substitution (native or by context: the
// native digits), in the browser its own locale's numbering system. 0-9 when the system says
// nothing clear.
DigitShapes digit_shapes();

// For programs whose output other programs read and compare (formctl): the same bytes on every
// system, lines ending in LF, not the CR LF of Windows' text mode. Standard input is left as it is.
void use_binary_output();

}
