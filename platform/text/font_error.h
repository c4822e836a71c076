#pragma once

#include <stdexcept>

namespace platform {

// No face can show a text.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
