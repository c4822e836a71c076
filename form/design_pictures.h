#pragma once

#include "platform/drawing/bitmap.h"
#include "platform/drawing/picture.h"

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>

namespace form {

// One picture file compiled into the program: the function that returns its bytes.
using PictureFile = std::span<const std::byte> (*)();

// The pictures of the design data: one Bitmap for each file, made when first asked for and shared
// by every holder of it for the rest of the program. Its pixels are decoded when first drawn or
// read, so the templates a screen does not show cost only their header's reading.
class DesignPictures {
public:
    static DesignPictures& shared();

    // The Picture a design holder starts with: the file's pixels, named after the holder.
    platform::Picture for_holder(PictureFile file, std::string holder);
    std::shared_ptr<const platform::Bitmap> bitmap(PictureFile file);
    // How many distinct files hold their decoded pixels now.
    std::size_t decoded_count() const;

private:
    std::map<PictureFile, std::shared_ptr<const platform::Bitmap>> m_bitmaps;
};

}
