#pragma once

#include <optional>

namespace platform {

// How the game's window opens, as the player asked on the command line.
struct WindowOptions {
    // The window's size as a multiple of the form's own (1 to 4 in quarters); none: the runtime
    // chooses.
    std::optional<double> scale;
    // The whole screen instead of a window.
    bool fullscreen = false;
};

}
