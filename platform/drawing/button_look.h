#pragma once

#include <cstdint>

namespace platform {

// How a button face looks at the moment it is drawn.
struct ButtonLook {
    std::uint32_t face_rgb = 0;
    bool has_focus = false;
    bool is_pressed = false;
};

}
