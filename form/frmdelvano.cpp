/*
 * Builds the game form from design tables: each control's position, size, visibility, caption,
 * colours and picture sit in a row, and small converters turn a row into the platform's Design
 * value. The constructor creates the single controls from their rows, fills the control arrays in
 * table order and adds every control to the form. Only then does it set the drawing order and the
 * finger zones, since both look up array elements by index and read pixel bounds. Images take
 * their pixels from the shared DesignPictures, so rows naming the same file share one Bitmap.
 */
#include "form/frmdelvano.h"

#include "form/design_pictures.h"
#include "form_pictures.h"

#include <cstdint>
#include <vector>

namespace form {

namespace {

using platform::Alignment;
using platform::BackStyle;
using platform::ButtonStyle;
using platform::Colour;
using platform::DesignFont;
using platform::Twips;
namespace art = form::pictures;

// Named flags for the visible and stretch columns, so each table row reads as words instead of
// bare true and false.
constexpr bool shown = true;
constexpr bool hidden = false;
constexpr bool stretched = true;
constexpr bool own_size = false;

// Colours the tables name; kShapeGreen only fills Shape1, kBrightGreen only backs the top aiming
// button and kYellow only colours Label5(1).
constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kBlack = 0x00000000;
constexpr Colour kBlue = 0x00FF0000;
constexpr Colour kDarkBlue = 0x00C00000;
constexpr Colour kYellow = 0x0000FFFF;
constexpr Colour kGreen = 0x0000C000;
constexpr Colour kDarkGreen = 0x00004000;
constexpr Colour kBrightGreen = 0x0000FF00;
constexpr Colour kShapeGreen = 0x00008000;
constexpr Colour kOlive = 0x00008080;

// The window.
constexpr int kClientWidthTwips = 15300;
// Kept in twips and divided by platform::kTwipsPerPixel in window_design; integer division drops
// any remainder, and the 679 pixels of height named beside kFingerSide come from this 10185.
constexpr int kClientHeightTwips = 10185;
constexpr const char* kWindowCaption = "عدّ الزهور — من إعداد فريق دلفانو"; // the title, then the makers' credit

// ---- Command buttons ----------------------------------------------------------------------

struct ButtonRow {
    // Fields follow the table columns below, so each brace row fills them left to right by
    // aggregate initialisation; button_design copies them into a CommandButton::Design.
    const char* caption;
    Twips left, top, width, height;
    bool visible;
    ButtonStyle style;
    Colour back_color;
    int tab_index;
};

// One-letter aliases keep the style column of the button table narrow.
constexpr auto G = ButtonStyle::Graphical;
constexpr auto S = ButtonStyle::Standard;
// Back colour of every Standard-style row in the table; the two Graphical rows, the back and exit
// buttons, use kOlive instead.
constexpr Colour kSystemButtonFace = 0x8000000F;

// The exit and back buttons, and the hidden buttons whose Click procedures other procedures run.
//                             caption           left   top    width  height visible style back               tab
// clang-format off
constexpr ButtonRow kCommand2  { "Command2",       6120,  8760,  1095,  375,   hidden, S,    kSystemButtonFace, 15 };
constexpr ButtonRow kCommand3  { "رجوع",           2820,  9540,  1215,  495,   shown,  G,    kOlive,            44 };
constexpr ButtonRow kCommand4  { "Command4",       4020,  8820,  975,   315,   hidden, S,    kSystemButtonFace, 23 };
constexpr ButtonRow kCommand5  { "Command5",       5100,  8820,  915,   315,   hidden, S,    kSystemButtonFace, 38 };
constexpr ButtonRow kCommand6  { "Command6",       360,   0,     1395,  615,   hidden, S,    kSystemButtonFace, 40 };
constexpr ButtonRow kCommand7  { "Command7",       360,   600,   1395,  555,   hidden, S,    kSystemButtonFace, 41 };
constexpr ButtonRow kCommand8  { "Command8",       300,   1140,  1395,  675,   hidden, S,    kSystemButtonFace, 42 };
constexpr ButtonRow kCommand9  { "change qustion", 12840, 6000,  1275,  495,   hidden, S,    kSystemButtonFace, 43 };
// The back and exit buttons share top 9540 and size 1215 by 495, standing side by side with lefts
// 2820 and 1320, so 1500 twips apart.
constexpr ButtonRow kCommand10 { "خروج",           1320,  9540,  1215,  495,   shown,  G,    kOlive,            45 };
// clang-format on

// The aiming column: element i is captioned i, stands at Top 7000 - 500 i and has TabIndex 10 - i.
constexpr int kAimingButtons = 11;
// Rows are 400 twips square and 500 apart, leaving a 100-twip gap: the bottom row spans 7000 to
// 7400 and the top row, i = 10, starts at 7000 - 5000 = 2000.
constexpr Twips kAimingLeft = 14500;
constexpr Twips kAimingSide = 400;
constexpr Twips kAimingBottomTop = 7000;
constexpr Twips kAimingRowStep = 500;

// A finger's smallest place, in form pixels: 44 CSS pixels, the least a finger can hit surely, on a
// phone on its side (360 CSS pixels high) showing the form's 679 pixels of height.
constexpr int kFingerSide = 84;

// Turns a table row into a CommandButton::Design; the box keeps left, top, width and height in
// twips, as the table holds them.
platform::CommandButton::Design button_design(const ButtonRow& row)
{
    return { .box = { row.left, row.top, row.width, row.height },
        .visible = row.visible,
        .caption = row.caption,
        .back_color = row.back_color,
        .style = row.style,
        .tab_index = row.tab_index };
}

// ---- Timers -------------------------------------------------------------------------------

constexpr int kTimer1Interval = 0;
// Each interval goes unchanged into its Timer's design in the constructor's initialiser list.
constexpr int kTimer2Interval = 200;
constexpr int kTimer3Interval = 40;
constexpr int kTimer4Interval = 100;

// ---- Labels -------------------------------------------------------------------------------

// The looks that labels share.
struct LabelStyle {
    DesignFont font;
    BackStyle back_style;
    Alignment alignment;
    bool auto_size;
};

// The holders keep the default font and AutoSize off, so they keep their table size; every other
// style is transparent with AutoSize on.
const LabelStyle kHolderStyle { {}, BackStyle::Opaque, Alignment::Left, false };
const LabelStyle kQuestionStyle { { "MS Sans Serif", 24.0F, true }, BackStyle::Transparent, Alignment::Right, true };
const LabelStyle kNumberStyle { { "Arial", 27.75F, true }, BackStyle::Transparent, Alignment::Right, true };
// Templates use 48 points and the live digits 36, both centred, unlike the right-aligned question
// and number styles.
const LabelStyle kDigitTemplateStyle { { "Arial", 48.0F, true }, BackStyle::Transparent, Alignment::Center, true };
const LabelStyle kLiveDigitStyle { { "Arial", 36.0F, true }, BackStyle::Transparent, Alignment::Center, true };

struct LabelRow {
    const char* caption;
    Twips left, top, width, height;
    bool visible;
    Colour fore_color;
    Colour back_color;
    int tab_index;
    // Points at one of the namespace-scope styles above, which live for the whole program; it must
    // not be null, as label_design reads four fields through it.
    const LabelStyle* style;
};

// Every label row takes this back colour except Label2 and Label3, whose own back colours are what
// they hold.
constexpr Colour kWindowBack = platform::kWindowBackground;

// Label5(0) is the question; Label5(1) the hidden answer; Label5(2) to Label5(6) no procedure touches.
const LabelRow kLabel5[] = {
    // caption                        left   top   width height visible fore       back         tab style
    // clang-format off
    { "ما عدد الزهور وسط الحديقة",    8010,  300,  4740, 555,   shown,  kDarkBlue, kWindowBack, 16, &kQuestionStyle },
    { "5",                            11640, 1800, 315,  660,   hidden, kYellow,   kWindowBack, 17, &kNumberStyle },
    { "5",                            9060,  1500, 315,  660,   hidden, kWhite,    kWindowBack, 18, &kNumberStyle },
    { "4",                            8700,  1500, 315,  660,   hidden, kWhite,    kWindowBack, 19, &kNumberStyle },
    { "2",                            8280,  1500, 315,  660,   hidden, kWhite,    kWindowBack, 20, &kNumberStyle },
    { "1",                            7860,  1500, 315,  660,   hidden, kWhite,    kWindowBack, 21, &kNumberStyle },
    { "4",                            7500,  1500, 315,  660,   hidden, kWhite,    kWindowBack, 22, &kNumberStyle },
    // clang-format on
};

// Label6(0) to Label6(9) are the digit templates; Label6(10) to Label6(12) the live digits.
const LabelRow kLabel6[] = {
    // caption left   top   width height visible fore    back         tab style
    // clang-format off
    { "0",     3300,  6180, 555,  1125,  hidden, kWhite, kWindowBack, 24, &kDigitTemplateStyle },
    { "1",     1200,  6240, 555,  1125,  hidden, kWhite, kWindowBack, 25, &kDigitTemplateStyle },
    { "2",     2760,  2940, 555,  1125,  hidden, kWhite, kWindowBack, 26, &kDigitTemplateStyle },
    { "3",     2280,  5520, 555,  1125,  hidden, kBlack, kWindowBack, 27, &kDigitTemplateStyle },
    { "4",     1800,  6840, 555,  1125,  hidden, kWhite, kWindowBack, 28, &kDigitTemplateStyle },
    { "5",     3660,  2160, 555,  1125,  hidden, kWhite, kWindowBack, 29, &kDigitTemplateStyle },
    { "6",     3060,  4140, 555,  1125,  hidden, kWhite, kWindowBack, 30, &kDigitTemplateStyle },
    { "7",     2220,  2040, 555,  1125,  hidden, kBlue,  kWindowBack, 31, &kDigitTemplateStyle },
    { "8",     1320,  2460, 555,  1125,  hidden, kBlack, kWindowBack, 32, &kDigitTemplateStyle },
    { "9",     1740,  4080, 555,  1125,  hidden, kWhite, kWindowBack, 33, &kDigitTemplateStyle },
    { "10",    3480,  180,  825,  840,   shown,  kWhite, kWindowBack, 34, &kLiveDigitStyle },
    { "8",     2880,  300,  435,  840,   shown,  kBlue,  kWindowBack, 35, &kLiveDigitStyle },
    { "9",     2160,  180,  435,  840,   shown,  kWhite, kWindowBack, 36, &kLiveDigitStyle },
    // clang-format on
};

// The hidden holders; only the BackColor of Label2 and Label3 plays a part.
// clang-format off
const LabelRow kLabel1 { "0",      14280, 1380, 735, 495, hidden, kBlack, kWindowBack, 11, &kHolderStyle };
// kDarkGreen in Label3 is the same colour that backs Shape1 and every aiming button but the top
// one.
const LabelRow kLabel2 { "Label2", 14640, 1080, 375, 255, hidden, kBlack, kGreen,      12, &kHolderStyle };
const LabelRow kLabel3 { "Label3", 14580, 420,  375, 315, hidden, kBlack, kDarkGreen,  13, &kHolderStyle };
const LabelRow kLabel4 { "0",      14460, 7980, 735, 495, hidden, kBlack, kWindowBack, 14, &kHolderStyle };
const LabelRow kLabel7 { "1",      8460,  7860, 795, 375, hidden, kBlack, kWindowBack, 37, &kHolderStyle };
const LabelRow kLabel8 { "1",      7380,  7920, 735, 315, hidden, kBlack, kWindowBack, 39, &kHolderStyle };
// clang-format on

platform::Label::Design label_design(const LabelRow& row)
{
    // Per-label values come from the row and the shared looks from its style, so changing a style
    // changes every row that points at it.
    return { .box = { row.left, row.top, row.width, row.height },
        .visible = row.visible,
        .caption = row.caption,
        .fore_color = row.fore_color,
        .back_color = row.back_color,
        .back_style = row.style->back_style,
        .alignment = row.style->alignment,
        .auto_size = row.style->auto_size,
        .font = row.style->font,
        .tab_index = row.tab_index };
}

// ---- Images -------------------------------------------------------------------------------

struct ImageRow {
    // picture is a function pointer and also the DesignPictures map key, so every row naming the
    // same function, such as the ten flower_00_gif rows, shares one Bitmap.
    Twips left, top, width, height;
    bool visible;
    bool stretch;
    PictureFile picture;
};

// The arrow, and its hidden source.
constexpr ImageRow kImage1[] = {
    // left   top   width height visible stretch    picture
    // clang-format off
    { 12180,  3500, 2220, 480,   shown,  stretched, art::arrow_png },
    { 11940,  300,  2220, 480,   hidden, stretched, art::arrow_png },
    // clang-format on
};

// The tree along the left edge and the credit banner.
constexpr ImageRow kImage2[] = {
    // clang-format off
    { 2,      1500, 3645, 8550,  shown,  stretched, art::tree_gif },
    { 180,    8520, 4725, 1050,  shown,  stretched, art::banner_gif },
    // clang-format on
};

// The balloon templates for the digits 0 to 9, then the live balloons of the middle, right and left lanes.
constexpr ImageRow kImage3[] = {
    // clang-format off
    { 3120,   6180, 1260, 1470,  hidden, stretched, art::balloon_0_gif },
    { 780,    6060, 1200, 1590,  hidden, own_size,  art::balloon_1_gif },
    { 2400,   2820, 1245, 1575,  hidden, stretched, art::balloon_2_gif },
    { 1980,   5460, 1230, 1635,  hidden, own_size,  art::balloon_3_gif },
    { 1560,   6900, 1290, 1515,  hidden, own_size,  art::balloon_4_gif },
    { 3360,   2100, 1230, 1470,  hidden, own_size,  art::balloon_5_gif },
    { 2700,   4140, 1320, 1650,  hidden, stretched, art::balloon_6_gif },
    { 1980,   1860, 1230, 1530,  hidden, own_size,  art::balloon_7_gif },
    { 1020,   2400, 1230, 1575,  hidden, own_size,  art::balloon_8_gif },
    { 1380,   4080, 1230, 1485,  hidden, own_size,  art::balloon_9_gif },
    { 5330,   8340, 1005, 1250,  shown,  stretched, art::balloon_2_gif },
    { 6300,   8220, 1005, 1245,  shown,  stretched, art::balloon_tricolour_gif },
    { 4300,   8220, 1005, 1250,  shown,  stretched, art::balloon_4_gif },
    // clang-format on
};

// Single images rather than arrays; the constructor passes each one's plain name as the holder of
// its Picture.
constexpr ImageRow kImage4 { 1860, 60, 9225, 1935, shown, stretched, art::clouds_gif };
constexpr ImageRow kImage7 { 4080, 7140, 3690, 2865, shown, stretched, art::shrub_gif };

// The flower bed: nine slots with the sunflower, and one with a card that never shows.
constexpr ImageRow kImage5[] = {
    // clang-format off
    { 11340,  7200, 600,  900,   shown,  stretched, art::flower_00_gif },
    { 10260,  6420, 600,  900,   shown,  stretched, art::flower_00_gif },
    { 10020,  7200, 600,  900,   shown,  stretched, art::flower_00_gif },
    { 11280,  6360, 600,  900,   shown,  stretched, art::flower_00_gif },
    { 10740,  6840, 600,  900,   shown,  stretched, art::flower_00_gif },
    { 9000,   7020, 600,  900,   hidden, stretched, art::flower_00_gif },
    { 8580,   6180, 600,  900,   hidden, stretched, art::flower_00_gif },
    { 8220,   6840, 600,  900,   hidden, stretched, art::flower_00_gif },
    { 9300,   6300, 600,  900,   hidden, stretched, art::flower_00_gif },
    { 12600,  7740, 600,  900,   hidden, stretched, art::card_nine_gif },
    // clang-format on
};

// The falling pieces of the right, left and middle lane; then, for each digit a, the star burst
// Image6(2a + 3) and the piece template Image6(2a + 4).
constexpr ImageRow kImage6[] = {
    // clang-format off
    { 10680,  2760, 1755, 1215,  hidden, stretched, art::torn_7_gif },
    { 7440,   2760, 1755, 1215,  hidden, stretched, art::torn_4_gif },
    { 9120,   2820, 1755, 1215,  hidden, stretched, art::torn_2_gif },
    { 12000,  3840, 855,  555,   hidden, stretched, art::burst_0_gif },
    { 11100,  3780, 855,  555,   hidden, stretched, art::torn_0_gif },
    { 12000,  4320, 855,  555,   hidden, stretched, art::burst_1_gif },
    { 11040,  4200, 855,  555,   hidden, stretched, art::torn_1_gif },
    { 12060,  4740, 855,  555,   hidden, stretched, art::burst_2_gif },
    { 11040,  4560, 855,  555,   hidden, stretched, art::torn_2_gif },
    { 12240,  5220, 855,  555,   hidden, stretched, art::burst_3_gif },
    { 11160,  5040, 855,  555,   hidden, stretched, art::torn_3_gif },
    { 10020,  3840, 855,  555,   hidden, stretched, art::burst_4_gif },
    { 9240,   3840, 855,  555,   hidden, stretched, art::torn_4_gif },
    { 10020,  4260, 855,  555,   hidden, stretched, art::burst_5_gif },
    { 9300,   4260, 855,  555,   hidden, stretched, art::torn_5_gif },
    { 9960,   4680, 855,  555,   hidden, stretched, art::burst_6_gif },
    { 9180,   4740, 855,  555,   hidden, stretched, art::torn_6_gif },
    { 8220,   3840, 855,  555,   hidden, stretched, art::burst_7_gif },
    { 7500,   3900, 855,  555,   hidden, stretched, art::torn_7_gif },
    { 8220,   4200, 855,  555,   hidden, stretched, art::burst_8_gif },
    { 7560,   4320, 855,  555,   hidden, stretched, art::torn_8_gif },
    { 8160,   4620, 855,  555,   hidden, stretched, art::burst_9_gif },
    { 7440,   4740, 855,  555,   hidden, stretched, art::torn_9_gif },
    // clang-format on
};

// The progress bushes.
constexpr ImageRow kImage8[] = {
    // clang-format off
    { 7260,   8460, 1245, 1425,  hidden, stretched, art::bush_cream_gif },
    { 8220,   8460, 1185, 1545,  hidden, stretched, art::bush_cream_gif },
    { 9840,   8520, 1185, 1425,  hidden, stretched, art::bush_cream_gif },
    { 9060,   8700, 1185, 1485,  hidden, stretched, art::bush_cream_gif },
    { 12300,  8580, 1185, 1425,  hidden, stretched, art::bush_cream_gif },
    { 10860,  8520, 1665, 1545,  hidden, stretched, art::bush_cream_gif },
    { 7260,   5640, 825,  885,   hidden, stretched, art::bush_red_gif },
    { 14160,  8520, 1065, 1365,  hidden, stretched, art::bush_cream_gif },
    { 12000,  5820, 705,  945,   hidden, stretched, art::bush_red_gif },
    { 10560,  5640, 1035, 1005,  hidden, stretched, art::bush_red_gif },
    { 8880,   5640, 885,  1005,  hidden, stretched, art::bush_red_gif },
    { 4140,   5400, 945,  945,   hidden, stretched, art::bush_red_gif },
    { 11400,  5760, 765,  885,   hidden, stretched, art::bush_red_gif },
    { 9660,   5640, 765,  1005,  hidden, stretched, art::bush_red_gif },
    { 7980,   5520, 945,  1065,  hidden, stretched, art::bush_red_gif },
    { 13200,  8580, 1125, 1365,  hidden, stretched, art::bush_cream_gif },
    // clang-format on
};

// The flower kinds.
constexpr ImageRow kImage9[] = {
    // clang-format off
    { 14880,  2100, 315,  315,   hidden, stretched, art::flower_00_gif },
    { 14880,  2460, 315,  315,   hidden, stretched, art::flower_01_gif },
    { 14880,  2820, 315,  315,   hidden, stretched, art::flower_02_gif },
    { 14940,  3180, 315,  315,   hidden, stretched, art::flower_03_gif },
    { 14940,  3480, 315,  315,   hidden, stretched, art::flower_04_gif },
    { 14940,  3840, 315,  315,   hidden, stretched, art::flower_05_gif },
    { 14940,  4200, 315,  315,   hidden, stretched, art::flower_06_gif },
    { 14880,  4500, 315,  315,   hidden, stretched, art::flower_07_gif },
    { 14880,  4920, 315,  315,   hidden, stretched, art::flower_08_gif },
    { 14940,  5340, 315,  315,   hidden, stretched, art::flower_09_gif },
    { 14940,  5700, 315,  315,   hidden, stretched, art::flower_10_gif },
    { 14940,  6120, 315,  315,   hidden, stretched, art::flower_11_gif },
    { 14940,  6480, 315,  315,   hidden, stretched, art::flower_12_gif },
    { 14940,  6720, 315,  315,   hidden, stretched, art::flower_13_gif },
    { 14940,  7080, 315,  315,   hidden, stretched, art::flower_14_gif },
    // clang-format on
};

// Wraps the shared Bitmap in a Picture named after the control's id string, so holders differ by
// name while the Bitmap is built once per file.
platform::Image::Design image_design(const ImageRow& row, const platform::ControlId& id)
{
    return { .box = { row.left, row.top, row.width, row.height },
        .visible = row.visible,
        .stretch = row.stretch,
        .picture = DesignPictures::shared().for_holder(row.picture, id.to_string()) };
}

// ---- Shape and lines ----------------------------------------------------------------------

const platform::Shape::Design kShape1 { .box = { 7620, 6780, 5235, 1455 },
    .visible = shown,
    .back_color = kDarkGreen,
    .fill_color = kShapeGreen,
    .border_color = kWhite,
    .border_width = 3 };

// Upright white lines along the right end of each lane's column.
constexpr platform::Line::Design kLine1 { 7250, 2400, 7250, 10140, hidden, kWhite };
// The lines stand 1000 twips apart at x = 7250, 6250 and 5250, each with equal start and end x so
// it runs straight down.
constexpr platform::Line::Design kLine2 { 6250, 2520, 6250, 10140, hidden, kWhite };
constexpr platform::Line::Design kLine3 { 5250, 1980, 5250, 9600, hidden, kWhite };

// The form's own background picture is the garden file, named after the form; the client size is
// converted from twips to pixels here.
platform::Form::Design window_design()
{
    return { .name = "frmdelvano",
        .caption = kWindowCaption,
        .client_size = { kClientWidthTwips / platform::kTwipsPerPixel, kClientHeightTwips / platform::kTwipsPerPixel },
        .back_color = platform::kWindowBackground,
        .picture = DesignPictures::shared().for_holder(art::garden_jpg, "frmdelvano") };
}

}

// Members initialise in their declaration order in the header, after the base Form built from
// window_design; the arrays are declared with only a name and stay empty until add_arrays runs in
// the body.
Frmdelvano::Frmdelvano(platform::Clock& clock, platform::TextMeasurer& measurer)
    : Form(window_design(), clock, measurer)
    , Command2({ "Command2" }, button_design(kCommand2))
    , Command3({ "Command3" }, button_design(kCommand3))
    , Command4({ "Command4" }, button_design(kCommand4))
    , Command5({ "Command5" }, button_design(kCommand5))
    , Command6({ "Command6" }, button_design(kCommand6))
    , Command7({ "Command7" }, button_design(kCommand7))
    , Command8({ "Command8" }, button_design(kCommand8))
    , Command9({ "Command9" }, button_design(kCommand9))
    , Command10({ "Command10" }, button_design(kCommand10))
    , Timer1({ "Timer1" }, { kTimer1Interval })
    , Timer2({ "Timer2" }, { kTimer2Interval })
    , Timer3({ "Timer3" }, { kTimer3Interval })
    , Timer4({ "Timer4" }, { kTimer4Interval })
    , Label1({ "Label1" }, label_design(kLabel1))
    , Label2({ "Label2" }, label_design(kLabel2))
    , Label3({ "Label3" }, label_design(kLabel3))
    , Label4({ "Label4" }, label_design(kLabel4))
    , Label7({ "Label7" }, label_design(kLabel7))
    , Label8({ "Label8" }, label_design(kLabel8))
    , Image4({ "Image4" }, image_design(kImage4, { "Image4" }))
    , Image7({ "Image7" }, image_design(kImage7, { "Image7" }))
    , Shape1({ "Shape1" }, kShape1)
    , Line1({ "Line1" }, kLine1)
    , Line2({ "Line2" }, kLine2)
    , Line3({ "Line3" }, kLine3)
{
    // add_arrays runs before the single controls are added, and adds each array element to the
    // form as soon as it is made.
    add_arrays();
    for (auto* button :
        { &Command2, &Command3, &Command4, &Command5, &Command6, &Command7, &Command8, &Command9, &Command10 })
        add(*button);
    // In the order of their names, which is the order in which timers due together run.
    for (auto* timer : { &Timer1, &Timer2, &Timer3, &Timer4 })
        add(*timer);
    for (auto* label : { &Label1, &Label2, &Label3, &Label4, &Label7, &Label8 })
        add(*label);
    for (auto* image : { &Image4, &Image7 })
        add(*image);
    add(Shape1);
    for (auto* line : { &Line1, &Line2, &Line3 })
        add(*line);
    // stack and add_finger_zones come last: stack names elements of almost every array, and
    // add_finger_zones reads the pixel bounds of Shape1 and the aiming buttons, all of which must
    // exist by then.
    stack();
    add_finger_zones();
}

// Fills each array in table order, adding every element to the form as it is made, so a table's
// k-th row becomes element k, the index the tables' comments use.
void Frmdelvano::add_arrays()
{
    for (int i = 0; i < kAimingButtons; ++i) {
        auto const caption = std::to_string(i);
        // Worked: i = 3 gives caption "3", top 7000 - 1500 = 5500 and tab index 11 - 1 - 3 = 7;
        // only i = 10 takes kBrightGreen.
        add(Command1.add(platform::CommandButton::Design {
            .box = { kAimingLeft, kAimingBottomTop - kAimingRowStep * static_cast<Twips>(i), kAimingSide, kAimingSide },
            .visible = shown,
            .caption = caption,
            .back_color = i == kAimingButtons - 1 ? kBrightGreen : kDarkGreen,
            .style = G,
            .tab_index = kAimingButtons - 1 - i }));
    }
    // Label rows go in table order, so the comments on Label5(k) and Label6(k) above match the
    // elements built here.
    for (auto const& row : kLabel5)
        add(Label5.add(label_design(row)));
    for (auto const& row : kLabel6)
        add(Label6.add(label_design(row)));

    // Image elements need their id before they exist, for the Picture's holder name, so the lambda
    // builds it from the array's name and its size before the add: the first row gets 0, the
    // second 1, and so on.
    auto add_images = [this](platform::ControlArray<platform::Image>& array, std::span<const ImageRow> rows) {
        for (auto const& row : rows) {
            // ControlId takes a 16-bit index; the longest array here, Image6 with 23 rows, fits.
            platform::ControlId const id { array.name(), static_cast<std::int16_t>(array.size()) };
            add(array.add(image_design(row, id)));
        }
    };
    // Labels and buttons skip the lambda because their designs carry no picture and need no id.
    add_images(Image1, kImage1);
    add_images(Image2, kImage2);
    add_images(Image3, kImage3);
    add_images(Image5, kImage5);
    add_images(Image6, kImage6);
    add_images(Image8, kImage8);
    add_images(Image9, kImage9);
}

void Frmdelvano::add_finger_zones()
{
    // The aiming column takes a finger anywhere in the strip beside it, from the flower bed's right
    // side to the window's edge and from the column's top to its bottom: the nearest row.
    platform::PixelRect const top_row = Command1[kAimingButtons - 1].pixel_bounds();
    platform::PixelRect const bottom_row = Command1[0].pixel_bounds();
    // Shape1's right edge lies at 7620 + 5235 = 12855 twips, left of the column at 14500, so the
    // zone also covers the gap between the flower bed and the buttons.
    auto const strip_left = static_cast<int>(Shape1.pixel_bounds().right());
    std::vector<platform::CommandButton*> rows;
    // The zone gets every button of the column, in index order from the bottom row up, to choose
    // the nearest among.
    for (platform::CommandButton& row : Command1)
        rows.push_back(&row);
    add_finger_zone(
        { strip_left, top_row.y, client_size().width - strip_left, static_cast<int>(bottom_row.bottom() - top_row.y) },
        std::move(rows));
    // The exit and back buttons keep their look and take a finger in a larger square around them.
    platform::PixelRect const client { 0, 0, client_size().width, client_size().height };
    for (platform::CommandButton* button : { &Command10, &Command3 })
        add_finger_zone(platform::grown_to(button->pixel_bounds(), kFingerSide, client), { button });
}

void Frmdelvano::stack()
{
    // Top first: place 1 is drawn last, over everything below it; buttons are drawn over all.
    std::vector<platform::VisualControl*> order {
        &Image5[0],
        &Image1[0],
        &Image8[0],
    };
    // Top first, so Image9(14) is placed above Image9(13), and Image9(0) lowest of the flower
    // kinds.
    for (int k = 14; k >= 0; --k)
        order.push_back(&Image9[k]);
    // Label5(0), the question, comes before Image4, so it is drawn over the clouds, whose box from
    // x 1860 to 11085 and y 60 to 1995 it overlaps.
    order.insert(order.end(),
        { &Image5[2], &Image8[7], &Image8[5], &Image8[4], &Image8[3], &Image8[2], &Image5[4], &Image2[0], &Image7,
            &Image8[1], &Image5[3], &Image5[1], &Label5[1], &Label5[0], &Image4, &Image5[7], &Image5[9] });
    // Image6 from 22 down, so the three falling pieces, Image6(0) to Image6(2), lie under every
    // burst and piece template.
    for (int k = 22; k >= 0; --k)
        order.push_back(&Image6[k]);
    order.insert(order.end(), { &Line3, &Line2, &Line1, &Label8, &Label7 });
    // Label6 from 12 down puts the live digits, Label6(10) to Label6(12), above the ten templates.
    for (int k = 12; k >= 0; --k)
        order.push_back(&Label6[k]);
    // Shape1 closes the list, so the flower bed shape is drawn first and the controls over it
    // cover it.
    order.insert(order.end(),
        { &Image5[5], &Image5[8], &Image3[7], &Label5[6], &Label5[5], &Label5[4], &Label5[3], &Label5[2], &Label4,
            &Image3[9], &Image3[8], &Image3[0], &Image3[6], &Image3[5], &Image3[4], &Image3[3], &Image3[2], &Image3[1],
            &Label3, &Label2, &Label1, &Image1[1], &Image3[10], &Image3[12], &Image3[11], &Image5[6], &Image2[1],
            &Image8[15], &Image8[12], &Image8[9], &Image8[13], &Image8[10], &Image8[14], &Image8[6], &Image8[8],
            &Image8[11], &Shape1 });
    // Image5(0), Image1(0) and Image8(0) lead the list, so they are drawn over every other control
    // in it.
    set_stacking_order(std::move(order));
}

}
