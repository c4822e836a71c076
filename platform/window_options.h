#pragma once

#include <optional>

namespace platform {

// How the player asked for the window: a scale of the form's design size (1 to 4), and whether
// it starts full screen.
struct WindowOptions {
    std::optional<double> scale;
    bool fullscreen = false;
};

}
