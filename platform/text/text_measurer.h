#pragma once

#include "platform/base/units.h"

#include <string_view>

namespace platform {

struct DesignFont;

// Measures a text in a font, for labels that take the size of their caption.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual PixelSize measure(const DesignFont& font, std::string_view text) = 0;
};

}
