#pragma once

#include "platform/sound/speaker.h"

#include <memory>
#include <string>

namespace platform {

// The speaker the game sounds its tones on, the host's own: on the desktop SDL's audio output,
// closed by a thread of its own when quiet (SdlSpeaker); in the browser SDL's Web Audio output,
// which needs no thread (BrowserSpeaker). The program's name starts its warning line when there is
// no audio output.
std::unique_ptr<Speaker> open_system_speaker(std::string program_name);

}
