#pragma once

#include "platform/picture.h"

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>

namespace form {

// One picture file compiled into the program: the function that returns its bytes.
using PictureFile = std::span<const std::byte> (*)();

// The pictures of the design data, each file decoded once, when first asked for, and shared by
// every holder of it for the rest of the program.
class DesignPictures {
public:
    static DesignPictures& shared();

    // The Picture a design holder starts with: the file's pixels, named after the holder.
    platform::Picture for_holder(PictureFile file, std::string holder);
    std::shared_ptr<const platform::Bitmap> bitmap(PictureFile file);
    // How many distinct files have been decoded.
    std::size_t decoded_count() const { return m_decoded.size(); }

private:
    std::map<PictureFile, std::shared_ptr<const platform::Bitmap>> m_decoded;
};

}
