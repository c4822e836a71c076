/*
 * Checks the platform's number rules: reading text as a 32-bit integer or a double, rounding
 * doubles to 32- or 16-bit integers with halves going to the even neighbour, narrowing integers,
 * printing numbers as text, a remainder that keeps the dividend's sign, and checked addition and
 * subtraction. Failures are RuntimeError exceptions, and only their ErrorKind is compared, through
 * error_of. The last test chains the conversions the way a caption used as a counter would.
 */
#include "platform/base/number_rules.h"

#include "platform/base/runtime_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace {

using platform::ErrorKind;
using platform::RuntimeError;

// Gives back the kind of the RuntimeError the operation threw, or nullopt when it returned
// normally, so one EXPECT_EQ covers both "no error" and "wrong kind"; any other exception is not
// caught here and fails the test.
std::optional<ErrorKind> error_of(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const RuntimeError& error) {
        return error.kind();
    }
    return std::nullopt;
}

// Text to 32-bit integer ------------------------------------------------------------------------

struct TextToIntCase {
    const char* name;
    const char* text;
    int32_t expected;
};

class TextToInt32 : public testing::TestWithParam<TextToIntCase> { };

// Text is read as a decimal number and then rounded to the nearest integer, ties going to the even
// one: 0.5 gives 0, 2.5 gives 2, 3.5 gives 4. Rounding comes before the range check, so
// -2147483648.5 ties to the even -2147483648 and stays in range.
TEST_P(TextToInt32, ReadsTheNearestIntegerWithHalvesToEven)
{
    EXPECT_EQ(platform::text_to_int32(GetParam().text), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TextToInt32,
    testing::Values(
        TextToIntCase { "Digits", "99801", 99801 },
        TextToIntCase { "SurroundingBlanks", " \t42 ", 42 },
        TextToIntCase { "PlusSign", "+7", 7 },
        TextToIntCase { "MinusSign", "-12", -12 },
        TextToIntCase { "HalfToZero", "0.5", 0 },
        TextToIntCase { "OneAndAHalfToTwo", "1.5", 2 },
        TextToIntCase { "TwoAndAHalfToTwo", "2.5", 2 },
        TextToIntCase { "MinusTwoAndAHalfToMinusTwo", "-2.5", -2 },
        TextToIntCase { "ThreeAndAHalfToFour", "3.5", 4 },
        TextToIntCase { "AboveHalfUp", "2.51", 3 },
        TextToIntCase { "FractionOnly", ".75", 1 },
        TextToIntCase { "PointWithoutFraction", "5.", 5 },
        TextToIntCase { "Exponent", "1.5E3", 1500 },
        TextToIntCase { "NegativeExponent", "25e-1", 2 },
        TextToIntCase { "Largest", "2147483647", 2147483647 },
        TextToIntCase { "LargestBelowAHalf", "2147483647.49", 2147483647 },
        TextToIntCase { "Smallest", "-2147483648", std::numeric_limits<int32_t>::min() },
        TextToIntCase { "SmallestMinusAHalfIsEven", "-2147483648.5", std::numeric_limits<int32_t>::min() }),
    [](const testing::TestParamInfo<TextToIntCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(TextConversion, TextThatIsNotANumberIsATypeMismatch)
{
    // Both readers must reject each text the same way: blanks only, a lone sign or point, a
    // dangling exponent, a second sign, a hex prefix, a thousands separator and the words inf and
    // nan are all TypeMismatch, not Overflow.
    for (const char* text :
        { "", "   ", "abc", "1x", "x1", "1 2", ".", "-", "+-1", "1e", "1e+", "0x10", "1,000", "inf", "nan", "--1" }) {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        EXPECT_EQ(error_of([&] { platform::text_to_int32(text); }), ErrorKind::TypeMismatch);
        EXPECT_EQ(error_of([&] { platform::text_to_double(text); }), ErrorKind::TypeMismatch);
    }
}

TEST(TextConversion, NumbersBeyondTheRangeOverflow)
{
    // Overflow is judged after rounding: 2147483647.5 ties to the even 2147483648 and
    // -2147483648.51 rounds to -2147483649, each one past the int32 range.
    for (const char* text : { "2147483648", "2147483647.5", "-2147483648.51", "-2147483649", "1e10" }) {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        EXPECT_EQ(error_of([&] { platform::text_to_int32(text); }), ErrorKind::Overflow);
    }
    EXPECT_EQ(error_of([] { platform::text_to_double("1e400"); }), ErrorKind::Overflow);
    EXPECT_EQ(error_of([] { platform::text_to_double("-123456789e301"); }), ErrorKind::Overflow);
}

TEST(TextConversion, ReadsDecimalTextAsADouble)
{
    struct Case {
        const char* text;
        double expected;
    };
    // clang-format off
    for (const Case& c : std::initializer_list<Case> {
             { "0", 0.0 }, { "0.1", 0.1 }, { " -2.5e2 ", -250.0 }, { "+0.000125", 0.000125 },
             { "99801", 99801.0 }, { "1e-400", 0.0 }, { "0.0000001e-400", 0.0 } }) {
        // clang-format on
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        // Exact equality: each text must give the same double as the literal, and 1e-400
        // underflows to 0.0 without an error.
        EXPECT_EQ(platform::text_to_double(c.text), c.expected);
    }
}

// Float to integer ------------------------------------------------------------------------------

TEST(FloatToInteger, RoundsHalvesToEvenInBothWidths)
{
    struct Case {
        double value;
        int32_t expected;
    };
    // clang-format off
    for (const Case& c : std::initializer_list<Case> {
             { 0.5, 0 }, { 1.5, 2 }, { 2.5, 2 }, { -2.5, -2 }, { -3.5, -4 }, { 0.49999999999999994, 0 },
             { 6.7, 7 }, { -6.7, -7 }, { 32767.4, 32767 }, { -32768.5, -32768 } }) {
        // clang-format on
        SCOPED_TRACE("value " + std::to_string(c.value));
        // Every expected value fits 16 bits, so one table checks both widths. 0.49999999999999994,
        // the largest double below a half, must give 0; adding 0.5 and flooring would give 1, as
        // that sum rounds to 1.0.
        EXPECT_EQ(platform::to_int32(c.value), c.expected);
        EXPECT_EQ(platform::to_int16(c.value), c.expected);
    }
}

TEST(FloatToInteger, OutOfRangeOverflows)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (double value : { 2147483647.5, 2147483648.0, -2147483649.0, 1e300, infinity, -infinity, nan }) {
        SCOPED_TRACE("value " + std::to_string(value));
        // NaN and both infinities count as Overflow, not as an invalid result.
        EXPECT_EQ(error_of([&] { platform::to_int32(value); }), ErrorKind::Overflow);
    }
    // 2146483646.5 ties down to the even 2147483646, so a half just below the top stays in range.
    EXPECT_EQ(platform::to_int32(2147483646.5), 2147483646);
    // The 16-bit limits work alike: 32767.5 ties up to 32768 and -32768.6 rounds to -32769, each
    // one past the range.
    for (double value : { 32767.5, 32768.0, -32768.6, -32769.0, nan }) {
        SCOPED_TRACE("value " + std::to_string(value));
        EXPECT_EQ(error_of([&] { platform::to_int16(value); }), ErrorKind::Overflow);
    }
}

TEST(IntegerNarrowing, KeepsTheValueWithinSixteenBitsAndOverflowsBeyond)
{
    for (int32_t value : { -32768, -1, 0, 9, 32767 }) {
        SCOPED_TRACE("value " + std::to_string(value));
        EXPECT_EQ(platform::to_int16(value), value);
    }
    // Values past 16 bits throw Overflow instead of wrapping.
    for (int32_t value : { -32769, 32768, std::numeric_limits<int32_t>::max() }) {
        SCOPED_TRACE("value " + std::to_string(value));
        EXPECT_EQ(error_of([&] { platform::to_int16(value); }), ErrorKind::Overflow);
    }
}

// Numbers to text -------------------------------------------------------------------------------

TEST(NumberToText, IntegersArePlainDecimalDigits)
{
    EXPECT_EQ(platform::to_text(int32_t { 0 }), "0");
    EXPECT_EQ(platform::to_text(int32_t { 1674 }), "1674");
    EXPECT_EQ(platform::to_text(int32_t { -5 }), "-5");
    EXPECT_EQ(platform::to_text(std::numeric_limits<int32_t>::max()), "2147483647");
    EXPECT_EQ(platform::to_text(std::numeric_limits<int32_t>::min()), "-2147483648");
}

TEST(NumberToText, FloatsHaveAtMostFifteenSignificantDigits)
{
    struct Case {
        double value;
        const char* expected;
    };
    // clang-format off
    for (const Case& c : std::initializer_list<Case> {
             { 3.0, "3" },
             { 1e15 - 1, "999999999999999" },
             { -1e15 + 1, "-999999999999999" },
             { 2147483647.0, "2147483647" },
             { 0.1 + 0.2, "0.3" },
             { 1.0 / 3.0, "0.333333333333333" },
             { 2.5, "2.5" },
             { 123456789.125, "123456789.125" },
             { 0.0001, "0.0001" },
             { -0.0, "0" },
             { 1e15, "1e+15" },
             { 0.00001, "1e-05" } }) {
        // clang-format on
        SCOPED_TRACE(c.expected);
        // At most fifteen significant digits: 0.1 + 0.2 prints as 0.3 and one third as fifteen
        // threes, with trailing zeros dropped. From 1e15 up and below 0.0001 the text switches to
        // an exponent with a sign and two digits; negative zero prints as 0.
        EXPECT_EQ(platform::to_text(c.value), c.expected);
    }
}

TEST(NumberToText, NonFiniteFloatsHaveNoText)
{
    for (double value : { std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() }) {
        SCOPED_TRACE("value " + std::to_string(value));
        // Infinity and NaN throw InvalidFloatingPointResult instead of printing.
        EXPECT_EQ(error_of([&] { platform::to_text(value); }), ErrorKind::InvalidFloatingPointResult);
    }
}

// Remainder and checked arithmetic ---------------------------------------------------------------

TEST(Remainder, TakesTheSignOfTheDividend)
{
    struct Case {
        int32_t x;
        int32_t m;
        int32_t expected;
    };
    // clang-format off
    for (const Case& c : std::initializer_list<Case> {
             { -7, 4, -3 }, { 7, 4, 3 }, { 7, -4, 3 }, { -7, -4, -3 }, { 0, 5, 0 }, { 99270, 98699, 571 },
             { 2147483647, 15, 7 }, { std::numeric_limits<int32_t>::min(), -1, 0 } }) {
        // clang-format on
        SCOPED_TRACE(std::to_string(c.x) + " Mod " + std::to_string(c.m));
        // The sign follows the dividend whatever the divisor's: -7 Mod 4 is -3, 7 Mod -4 is 3. The
        // minimum int32 Mod -1 gives 0 rather than overflowing, and 2147483647 Mod 15 is 7 since
        // 15 times 143165576 is 2147483640.
        EXPECT_EQ(platform::mod(c.x, c.m), c.expected);
    }
    EXPECT_EQ(error_of([] { platform::mod(5, 0); }), ErrorKind::DivisionByZero);
}

TEST(CheckedArithmetic, IntegerAdditionOverflowsOutsideThirtyTwoBits)
{
    // Sums landing exactly on either limit are kept; one step beyond throws Overflow.
    EXPECT_EQ(platform::add(2147483646, 1), 2147483647);
    EXPECT_EQ(platform::add(-2147483647, -1), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(error_of([] { platform::add(2147483647, 1); }), ErrorKind::Overflow);
    EXPECT_EQ(error_of([] { platform::add(std::numeric_limits<int32_t>::min(), -1); }), ErrorKind::Overflow);
}

TEST(CheckedArithmetic, FloatArithmeticFailsOnANonFiniteResult)
{
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(platform::add(2.0, 1.0), 3.0);
    EXPECT_EQ(platform::subtract(7.0, 2.5), 4.5);
    // Finite operands with an infinite result are Overflow, while infinite operands giving NaN are
    // InvalidFloatingPointResult.
    EXPECT_EQ(error_of([] { platform::add(1e308, 1e308); }), ErrorKind::Overflow);
    EXPECT_EQ(error_of([] { platform::subtract(-1e308, 1e308); }), ErrorKind::Overflow);
    EXPECT_EQ(error_of([&] { platform::add(infinity, -infinity); }), ErrorKind::InvalidFloatingPointResult);
    EXPECT_EQ(error_of([&] { platform::subtract(infinity, infinity); }), ErrorKind::InvalidFloatingPointResult);
}

// A counter kept as text, written again and again: text to float, to integer, remainder, plus a
// constant, back to text. Its 90th value is 99270 and its 91st, the first past the modulus, 1674.
TEST(NumberRules, ACounterKeptAsTextWalksThroughItsValues)
{
    // Each pass reads the caption as a double, rounds it to int32, takes Mod 98699, adds 1103 and
    // prints it. From 0 the values are multiples of 1103: the 89th is 98167, below the modulus so
    // Mod leaves it, and plus 1103 gives 99270; the 91st takes 99270 Mod 98699, which is 571, plus
    // 1103, giving 1674.
    std::string caption = "0";
    for (int write = 1; write <= 91; ++write) {
        const int32_t value = platform::to_int32(platform::text_to_double(caption));
        caption = platform::to_text(platform::add(platform::mod(value, 98699), 1103));
        if (write == 90) {
            EXPECT_EQ(caption, "99270");
        }
    }
    EXPECT_EQ(caption, "1674");
}

}
