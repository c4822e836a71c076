/*
 * Checks the game's command-line parser and its help and version texts with table-driven
 * GoogleTest suites. split turns each case's blank-separated string into the word list that
 * app::parse_command_line and app::parse_formctl_command_line take, so a case's words are exactly
 * what the parser sees. Accepted cases compare the returned action, window scale, fullscreen flag
 * and digit shapes. Refused cases require an app::UsageError whose one-line message starts with
 * the expected text. Separate tests check the version line against the build's PROJECT_VERSION,
 * the help text's usage line and options, and the formctl parser, which reads only --digits.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Action = app::CommandLine::Action;

// Cuts at each single blank: "--scale 2" finds the blank at 7 and pushes "--scale"; the rest, "2",
// has no blank, so find gives npos, the whole rest is pushed and the text becomes empty. An empty
// text gives no words at all, which is how the "Nothing" case reaches the parser with an empty
// list. Two blanks in a row would give an empty word, so case strings use single blanks. The views
// point into the case's literal, which outlives them.
std::vector<std::string_view> split(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        auto const blank = text.find(' ');
        words.push_back(text.substr(0, blank));
        text = blank == std::string_view::npos ? "" : text.substr(blank + 1);
    }
    return words;
}

// Command lines the game takes -------------------------------------------------------------------

struct AcceptedCase {
    const char* name;
    const char* arguments; // split at blanks
    Action action;
    // Empty when no --scale is given; it is compared as an optional, so an absent scale and any
    // number differ.
    std::optional<double> scale;
    bool fullscreen;
    // Defaulted so cases without --digits can leave it out; the parser must then report no digit
    // shapes rather than either named shape.
    std::optional<platform::DigitShapes> digits = std::nullopt;
};

class AcceptedCommandLine : public testing::TestWithParam<AcceptedCase> { };

// The table fixes these rules: no words means Play with no scale, no fullscreen and no digits;
// --help wins even before an unknown option, while --version after --scale 2 still reports the
// scale; a repeated --scale or --digits keeps the last value; a value may be the next word or
// follow '='; '1.500' and '02' read as 1.5 and 2.
TEST_P(AcceptedCommandLine, ReadsAsAsked)
{
    app::CommandLine const command_line = app::parse_command_line(split(GetParam().arguments));
    EXPECT_EQ(command_line.action, GetParam().action);
    EXPECT_EQ(command_line.window.scale, GetParam().scale);
    EXPECT_EQ(command_line.window.fullscreen, GetParam().fullscreen);
    EXPECT_EQ(command_line.digits, GetParam().digits);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AcceptedCommandLine,
    testing::Values(
        AcceptedCase { "Nothing",                  "",                           Action::Play,        std::nullopt, false },
        AcceptedCase { "Help",                     "--help",                     Action::ShowHelp,    std::nullopt, false },
        AcceptedCase { "Version",                  "--version",                  Action::ShowVersion, std::nullopt, false },
        AcceptedCase { "HelpBeforeAnythingElse",   "--help --no-such-option",    Action::ShowHelp,    std::nullopt, false },
        AcceptedCase { "VersionAfterOptions",      "--scale 2 --version",        Action::ShowVersion, 2.0,          false },
        AcceptedCase { "Fullscreen",               "--fullscreen",               Action::Play,        std::nullopt, true },
        AcceptedCase { "ScaleOne",                 "--scale 1",                  Action::Play,        1.0,          false },
        AcceptedCase { "ScaleQuarter",             "--scale 1.25",               Action::Play,        1.25,         false },
        AcceptedCase { "ScaleHalf",                "--scale 2.5",                Action::Play,        2.5,          false },
        AcceptedCase { "ScaleThreeQuarters",       "--scale 3.75",               Action::Play,        3.75,         false },
        AcceptedCase { "ScaleFour",                "--scale 4",                  Action::Play,        4.0,          false },
        AcceptedCase { "ScaleTrailingZeros",       "--scale 1.500",              Action::Play,        1.5,          false },
        AcceptedCase { "ScaleLeadingZero",         "--scale 02",                 Action::Play,        2.0,          false },
        AcceptedCase { "ScaleWithEquals",          "--scale=3",                  Action::Play,        3.0,          false },
        AcceptedCase { "LaterScaleWins",           "--scale 2 --scale 3",        Action::Play,        3.0,          false },
        AcceptedCase { "ScaleAndFullscreen",       "--fullscreen --scale 1.75",  Action::Play,        1.75,         true },
        AcceptedCase { "DigitsLatin",              "--digits latin",             Action::Play,        std::nullopt, false, platform::DigitShapes::Latin },
        AcceptedCase { "DigitsArabicIndic",        "--digits arabic-indic",      Action::Play,        std::nullopt, false, platform::DigitShapes::ArabicIndic },
        AcceptedCase { "DigitsWithEquals",         "--digits=arabic-indic",      Action::Play,        std::nullopt, false, platform::DigitShapes::ArabicIndic },
        AcceptedCase { "LaterDigitsWin",           "--digits latin --scale 2 --digits=arabic-indic", Action::Play, 2.0, false, platform::DigitShapes::ArabicIndic }),
    [](const testing::TestParamInfo<AcceptedCase>& info) { return std::string(info.param.name); });
// clang-format on

// Command lines the game refuses, in one line that names the option ------------------------------

struct RefusedCase {
    const char* name;
    const char* arguments; // split at blanks
    // Only a prefix: any message starting with it passes, as long as it stays on one line.
    const char* message;
};

class RefusedCommandLine : public testing::TestWithParam<RefusedCase> { };

// The refusals show that short options, a value on a flag such as '--fullscreen=yes' and bare
// words are refused, that '--scale' takes the next word even when it looks like an option, that
// only plain decimals in quarter steps from 1 to 4 pass, and that --digits names must match in
// case.
TEST_P(RefusedCommandLine, SaysWhyInOneLine)
{
    try {
        app::parse_command_line(split(GetParam().arguments));
        // Reached only when the parser returned without throwing.
        FAIL() << "the command line was taken";
    } catch (const app::UsageError& error) {
        std::string const message = error.what();
        EXPECT_TRUE(message.starts_with(GetParam().message)) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, RefusedCommandLine,
    testing::Values(
        RefusedCase { "UnknownOption",       "--colour",             "unknown option '--colour'" },
        RefusedCase { "ShortOption",         "-h",                   "unknown option '-h'" },
        RefusedCase { "ValueOnAFlag",        "--fullscreen=yes",     "unknown option '--fullscreen=yes'" },
        RefusedCase { "UnknownAfterGood",    "--fullscreen --big",   "unknown option '--big'" },
        RefusedCase { "Argument",            "garden",               "unexpected argument 'garden'" },
        RefusedCase { "ScaleWithoutNumber",  "--scale",              "option '--scale' needs a number from 1 to 4" },
        RefusedCase { "ScaleBelowOne",       "--scale 0.75",         "option '--scale' takes a number from 1 to 4 in quarters (1, 1.25, 1.5 ... 4), not '0.75'" },
        RefusedCase { "ScaleZero",           "--scale 0",            "option '--scale' takes a number from 1 to 4 in quarters (1, 1.25, 1.5 ... 4), not '0'" },
        RefusedCase { "ScaleAboveFour",      "--scale 4.25",         "option '--scale' takes a number from 1 to 4 in quarters (1, 1.25, 1.5 ... 4), not '4.25'" },
        RefusedCase { "ScaleNotAQuarter",    "--scale 1.3",          "option '--scale' takes a number from 1 to 4 in quarters (1, 1.25, 1.5 ... 4), not '1.3'" },
        RefusedCase { "ScaleEighth",         "--scale 1.125",        "option '--scale' takes a number from 1 to 4 in quarters (1, 1.25, 1.5 ... 4), not '1.125'" },
        RefusedCase { "ScaleWord",           "--scale big",          "option '--scale' takes a number from 1 to 4 in quarters (1, 1.25, 1.5 ... 4), not 'big'" },
        RefusedCase { "ScaleComma",          "--scale 1,5",          "option '--scale' takes a number from 1 to 4 in quarters (1, 1.25, 1.5 ... 4), not '1,5'" },
        RefusedCase { "ScaleSign",           "--scale +2",           "option '--scale' takes a number from 1 to 4 in quarters (1, 1.25, 1.5 ... 4), not '+2'" },
        RefusedCase { "ScaleExponent",       "--scale 2e0",          "option '--scale' takes a number from 1 to 4 in quarters (1, 1.25, 1.5 ... 4), not '2e0'" },
        RefusedCase { "ScalePointOnly",      "--scale 2.",           "option '--scale' takes a number from 1 to 4 in quarters (1, 1.25, 1.5 ... 4), not '2.'" },
        RefusedCase { "ScaleFractionOnly",   "--scale .5",           "option '--scale' takes a number from 1 to 4 in quarters (1, 1.25, 1.5 ... 4), not '.5'" },
        RefusedCase { "ScaleInfinity",       "--scale inf",          "option '--scale' takes a number from 1 to 4 in quarters (1, 1.25, 1.5 ... 4), not 'inf'" },
        RefusedCase { "ScaleEmptyAfterEquals", "--scale=",           "option '--scale' takes a number from 1 to 4 in quarters (1, 1.25, 1.5 ... 4), not ''" },
        RefusedCase { "ScaleTakesTheNextWord", "--scale --fullscreen", "option '--scale' takes a number from 1 to 4 in quarters (1, 1.25, 1.5 ... 4), not '--fullscreen'" },
        RefusedCase { "DigitsWithoutName",   "--digits",             "option '--digits' needs latin or arabic-indic" },
        RefusedCase { "DigitsUnknown",       "--digits arabic",      "option '--digits' takes latin or arabic-indic, not 'arabic'" },
        RefusedCase { "DigitsCapital",       "--digits=Latin",       "option '--digits' takes latin or arabic-indic, not 'Latin'" },
        RefusedCase { "DigitsEmpty",         "--digits=",            "option '--digits' takes latin or arabic-indic, not ''" }),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(CommandLineTexts, VersionIsTheProjectsOne)
{
    // The expected text is the given program name, a blank, the build's PROJECT_VERSION and a
    // newline, joined by literal concatenation at compile time.
    EXPECT_EQ(app::version_text("projectdelvano"), "projectdelvano " PROJECT_VERSION "\n");
}

TEST(CommandLineTexts, HelpNamesEveryOption)
{
    std::string const help = app::help_text("projectdelvano");
    // The usage line must come first with its own newline; the loop then requires every option,
    // including --help and --version, which the usage line leaves out.
    EXPECT_TRUE(help.starts_with("Usage: projectdelvano [--scale N] [--fullscreen] [--digits latin|arabic-indic]\n"))
        << help;
    for (const char* option : { "--scale N", "--fullscreen", "--digits latin|arabic-indic", "--help", "--version" }) {
        SCOPED_TRACE(option);
        EXPECT_NE(help.find(option), std::string::npos);
    }
    EXPECT_TRUE(help.ends_with("\n"));
}

}

// formctl reads --digits as the game does, and nothing else.
TEST(FormctlCommandLine, ReadsTheDigitsAsTheGameDoesAndNothingElse)
{
    // No arguments give no digit shapes at all.
    EXPECT_EQ(app::parse_formctl_command_line(split("")), std::nullopt);
    EXPECT_EQ(app::parse_formctl_command_line(split("--digits arabic-indic")), platform::DigitShapes::ArabicIndic);
    // As in the game, the later --digits wins whichever form each one uses.
    EXPECT_EQ(
        app::parse_formctl_command_line(split("--digits=arabic-indic --digits latin")), platform::DigitShapes::Latin);
    // The --digits messages match the game's word for word, while any other option gets formctl's
    // own usage message; here the whole message must be equal, not just its start.
    for (auto const& [arguments, message] : {
             std::pair { "--digits", "option '--digits' needs latin or arabic-indic" },
             std::pair { "--digits=Latin", "option '--digits' takes latin or arabic-indic, not 'Latin'" },
             std::pair { "--scale 2", "unexpected '--scale' (usage: formctl [--digits latin or arabic-indic])" },
         }) {
        SCOPED_TRACE(arguments);
        try {
            app::parse_formctl_command_line(split(arguments));
            ADD_FAILURE() << "accepted";
        } catch (const app::UsageError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}
