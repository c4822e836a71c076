// The scripted driver over the test form: property formats, writes with their events, input,
// and the exit status for bad lines and runtime errors.

#include "platform/base/runtime_error.h"
#include "platform/drawing/png_decoder.h"
#include "platform/script/driver.h"
#include "platform/script/recording_speaker.h"
#include "tests/unit/platform/test_form.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>
#include <vector>

namespace {

using test::FormTest;

// One run's result: the exit status and all text written to the output and error streams. The
// tests show status 0 when a script runs through, 2 for a bad line and 1 for a runtime error
// raised in a procedure.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

class ScriptDriverTest : public FormTest {
protected:
    // The tests read these wirings back through scripts: a Label1 caption write beeps 440/10,
    // setting Command2's Value runs the 600/500 click, Timer2's tick sets Label1's caption to
    // ticked, and clicking Command3 ends the form.
    ScriptDriverTest()
    {
        // Procedures as a game would wire them: tones, a counter in a hidden label, the exit.
        form.procedure.on_click = [this] { speaker.beep({ 600, 500 }); };
        form.holder.on_change = [this] { speaker.beep({ 440, 10 }); };
        form.timer1.on_timer = [this] { speaker.beep({ 1000, 40 }); };
        form.timer2.on_timer = [this] { form.holder.set_caption("ticked"); };
        form.back.on_click = [this] { form.end(); };
    }

    // Feeds the whole script as one input stream and keeps the status with both streams, so a test
    // can check what was printed and what was reported.
    Outcome run(const std::string& script)
    {
        std::istringstream in(script);
        std::ostringstream out;
        std::ostringstream err;
        int const status = driver.run(in, out, err);
        return { status, out.str(), err.str() };
    }

    // Declared before driver, so it is constructed first and already exists when driver is built
    // with it; members are initialised in declaration order.
    platform::RecordingSpeaker speaker;
    platform::ScriptDriver driver { form, clock, speaker, typesetter };
};

// One property read and how it prints.
struct GetCase {
    const char* name;
    const char* target;
    const char* printed;
};

class ScriptGetTest : public ScriptDriverTest, public testing::WithParamInterface<GetCase> { };

// Each case runs a single get line. Booleans print as True or False, colours as &H with eight hex
// digits, a Picture as the name of the image it came from, and positions and sizes as plain
// numbers.
TEST_P(ScriptGetTest, PrintsThePropertyInItsFormat)
{
    auto const outcome = run(std::string("get ") + GetParam().target + "\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, std::string(GetParam().printed) + "\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Formats, ScriptGetTest,
    testing::Values(GetCase { "ImageLeft", "Image1.Left", "150" },
        GetCase { "ImagePicture", "Image2.Picture", "Image2" },
        GetCase { "ImageStretch", "Image3.Stretch", "True" },
        GetCase { "ArrayElementTop", "Command1(1).Top", "600" },
        GetCase { "LabelCaption", "Label1.Caption", "0" },
        GetCase { "ArabicCaption", "Label4.Caption", "خروج" },
        GetCase { "LabelHidden", "Label1.Visible", "False" },
        GetCase { "LabelBackColor", "Label3.BackColor", "&H0000FF00" },
        GetCase { "LabelForeColor", "Label3.ForeColor", "&H00FF0000" },
        GetCase { "TransparentBackStyle", "Label2.BackStyle", "0" },
        GetCase { "OpaqueBackStyle", "Label3.BackStyle", "1" },
        GetCase { "RightAlignment", "Label4.Alignment", "1" },
        GetCase { "CentreAlignment", "Label3.Alignment", "2" },
        GetCase { "AutoSize", "Label2.AutoSize", "False" },
        GetCase { "LabelTabIndex", "Label2.TabIndex", "5" },
        GetCase { "FontName", "Label2.FontName", "Arial" },
        GetCase { "FontSize", "Label2.FontSize", "12" },
        GetCase { "FontBold", "Label2.FontBold", "True" },
        GetCase { "ButtonStyle", "Command3.Style", "1" },
        GetCase { "ButtonTabIndex", "Command3.TabIndex", "4" },
        GetCase { "ButtonValueReadsFalse", "Command3.Value", "False" },
        GetCase { "ButtonBackColor", "Command3.BackColor", "&H00008080" },
        GetCase { "TimerInterval", "Timer1.Interval", "0" },
        GetCase { "ShapeFillColor", "Shape1.FillColor", "&H0000C000" },
        GetCase { "ShapeBorderWidth", "Shape1.BorderWidth", "3" },
        GetCase { "LineX1", "Line1.X1", "900" },
        GetCase { "LineY2", "Line1.Y2", "2175" },
        GetCase { "LineBorderColor", "Line1.BorderColor", "&H000000FF" }),
    [](const testing::TestParamInfo<GetCase>& info) { return info.param.name; });
// clang-format on

TEST_F(ScriptDriverTest, SetWritesThroughTheSettersWithTheirEvents)
{
    // Traced: the caption keeps both words of the rest of the line; the first beeps lists the two
    // tones in the order they sounded, and the second prints - because the list was emptied; the
    // Width keeps its fraction; Image4's Picture reads back as Image1.
    auto const outcome = run("# a caption write runs Change, a Value write runs Click\n"
                             "set Label1.Caption two words\n"
                             "get Label1.Caption\n"
                             "set Command2.Value True\n"
                             "beeps\n"
                             "beeps\n"
                             "set Image1.Width 1062.5\n"
                             "get Image1.Width\n"
                             "set Image4.Picture Image1\n"
                             "get Image4.Picture\n"
                             "get Image4.Width\n"
                             "set Command3.BackColor &H000000FF\n"
                             "get Command3.BackColor\n"
                             "set Label2.Visible False\n"
                             "get Label2.Visible\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out,
        "two words\n"
        "440/10 600/500\n"
        "-\n"
        "1062.5\n"
        "Image1\n"
        "300\n"
        "&H000000FF\n"
        "False\n");
}

TEST_F(ScriptDriverTest, TimeKeysClicksAndFocus)
{
    // With an interval of 40, advancing 120 milliseconds ticks Timer1 at 40, 80 and 120: three
    // tones. tick runs Timer2's procedure at once. Focus starts on Command1(2); tab moves it to
    // Command1(1), shift+tab back, and a click moves it to the clicked button. running prints True
    // as nothing has ended the form.
    auto const outcome = run("set Timer1.Interval 40\n"
                             "advance 120\n"
                             "beeps\n"
                             "tick Timer2\n"
                             "get Label1.Caption\n"
                             "focus\n"
                             "key tab\n"
                             "focus\n"
                             "key shift+tab\n"
                             "focus\n"
                             "click Command1(0)\n"
                             "focus\n"
                             "running\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out,
        "1000/40 1000/40 1000/40\n"
        "ticked\n"
        "Command1(2)\n"
        "Command1(1)\n"
        "Command1(2)\n"
        "Command1(0)\n"
        "True\n");
}

TEST_F(ScriptDriverTest, ShotWritesTheWindowAsAPicture)
{
    std::string const path = std::string(TEST_OUTPUT_DIR) + "/script_driver_shot.png";
    // Removing any file left from an earlier run makes the signature check below prove that this
    // run wrote it.
    std::remove(path.c_str());
    auto const outcome = run("shot " + path + "\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    std::ifstream written(path, std::ios::binary);
    char signature[4] = {};
    written.read(signature, 4);
    // A PNG file starts with one non-letter byte followed by the letters PNG, so bytes one to
    // three are compared.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_F(ScriptDriverTest, ALaterShotShowsTheWindowAsItIsThen)
{
    std::string const first = std::string(TEST_OUTPUT_DIR) + "/script_driver_first_shot.png";
    std::string const second = std::string(TEST_OUTPUT_DIR) + "/script_driver_second_shot.png";
    auto const outcome
        = run("shot " + first + "\nset Image1.Left 2250\nset Label3.Visible False\nshot " + second + "\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The form is painted afresh after the script's changes and the second shot must match it
    // pixel for pixel, so a shot that reused the first frame would fail on the moved image or the
    // hidden label.
    platform::OffscreenCanvas now(form, typesetter);
    now.paint();
    std::ifstream shot_file(second, std::ios::binary);
    std::vector<char> const shot_bytes((std::istreambuf_iterator<char>(shot_file)), std::istreambuf_iterator<char>());
    platform::SurfacePtr const shot = platform::decode_png(std::as_bytes(std::span(shot_bytes)));
    // Converting to XRGB8888 and masking with 0xFFFFFF compares only red, green and blue, whatever
    // layout the decoder produced.
    platform::SurfacePtr const pixels(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_XRGB8888, 0));
    for (int y = 0; y < pixels->h; ++y) {
        for (int x = 0; x < pixels->w; ++x) {
            auto const rgb = reinterpret_cast<const std::uint32_t*>(
                                 static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch)[x]
                & 0xFFFFFF;
            ASSERT_EQ(rgb, now.pixel(x, y)) << "at " << x << "," << y;
        }
    }
}

// A script whose last line is bad: the driver stops there with status 2 naming the line.
struct BadLineCase {
    const char* name;
    const char* script;
    int line;
    const char* text;
};

class ScriptBadLineTest : public ScriptDriverTest, public testing::WithParamInterface<BadLineCase> { };

TEST_P(ScriptBadLineTest, StopsWithStatusTwoNamingTheLine)
{
    auto const& bad = GetParam();
    // running is appended after the bad line: it would print True had the driver gone on, so its
    // absence shows the run stopped there. Line numbers count comment and blank lines, and after
    // Command3 ends the form even a get is a bad line.
    auto const outcome = run(std::string(bad.script) + "\nrunning\n");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find("line " + std::to_string(bad.line) + ":"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find(bad.text), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out.find("True"), std::string::npos) << "the driver went on after the bad line";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(BadLines, ScriptBadLineTest,
    testing::Values(BadLineCase { "UnknownCommand", "jump 3", 1, "jump 3" },
        BadLineCase { "UnknownControl", "get Label99.Caption", 1, "get Label99.Caption" },
        BadLineCase { "UnknownProperty", "get Label1.Picture", 1, "get Label1.Picture" },
        BadLineCase { "NoProperty", "get Label1", 1, "get Label1" },
        BadLineCase { "ReadOnlyProperty", "set Label1.BackColor &H00000000", 1, "set Label1.BackColor" },
        BadLineCase { "MalformedPosition", "set Image1.Left abc", 1, "set Image1.Left abc" },
        BadLineCase { "MalformedBoolean", "set Label1.Visible yes", 1, "set Label1.Visible yes" },
        BadLineCase { "MalformedColour", "set Label1.ForeColor &HXYZ", 1, "set Label1.ForeColor &HXYZ" },
        BadLineCase { "NegativeInterval", "set Timer1.Interval -5", 1, "set Timer1.Interval -5" },
        BadLineCase { "ValueFalse", "set Command2.Value False", 1, "set Command2.Value False" },
        BadLineCase { "PictureFromALabel", "set Image1.Picture Label1", 1, "set Image1.Picture Label1" },
        BadLineCase { "MissingValue", "set Label1.Caption", 1, "set Label1.Caption" },
        BadLineCase { "MalformedAdvance", "advance soon", 1, "advance soon" },
        BadLineCase { "UnknownKey", "key escape", 1, "key escape" },
        BadLineCase { "ClickOnAHiddenButton", "click Command2", 1, "click Command2" },
        BadLineCase { "UnknownTouchPhase", "touch press 1 10 10", 1, "expected touch down|move|up ID X Y" },
        BadLineCase { "TouchWithoutAPlace", "touch down 1 10", 1, "expected touch down|move|up ID X Y" },
        BadLineCase { "TouchWithAWordTooMany", "touch up 1 10 10 10", 1, "unexpected \"10\": touch up 1 10 10 10" },
        BadLineCase { "MalformedFingerId", "touch down one 10 10", 1, "malformed finger id \"one\"" },
        BadLineCase { "TouchOutOfRange", "touch move 1 10 9999999999", 1,
            "\"9999999999\" is out of range for a coordinate" },
        BadLineCase { "ClickOnALabel", "click Label2", 1, "click Label2" },
        BadLineCase { "TickOnAButton", "tick Command3", 1, "tick Command3" },
        BadLineCase { "CountsCommentsAndBlankLines", "# start\n\nget Image1.Left\nget Nope.Left", 4, "get Nope.Left" },
        BadLineCase { "AfterTheEnd", "click Command3\nrunning\nbeeps\nget Label1.Caption", 4, "get Label1.Caption" },
        BadLineCase { "PositionOutOfRange", "set Image1.Top 670962001193.8752", 1,
            "out of range for a position or size (-1000000000 to 1000000000 twips): set Image1.Top 670962001193.8752" },
        BadLineCase { "SizeOutOfRange", "set Image3.Height -32000000000", 1,
            "out of range for a position or size (-1000000000 to 1000000000 twips): set Image3.Height" },
        BadLineCase { "InfinitePosition", "set Image1.Left inf", 1, "out of range for a position or size" },
        BadLineCase { "IntervalOutOfRange", "set Timer1.Interval 99999999999", 1,
            "\"99999999999\" is out of range for a count (0 to 2147483647): set Timer1.Interval" },
        BadLineCase { "ColourOutOfRange", "set Label1.ForeColor &H100000000", 1,
            "out of range for a colour (&H0 to &HFFFFFFFF, or 0 to 4294967295)" },
        BadLineCase { "AdvanceBeyondAMinute", "advance 9300000000000", 1,
            "\"9300000000000\" is out of range for advance (0 to 60000 milliseconds a line): advance 9300000000000" },
        BadLineCase { "ControlArrayWithoutAnIndex", "get Command1.Top", 1,
            "Command1 is a control array; name one of its elements: Command1(0) to Command1(2): get Command1.Top" },
        BadLineCase { "ElementThatIsNotThere", "click Command1(7)", 1,
            "no control named \"Command1(7)\"; the elements of Command1 are Command1(0) to Command1(2)" },
        BadLineCase { "KeyNamedLikeItsCap", "key Tab", 1,
            "unknown key \"Tab\"; the keys are tab, shift+tab, up, down, left, right, space, enter: key Tab" },
        BadLineCase { "ShotIntoAFolderThatIsNotThere", "shot /nonexistent-folder/shot.png", 1,
            "cannot write /nonexistent-folder/shot.png" }),
    [](const testing::TestParamInfo<BadLineCase>& info) { return info.param.name; });
// clang-format on

TEST_F(ScriptDriverTest, ALineLongerThanTheLimitIsBad)
{
    // 2000 bytes is past the 1024-byte limit. The first line still runs and prints 0, and the
    // error quotes the bad line only up to the limit, which keeps the message under 1200 bytes.
    std::string const caption(2000, 'x');
    auto const outcome = run("get Label1.Caption\nset Label1.Caption " + caption + "\nrunning\n");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "0\n");
    EXPECT_NE(outcome.err.find("line 2: a line holds at most 1024 bytes: set Label1.Caption xxx"), std::string::npos)
        << outcome.err;
    EXPECT_LT(outcome.err.size(), 1200U) << "the message repeats the line only up to the limit";
}

TEST_F(ScriptDriverTest, TheClockStopsAtAHundredYears)
{
    auto const end = std::chrono::duration_cast<platform::Milliseconds>(std::chrono::years { 100 });
    clock.set(end - platform::Milliseconds(30'000));
    auto const outcome = run("advance 30000\nadvance 1\n");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(clock.now(), end);
    EXPECT_NE(outcome.err.find("line 2: the form's clock stops at 3155695200000 milliseconds (a hundred years), "
                               "and it is at 3155695200000: advance 1"),
        std::string::npos)
        << outcome.err;
}

TEST_F(ScriptDriverTest, ReadsBlanksAsAPersonMeansThem)
{
    // Tabs between the words, blanks after the line, a run of blanks before a value.
    auto const outcome = run("set\tLabel1.Caption\tseven \t\n"
                             "get Label1.Caption   \n"
                             "set Image1.Left  \t1e-50\n"
                             "get\tImage1.Left\t\r\n"
                             "set Image1.Top -0\n"
                             "get Image1.Top\n"
                             "  key\ttab \n"
                             "focus\t\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // Tabs and runs of blanks separate words, and trailing blanks, tabs and a carriage return are
    // dropped, so the caption is seven alone. 1e-50 and -0 both read back as 0, and one tab from
    // the first focus gives Command1(1).
    EXPECT_EQ(outcome.out, "seven\n0\n0\nCommand1(1)\n");
}

TEST_F(ScriptDriverTest, BeepsKeepsTheFirstThousandTonesAndCountsTheRest)
{
    // An interval of 1 over 1500 milliseconds gives 1500 ticks: beeps lists the first 1000 tones
    // and counts the other 500, and the second beeps prints - because both the list and the count
    // were cleared.
    auto const outcome = run("set Timer1.Interval 1\nadvance 1500\nbeeps\nbeeps\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    std::string expected;
    for (int tone = 0; tone < 1000; ++tone)
        expected += (tone == 0 ? "" : " ") + std::string("1000/40");
    EXPECT_EQ(outcome.out, expected + " and 500 more\n-\n");
}

TEST_F(ScriptDriverTest, AfterTheEndOnlyRunningAndBeepsAreAccepted)
{
    auto const outcome = run("set Command2.Value True\nclick Command3\nrunning\nbeeps\nadvance 10\n");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "False\n600/500\n");
    EXPECT_NE(outcome.err.find("line 5:"), std::string::npos) << outcome.err;
}

TEST_F(ScriptDriverTest, ARuntimeErrorInAProcedureStopsWithStatusOne)
{
    // A RuntimeError thrown in a procedure ends the run with status 1; the message carries the
    // script line number, the error's number and name, the procedure named in the error, and the
    // line's text. Output printed before it is kept.
    form.procedure.on_click = [] { throw platform::RuntimeError(platform::ErrorKind::Overflow, "Command2_Click"); };
    auto const outcome = run("get Label1.Caption\nset Command2.Value True\nrunning\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "0\n");
    EXPECT_EQ(outcome.err, "line 2: Run-time error 6: Overflow (Command2_Click): set Command2.Value True\n");
}

TEST_F(ScriptDriverTest, ARuntimeErrorInATimerNamesTheAdvanceThatRanIt)
{
    form.timer1.on_timer = [] { throw platform::RuntimeError(platform::ErrorKind::DivisionByZero, "Timer1_Timer"); };
    auto const outcome = run("set Timer1.Interval 40\n# forty milliseconds on, Timer1 ticks\nadvance 39\nadvance 1\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "line 4: Run-time error 11: Division by zero (Timer1_Timer): advance 1\n");
}

TEST(ScriptLineTest, SplitsTheVerbFromTheRestOfTheLine)
{
    // The verb ends at the first blank; the argument keeps inner blanks, here two, but loses the
    // trailing carriage return. A comment or an all-blank line gives no line at all, and tabs
    // around words are trimmed like blanks.
    auto const line = platform::parse_script_line("set Label4.Caption  خروج now\r");
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->verb, "set");
    // clang-format off
    EXPECT_EQ(line->argument, "Label4.Caption  خروج now");
    EXPECT_FALSE(platform::parse_script_line("   # a note").has_value());
    EXPECT_FALSE(platform::parse_script_line("  \t ").has_value());
    // clang-format on
    auto const tabbed = platform::parse_script_line("\tget \t Label1.Caption \t");
    ASSERT_TRUE(tabbed.has_value());
    EXPECT_EQ(tabbed->verb, "get");
    EXPECT_EQ(tabbed->argument, "Label1.Caption");
}

}
