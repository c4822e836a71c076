#pragma once

#include "platform/controls/control.h"
#include "platform/controls/visual_control.h"
#include "platform/drawing/picture.h"

namespace platform {

class Image final : public VisualControl {
public:
    struct Design {
        Box box;
        bool visible = true;
        bool stretch = false;
        Picture picture;
    };

    Image(ControlId id, Design design);

    const Picture& picture() const { return m_picture; }
    bool is_stretched() const { return m_stretch; }

    // Shows the picture from now on: scaled to the image's box when stretched, otherwise the
    // image takes the picture's size.
    void set_picture(const Picture& picture);

    void paint(Painter& painter) const override;

private:
    void fit_to_picture();

    Picture m_picture;
    bool m_stretch = false;
};

}
