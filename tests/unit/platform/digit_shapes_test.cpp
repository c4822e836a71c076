// The digits' shapes: the locale's default, the text as drawn, and drawing that changes the shapes
// alone, within the box and alignment of the text as written.
#include "platform/drawing/scaled_bitmaps.h"
#include "platform/drawing/surface_painter.h"
#include "platform/text/digit_shapes.h"
#include "platform/text/typesetter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using platform::DigitShapes;

struct LocaleCase {
    const char* name;
    const char* locale;
    DigitShapes shapes;
};

class LocaleDigits : public testing::TestWithParam<LocaleCase> { };

TEST_P(LocaleDigits, FollowTheLocalesDefaultNumberingSystem)
{
    EXPECT_EQ(platform::digit_shapes_of_locale(GetParam().locale), GetParam().shapes) << GetParam().locale;
}

constexpr auto A = DigitShapes::ArabicIndic;
constexpr auto L = DigitShapes::Latin;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LocaleDigits,
    testing::Values(
        // Arabic where the CLDR counts in ٠-٩, the region written alone, with a codeset, a modifier.
        LocaleCase { "Egypt",               "ar_EG",              A },
        LocaleCase { "EgyptUtf8",           "ar_EG.UTF-8",        A },
        LocaleCase { "EgyptModifier",       "ar_EG.UTF-8@mod",    A },
        LocaleCase { "EgyptModifierAlone",  "ar_EG@mod",          A },
        LocaleCase { "SaudiArabia",         "ar_SA.UTF-8",        A },
        LocaleCase { "Iraq",                "ar_IQ.UTF-8",        A },
        LocaleCase { "Sudan",               "ar_SD.UTF-8",        A },
        LocaleCase { "Jordan",              "ar_JO.UTF-8",        A },
        LocaleCase { "Syria",               "ar_SY.UTF-8",        A },
        LocaleCase { "Lebanon",             "ar_LB.UTF-8",        A },
        LocaleCase { "Kuwait",              "ar_KW.UTF-8",        A },
        LocaleCase { "Qatar",               "ar_QA.UTF-8",        A },
        LocaleCase { "Bahrain",             "ar_BH.UTF-8",        A },
        LocaleCase { "Oman",                "ar_OM.UTF-8",        A },
        LocaleCase { "Yemen",               "ar_YE.UTF-8",        A },
        LocaleCase { "Palestine",           "ar_PS.UTF-8",        A },
        LocaleCase { "Mauritania",          "ar_MR.UTF-8",        A },
        LocaleCase { "Chad",                "ar_TD",              A },
        // Arabic where the CLDR counts in 0-9: the Maghreb, the Emirates, Arabic with no region.
        LocaleCase { "Emirates",            "ar_AE.UTF-8",        L },
        LocaleCase { "ArabicAlone",         "ar",                 L },
        LocaleCase { "ArabicWorld",         "ar_001",             L },
        LocaleCase { "Morocco",             "ar_MA.UTF-8",        L },
        LocaleCase { "Algeria",             "ar_DZ.UTF-8",        L },
        LocaleCase { "Tunisia",             "ar_TN",              L },
        LocaleCase { "Libya",               "ar_LY.UTF-8@mod",    L },
        LocaleCase { "WesternSahara",       "ar_EH",              L },
        // The browser's tags.
        LocaleCase { "TagEgypt",            "ar-EG",              A },
        LocaleCase { "TagEgyptScript",      "ar-Arab-EG",         A },
        LocaleCase { "TagArabicScript",     "ar-Arab",            L },
        LocaleCase { "TagEgyptExtension",   "ar-EG-u-ca-gregory", A },
        LocaleCase { "TagMorocco",          "ar-MA",              L },
        // Every other language, and the C library's own.
        LocaleCase { "English",             "en_US.UTF-8",        L },
        LocaleCase { "French",              "fr_FR.UTF-8",        L },
        LocaleCase { "Persian",             "fa_IR.UTF-8",        L },
        LocaleCase { "Aragonese",           "an_ES.UTF-8",        L },
        LocaleCase { "C",                   "C",                  L },
        LocaleCase { "CUtf8",               "C.UTF-8",            L },
        LocaleCase { "Posix",               "POSIX",              L },
        // Empty and malformed names: 0-9.
        LocaleCase { "Empty",               "",                   L },
        LocaleCase { "RegionMissing",       "ar_",                L },
        LocaleCase { "TagRegionMissing",    "ar-",                L },
        LocaleCase { "RegionSmall",         "ar_eg",              L },
        LocaleCase { "RegionLong",          "ar_EGY",             L },
        LocaleCase { "LanguageCapital",     "AR_EG",              L },
        LocaleCase { "LanguageLonger",      "arb_EG",             L },
        LocaleCase { "OnlyACodeset",        ".UTF-8",             L },
        LocaleCase { "Garbage",             "ar_EG\x01\xff",      L },
        LocaleCase { "TagRegionMalformed",  "ar-Arab-E",          L }),
    [](const testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(DigitShapes, AreNamedAsTheCommandLineWritesThem)
{
    EXPECT_EQ(platform::digit_shapes_named("latin"), DigitShapes::Latin);
    EXPECT_EQ(platform::digit_shapes_named("arabic-indic"), DigitShapes::ArabicIndic);
    for (const char* name : { "", "Latin", "arabic", "arab", "latn", "arabic-indic ", "1" })
        EXPECT_EQ(platform::digit_shapes_named(name), std::nullopt) << name;
}

struct ShapingCase {
    const char* written;
    const char* drawn_arabic_indic;
};

TEST(DigitShapes, ChangeTheDigitsAlone)
{
    for (auto const& [written, drawn] : {
             ShapingCase { "0123456789", "٠١٢٣٤٥٦٧٨٩" },
             ShapingCase { "10", "١٠" },
             ShapingCase { "", "" },
             ShapingCase { "خروج", "خروج" },
             ShapingCase { "change qustion", "change qustion" },
             ShapingCase { "Command1(10) ٣", "Command١(١٠) ٣" },
         }) {
        EXPECT_EQ(platform::with_digit_shapes(written, DigitShapes::ArabicIndic), drawn) << written;
        EXPECT_EQ(platform::with_digit_shapes(written, DigitShapes::Latin), written) << written;
    }
    EXPECT_TRUE(platform::holds_arabic_indic_digits("١٠"));
    EXPECT_TRUE(platform::holds_arabic_indic_digits("x٩"));
    for (const char* text : { "10", "", "خروج", "۱۰", "\xD9" })
        EXPECT_FALSE(platform::holds_arabic_indic_digits(text)) << text;
}

// Texts drawn by the window's painter on a surface of their own.
class DigitDrawing : public testing::Test {
protected:
    static constexpr platform::PixelRect kArea { 0, 0, 120, 80 };

    // The pixels of a caption drawn on a button, or in a label's font and box, by a typesetter
    // set to `shapes`.
    std::string draw(DigitShapes shapes, const char* text, bool button)
    {
        platform::Typesetter typesetter;
        typesetter.set_digit_shapes(shapes);
        platform::SurfacePtr const surface(
            SDL_CreateRGBSurfaceWithFormat(0, kArea.width, kArea.height, 32, SDL_PIXELFORMAT_XRGB8888));
        {
            platform::SurfacePainter painter(surface.get(), kArea, typesetter, scaled);
            painter.fill_rect(kArea, 0x336699);
            if (button)
                painter.draw_button({ 40, 20, 27, 27 }, { .face_rgb = 0xE1E1E1 }, {}, text);
            else
                painter.draw_text(kLiveDigit, text, 0xFFFFFF, box_of(typesetter, "10"), platform::Alignment::Center);
        }
        return { static_cast<const char*>(surface->pixels),
            static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h) };
    }

    // An auto-sized label's box at 10,10, the size of its caption as written.
    static platform::PixelRect box_of(platform::Typesetter& typesetter, const char* caption)
    {
        platform::PixelSize const size = typesetter.measure(kLiveDigit, caption);
        return { 10, 10, size.width, size.height };
    }

    static inline const platform::DesignFont kLiveDigit { "Arial", 36.0F, true };
    platform::ScaledBitmaps scaled;
};

// A button of the aiming column and a balloon's digits: drawn in Arabic-Indic shapes, "10" shows
// exactly as "١٠" written out shows, not as "10"; its box as written is the same under either choice.
TEST_F(DigitDrawing, ArabicIndicShapesDrawTheDigitsAsIfWrittenSo)
{
    for (bool const button : { true, false }) {
        SCOPED_TRACE(button ? "button" : "label");
        std::string const shaped = draw(DigitShapes::ArabicIndic, "10", button);
        EXPECT_EQ(shaped, draw(DigitShapes::Latin, "١٠", button));
        EXPECT_NE(shaped, draw(DigitShapes::Latin, "10", button));
    }
    platform::Typesetter latin;
    platform::Typesetter arabic_indic;
    arabic_indic.set_digit_shapes(DigitShapes::ArabicIndic);
    EXPECT_EQ(box_of(arabic_indic, "10"), box_of(latin, "10"));
}

}
