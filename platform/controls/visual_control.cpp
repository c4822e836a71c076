/*
 * Asks the form to redraw a visible, attached control's current pixel area.
 */
#include "platform/controls/visual_control.h"

namespace platform {

void VisualControl::invalidate() const
{
    if (m_visible && context())
        context()->invalidate(pixel_bounds());
}

}
