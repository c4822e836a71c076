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

// Called before SDL starts, and before a thread that reads the environment (the typesetter's
// font lookup): tells SDL, and the libraries it opens, what this system needs from the start; it
// may set the environment. A StartupError when there is plainly no display to open.
void prepare();

// Called once SDL's video has started. From then on, a lost connection to the display ends the
// program at once with one line on standard error naming the program.
void watch(const std::string& program_name);

// Called first thing in main, before the program starts a thread: from then on a request from
// outside to end the program ends it within a second, whatever it is doing, and never through the
// form's procedures (a request owes the form no Unload). The requests: on Linux the signals SIGHUP,
// SIGINT and SIGTERM, each unless the program was started with it ignored (nohup); on Windows the
// console's close, Ctrl+C and Ctrl+Break where the program has a console, and the end of the
// session (WM_QUERYENDSESSION is agreed to, WM_ENDSESSION ends the program before it answers). The
// exit status is 128 and the signal's number, as shells report a program that signal ended: 129
// for a hang-up (the console closed), 130 for an interrupt (Ctrl+C, Ctrl+Break), 143 for a
// termination (the end of the session). While the event loop runs it ends the program itself at
// its next turn, the window closed and the sound stopped as at any end; before the loop, while the
// program waits for the system's font lookup, while a message box is shown, or when the loop does
// not end it within half a second, the request ends the program at once from another thread. In
// the browser there are no such requests: the page is closed with its tab. A StartupError when the
// system refuses to pass the requests on.
void end_on_request();

// Called by the event loop as it starts (true) and ends (false): while it runs, a request to end
// wakes it with an SDL event, and the loop ends the program with requested_end's status.
void hand_requests_to_loop(bool running);

// The exit status of the request to end that has come, if one has.
std::optional<int> requested_end();

// The colour depth of the display the program would open, where the desktop tells it without
// SDL (X11: the default screen's); none where it cannot. For a display SDL will not open: SDL3
// opens no palette display at all.
std::optional<int> display_depth();

// True once another program has destroyed the window: the program should end.
bool is_window_destroyed();

// The desktop's scale factor for windows (1 when it sets none). On Windows the DPI of the monitor
// the window is on; when the window moves to a monitor of another DPI, it takes the size Windows
// gives it for that DPI (WM_DPICHANGED), and the form's picture is scaled to it.
double scale_factor(SDL_Window* window);

// What the program says before it plays, and ends: its help or its version (information), or a
// command line it cannot take (an error). The text is UTF-8, each line ending in a newline. It is
// printed, the information on standard output and the error on standard error, where that stream
// leads somewhere; a Windows program started from Explorer or a shortcut has neither, and there
// the text is shown in a message box titled `title`, with the icon of information or of an error,
// and the call returns once the box is closed.
enum class Notice {
    Information,
    Error,
};
void tell(Notice notice, const std::string& title, const std::string& text);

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
