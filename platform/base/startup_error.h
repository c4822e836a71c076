#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The program cannot start: no display, too few colours, no usable font, a window that cannot be
// drawn. The message is one clear line.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A display of fewer than 24 bits of colour; its depth where it is known (0 where it is not).
inline StartupError too_few_colours(int depth)
{
    std::string const shown
        = depth > 0 ? "too few colours (only " + std::to_string(depth) + "-bit)" : "too few colours";
    return StartupError("the display shows " + shown
        + "; the game needs 24-bit or 32-bit colour (choose millions of colours in the display settings)");
}

}
