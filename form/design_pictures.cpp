/*
 * Keeps one lazily made Bitmap per picture file, shared by every holder's Picture, and counts how
 * many of them hold decoded pixels.
 */
#include "form/design_pictures.h"

#include <algorithm>

namespace form {

DesignPictures& DesignPictures::shared()
{
    static DesignPictures pictures;
    return pictures;
}

std::shared_ptr<const platform::Bitmap> DesignPictures::bitmap(PictureFile file)
{
    // operator[] adds an empty pointer for a new file, so each file's Bitmap is built only once.
    auto& bitmap = m_bitmaps[file];
    if (!bitmap)
        bitmap = std::make_shared<const platform::Bitmap>(file(), "of the game form");
    return bitmap;
}

platform::Picture DesignPictures::for_holder(PictureFile file, std::string holder)
{
    return platform::Picture(bitmap(file), std::move(holder));
}

std::size_t DesignPictures::decoded_count() const
{
    return static_cast<std::size_t>(std::count_if(
        m_bitmaps.begin(), m_bitmaps.end(), [](auto const& entry) { return entry.second->is_decoded(); }));
}

}
