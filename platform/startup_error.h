#pragma once

#include <stdexcept>

namespace platform {

// The program cannot start: no display, too few colours, no usable font, a window that cannot be
// drawn. The message is one clear line.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
