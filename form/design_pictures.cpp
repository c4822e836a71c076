#include "form/design_pictures.h"

namespace form {

DesignPictures& DesignPictures::shared()
{
    static DesignPictures pictures;
    return pictures;
}

std::shared_ptr<const platform::Bitmap> DesignPictures::bitmap(PictureFile file)
{
    auto& decoded = m_decoded[file];
    if (!decoded)
        decoded = platform::decode_picture(file(), "of the game form");
    return decoded;
}

platform::Picture DesignPictures::for_holder(PictureFile file, std::string holder)
{
    return platform::Picture(bitmap(file), std::move(holder));
}

}
