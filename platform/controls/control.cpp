#include "platform/controls/control.h"

namespace platform {

std::string ControlId::to_string() const
{
    if (!index)
        return name;
    return name + "(" + std::to_string(*index) + ")";
}

void VisualControl::invalidate() const
{
    if (m_visible && context())
        context()->invalidate(pixel_bounds());
}

}
