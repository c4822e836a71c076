// Which face shows which text: the stored family, weight and size, and the text's language.
#include "platform/text/face_finder.h"

#include <gtest/gtest.h>

namespace {

using platform::DesignFont;
using platform::Script;

struct FaceCase {
    const char* name;
    DesignFont font;
    const char* text;
    const char* family;
    int pixel_size;
    Script script;
};

class FaceChoiceTest : public ::testing::TestWithParam<FaceCase> { };

TEST_P(FaceChoiceTest, ChoosesAFaceThatShowsTheTextAtTheStoredSize)
{
    auto const& expected = GetParam();
    platform::FaceFinder const finder;
    platform::FaceChoice const choice = finder.choose(expected.font, expected.text);
    EXPECT_EQ(choice.family, expected.family);
    EXPECT_EQ(choice.pixel_size, expected.pixel_size);
    EXPECT_EQ(choice.script, expected.script);
    EXPECT_EQ(choice.bold, expected.font.family.empty() || expected.font.bold);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(GameTexts, FaceChoiceTest,
    ::testing::Values(
        // The question: stored as a Latin face that has no Arabic letters.
        FaceCase { "Question", { "MS Sans Serif", 24.0F, true }, "ما عدد الزهور وسط الحديقة", "Noto Sans Arabic UI", 32, Script::Arabic },
        // Digits keep Arial's metrics through its metric-compatible face.
        FaceCase { "LiveDigit", { "Arial", 36.0F, true }, "8", "Liberation Sans", 48, Script::Latin },
        FaceCase { "DigitTemplate", { "Arial", 48.0F, true }, "10", "Liberation Sans", 64, Script::Latin },
        FaceCase { "HiddenNumber", { "Arial", 27.75F, true }, "5", "Liberation Sans", 37, Script::Latin },
        // Buttons have no font of their own: the interface face, Arabic or not.
        FaceCase { "ExitButton", {}, "خروج", "Noto Sans Arabic UI", 15, Script::Arabic },
        FaceCase { "AimingButton", {}, "10", "DejaVu Sans", 15, Script::Latin },
        // Arabic-Indic digits: the button's own face has them; Arial's face has not, and gives way
        // to the interface face, as a number read left to right.
        FaceCase { "AimingButtonArabicIndic", {}, "١٠", "DejaVu Sans", 15, Script::Latin },
        FaceCase { "LiveDigitArabicIndic", { "Arial", 36.0F, true }, "١٠", "DejaVu Sans", 48, Script::Latin }),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(FaceChoice, TellsArabicFromOtherText)
{
    EXPECT_EQ(platform::script_of("رجوع"), Script::Arabic);
    EXPECT_EQ(platform::script_of("change qustion"), Script::Latin);
    EXPECT_EQ(platform::script_of("10"), Script::Latin);
    EXPECT_EQ(platform::script_of("١٠"), Script::Latin);
}

}
