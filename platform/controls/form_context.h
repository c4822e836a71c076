#pragma once

#include "platform/base/units.h"

#include <string_view>

namespace platform {

struct DesignFont;

// What a control needs from the form that holds it.
class FormContext {
public:
    virtual ~FormContext() = default;
    // Something visible changed in this part of the client area.
    virtual void invalidate(const PixelRect& area) = 0;
    // Events are raised only while the program runs.
    virtual bool is_running() const = 0;
    virtual TimePoint now() const = 0;
    virtual PixelSize measure_text(const DesignFont& font, std::string_view text) = 0;
};

}
