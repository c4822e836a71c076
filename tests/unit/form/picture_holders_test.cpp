// Which picture each design holder starts with: its size, the copies that share one picture, and
// that each picture is decoded once.
#include "form/design_pictures.h"
#include "form/frmdelvano.h"
#include "platform/text/typesetter.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// One entry per picture holder: the name the form looks it up by, the frame size in pixels its
// bitmap must have, and, for copies, the holder whose bitmap it must share.
struct Holder {
    const char* name;
    int width;
    int height;
    // It may name a holder listed later, such as the Image5 entries naming Image9(0), because
    // lookups go by name, not by table order.
    const char* copy_of = nullptr; // the holder whose picture this one shares
};

// Every holder of a picture, with the picture's frame size.
// clang-format off
const Holder kHolders[] = {
    { "frmdelvano", 1019, 753 },
    { "Image1(0)", 148, 32 }, { "Image1(1)", 148, 32, "Image1(0)" },
    { "Image2(0)", 380, 699 }, { "Image2(1)", 387, 101 },
    { "Image3(0)", 85, 105 }, { "Image3(1)", 80, 106 }, { "Image3(2)", 88, 108 }, { "Image3(3)", 82, 109 },
    { "Image3(4)", 86, 101 }, { "Image3(5)", 82, 98 }, { "Image3(6)", 88, 110 }, { "Image3(7)", 82, 102 },
    { "Image3(8)", 82, 105 }, { "Image3(9)", 82, 99 }, { "Image3(10)", 88, 108, "Image3(2)" },
    { "Image3(11)", 82, 109 }, { "Image3(12)", 86, 101, "Image3(4)" },
    { "Image4", 615, 157 },
    { "Image5(0)", 100, 125, "Image9(0)" }, { "Image5(1)", 100, 125, "Image9(0)" }, { "Image5(2)", 100, 125, "Image9(0)" },
    { "Image5(3)", 100, 125, "Image9(0)" }, { "Image5(4)", 100, 125, "Image9(0)" }, { "Image5(5)", 100, 125, "Image9(0)" },
    { "Image5(6)", 100, 125, "Image9(0)" }, { "Image5(7)", 100, 125, "Image9(0)" }, { "Image5(8)", 100, 125, "Image9(0)" },
    { "Image5(9)", 61, 91 },
    { "Image6(0)", 100, 117, "Image6(18)" }, { "Image6(1)", 106, 115, "Image6(12)" }, { "Image6(2)", 115, 125, "Image6(8)" },
    { "Image6(3)", 153, 111 }, { "Image6(4)", 113, 117 }, { "Image6(5)", 153, 111 }, { "Image6(6)", 112, 117 },
    { "Image6(7)", 166, 122 }, { "Image6(8)", 115, 125 }, { "Image6(9)", 153, 111 }, { "Image6(10)", 112, 117 },
    { "Image6(11)", 152, 111 }, { "Image6(12)", 106, 115 }, { "Image6(13)", 153, 111 }, { "Image6(14)", 113, 117 },
    { "Image6(15)", 153, 111 }, { "Image6(16)", 112, 117 }, { "Image6(17)", 153, 113 }, { "Image6(18)", 100, 117 },
    { "Image6(19)", 153, 112 }, { "Image6(20)", 112, 118 }, { "Image6(21)", 153, 112 }, { "Image6(22)", 113, 118 },
    { "Image7", 606, 695 },
    { "Image8(0)", 100, 87 }, { "Image8(1)", 100, 87, "Image8(0)" }, { "Image8(2)", 100, 87, "Image8(0)" },
    { "Image8(3)", 100, 87, "Image8(0)" }, { "Image8(4)", 100, 87, "Image8(0)" }, { "Image8(5)", 100, 87, "Image8(0)" },
    { "Image8(6)", 160, 140 }, { "Image8(7)", 100, 87, "Image8(0)" }, { "Image8(8)", 160, 140, "Image8(6)" },
    { "Image8(9)", 160, 140, "Image8(6)" }, { "Image8(10)", 160, 140, "Image8(6)" }, { "Image8(11)", 160, 140, "Image8(6)" },
    { "Image8(12)", 160, 140, "Image8(6)" }, { "Image8(13)", 160, 140, "Image8(6)" }, { "Image8(14)", 160, 140, "Image8(6)" },
    { "Image8(15)", 100, 87, "Image8(0)" },
    { "Image9(0)", 100, 125 }, { "Image9(1)", 100, 137 }, { "Image9(2)", 100, 92 }, { "Image9(3)", 100, 78 },
    { "Image9(4)", 86, 125 }, { "Image9(5)", 100, 94 }, { "Image9(6)", 100, 69 }, { "Image9(7)", 100, 106 },
    { "Image9(8)", 100, 88 }, { "Image9(9)", 100, 110 }, { "Image9(10)", 100, 98 }, { "Image9(11)", 100, 84 },
    { "Image9(12)", 95, 119 }, { "Image9(13)", 156, 160 }, { "Image9(14)", 189, 193 },
};
// clang-format on

class PictureHoldersTest : public ::testing::Test {
protected:
    // Resolves a table name to a picture. The form's own name gives the form's picture, and any
    // other name must resolve to an Image. Any other result throws, which fails the test and names
    // the holder.
    const platform::Picture& picture_of(const std::string& holder) const
    {
        if (holder == form.name())
            return form.picture();
        auto const ref = form.find(holder);
        // The lookup result is empty for an unknown name and holds a variant otherwise. Only the
        // platform::Image* alternative has a picture to return.
        if (!ref || !std::holds_alternative<platform::Image*>(*ref))
            throw std::logic_error("no image " + holder);
        return std::get<platform::Image*>(*ref)->picture();
    }

    // The form takes the clock and typesetter by its constructor, and members are built in
    // declaration order, so these two must stay declared above it.
    platform::VirtualClock clock;
    platform::Typesetter typesetter;
    form::Frmdelvano form { clock, typesetter };
};

TEST_F(PictureHoldersTest, EachHolderStartsWithItsOwnPictureAtItsFrameSize)
{
    // Guards the table itself, so a dropped or duplicated row fails here instead of silently
    // shrinking the loops below.
    ASSERT_EQ(std::size(kHolders), 84U);
    for (auto const& holder : kHolders) {
        SCOPED_TRACE(holder.name);
        platform::Picture const& picture = picture_of(holder.name);
        ASSERT_FALSE(picture.is_empty());
        // Each picture records which holder it was loaded for. For a copy, this is the copy's own
        // name, not its source's, even though the bitmap is shared.
        EXPECT_EQ(picture.design_holder(), holder.name);
        EXPECT_EQ(picture.bitmap()->width(), holder.width);
        EXPECT_EQ(picture.bitmap()->height(), holder.height);
    }
}

// Sharing is checked by bitmap pointer identity, not by comparing pixels.
TEST_F(PictureHoldersTest, CopiesShareTheirSourcesPixelsAndFiftyFivePicturesAreDistinct)
{
    std::set<const platform::Bitmap*> distinct;
    for (auto const& holder : kHolders) {
        SCOPED_TRACE(holder.name);
        const platform::Bitmap* bitmap = picture_of(holder.name).bitmap();
        distinct.insert(bitmap);
        if (holder.copy_of) {
            EXPECT_EQ(bitmap, picture_of(holder.copy_of).bitmap()) << "a copy of " << holder.copy_of;
        }
    }
    // There are 84 holders, and 29 of them are copies: 1 in Image1, 2 in Image3, 9 in Image5, 3 in
    // Image6 and 14 in Image8. That leaves 84 − 29 = 55 distinct bitmaps.
    EXPECT_EQ(distinct.size(), 55U);
    // Pixels are decoded when first read: reading every holder's decodes each file once.
    for (auto const& holder : kHolders)
        picture_of(holder.name).bitmap()->pixel(0, 0);
    // The count comes from the shared DesignPictures instance and is read only after every
    // holder's first pixel has been touched. Shared bitmaps add nothing, so the count matches the
    // 55 distinct ones.
    EXPECT_EQ(form::DesignPictures::shared().decoded_count(), 55U) << "each picture file is decoded once";
}

TEST_F(PictureHoldersTest, ImagesThatDoNotStretchHaveTheirPicturesSize)
{
    // Only the Image3 array is checked. Stretched images take their frame size from the design
    // instead of from the picture.
    for (auto const& image : form.Image3) {
        if (image.is_stretched())
            continue;
        SCOPED_TRACE(image.name());
        // Image sizes are 15 units per bitmap pixel. An unstretched 85-pixel-wide Image3(0) should
        // therefore be 1275 units wide.
        EXPECT_EQ(image.width(), image.picture().bitmap()->width() * 15.0F);
        EXPECT_EQ(image.height(), image.picture().bitmap()->height() * 15.0F);
    }
}

TEST_F(PictureHoldersTest, TransparentSurroundsShowWhatLiesBelow)
{
    for (auto const& holder : kHolders) {
        // The form's own picture is the opaque background, checked separately below, so its
        // corners are not expected to be transparent.
        if (std::string_view(holder.name) == "frmdelvano")
            continue;
        SCOPED_TRACE(holder.name);
        platform::Bitmap const& bitmap = *picture_of(holder.name).bitmap();
        // The top byte of a pixel is its alpha, so zero means fully transparent.
        EXPECT_EQ(bitmap.pixel(0, 0) >> 24, 0U) << "top-left corner is transparent";
        EXPECT_EQ(bitmap.pixel(bitmap.width() - 1, 0) >> 24, 0U) << "top-right corner is transparent";
    }
    platform::Bitmap const& garden = *form.picture().bitmap();
    // The sampled point lies inside the 1019 × 753 background, and 0xFF there means fully opaque.
    EXPECT_EQ(garden.pixel(500, 400) >> 24, 0xFFU) << "the garden photograph is opaque";
}

}
