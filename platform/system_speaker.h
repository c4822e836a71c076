#pragma once

// The speaker the game sounds its tones on, chosen when the program is built: on the desktop SDL's
// audio output, closed by a thread of its own when quiet; in the browser SDL's Web Audio output,
// which needs no thread.
#ifdef __EMSCRIPTEN__
#include "platform/browser_speaker.h"
namespace platform {
using SystemSpeaker = BrowserSpeaker;
}
#else
#include "platform/sdl_speaker.h"
namespace platform {
using SystemSpeaker = SdlSpeaker;
}
#endif
