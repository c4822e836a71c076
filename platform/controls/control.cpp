/*
 * Formats a control's name, adding its array index in parentheses when present.
 */
#include "platform/controls/control.h"

namespace platform {

std::string ControlId::to_string() const
{
    if (!index)
        return name;
    return name + "(" + std::to_string(*index) + ")";
}

}
