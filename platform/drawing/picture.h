#pragma once

#include "platform/drawing/bitmap.h"

#include <memory>
#include <string>

namespace platform {

// An image's Picture property: the shared pixels and the name of the control that held the
// picture in the design data. Copying a Picture from one image to another copies both.
class Picture {
public:
    Picture() = default;
    Picture(std::shared_ptr<const Bitmap> bitmap, std::string design_holder)
        : m_bitmap(std::move(bitmap))
        , m_design_holder(std::move(design_holder))
    {
    }

    const Bitmap* bitmap() const { return m_bitmap.get(); }
    const std::string& design_holder() const { return m_design_holder; }
    bool is_empty() const { return !m_bitmap; }

    friend bool operator==(const Picture&, const Picture&) = default;

private:
    std::shared_ptr<const Bitmap> m_bitmap;
    std::string m_design_holder;
};

}
