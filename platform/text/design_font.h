#pragma once

#include <string>

namespace platform {

// A font as the design data stores it. A control with no font of its own uses the form's.
struct DesignFont {
    std::string family;
    float size_points = 8.25F;
    bool bold = false;
    friend bool operator==(const DesignFont&, const DesignFont&) = default;
};

}
