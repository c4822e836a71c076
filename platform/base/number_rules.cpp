/*
 * Reads decimal text as doubles, turns doubles into integers and text, and checks integer and
 * float arithmetic, each failure a RuntimeError of its kind. A text first passes DecimalScanner,
 * which checks its shape and notes its sign and whether its magnitude is at least one.
 * std::from_chars then converts the unsigned part, and that note tells an overflow from an
 * underflow. Doubles become integers through round_half_to_even and a range check in to_integer.
 */
#include "platform/base/number_rules.h"

#include "platform/base/runtime_error.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace platform {

namespace {

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// What scan_decimal finds in a text that holds a decimal number.
struct DecimalText {
    bool is_negative = false;
    // Digits, fraction and exponent, without blanks or sign.
    std::string_view unsigned_part;
    // True when the number is 1 or more in magnitude; tells an overflow from an underflow when
    // the value is beyond what a double holds.
    bool is_at_least_one = false;
};

// Walks blanks, sign, digits, fraction, exponent, blanks; nothing else may be in the text.
class DecimalScanner {
public:
    explicit DecimalScanner(std::string_view text)
        : m_text(text)
    {
    }

    // Gives nothing when the text has no digit at all, an exponent mark without digits, or
    // anything after the trailing blanks; so "inf", "nan" and hexadecimal text never reach
    // from_chars.
    std::optional<DecimalText> scan()
    {
        DecimalText result;
        skip_blanks();
        if (accept('-'))
            result.is_negative = true;
        else
            accept('+');

        // The unsigned part starts after the sign, since from_chars takes no leading plus.
        const size_t start = m_position;
        // Leading zeros are counted apart and do not count toward the magnitude: "0012" has two
        // significant whole digits.
        const size_t leading_zeros = count_while([](char c) { return c == '0'; });
        const size_t significant_whole_digits = count_while(is_digit);
        size_t fraction_digits = 0;
        size_t fraction_leading_zeros = 0;
        if (accept('.')) {
            // Zeros right after the point tell how far below one the first significant digit lies:
            // "0.001" has two.
            fraction_leading_zeros = count_while([](char c) { return c == '0'; });
            fraction_digits = fraction_leading_zeros + count_while(is_digit);
        }
        // A sign or point with no digit, as "-." or "+", is not a number.
        if (leading_zeros + significant_whole_digits + fraction_digits == 0)
            return std::nullopt;

        int64_t exponent = 0;
        if (accept('e') || accept('E')) {
            const bool exponent_is_negative = accept('-');
            if (!exponent_is_negative)
                accept('+');
            if (!scan_exponent_digits(exponent))
                return std::nullopt;
            if (exponent_is_negative)
                exponent = -exponent;
        }
        result.unsigned_part = m_text.substr(start, m_position - start);

        skip_blanks();
        if (m_position != m_text.size())
            return std::nullopt;

        // The power of ten of the first significant digit, plus one.
        const int64_t magnitude = significant_whole_digits > 0
            ? static_cast<int64_t>(significant_whole_digits) + exponent
            : -static_cast<int64_t>(fraction_leading_zeros) + exponent;
        // Worked: "-0.0012e3" has no significant whole digit and two zeros after the point, so the
        // magnitude is -2 + 3 = 1, and 1.2 is at least one; "1e-400" gives 1 - 400, below one.
        result.is_at_least_one = magnitude > 0;
        return result;
    }

private:
    bool at_end() const { return m_position >= m_text.size(); }

    bool accept(char c)
    {
        if (at_end() || m_text[m_position] != c)
            return false;
        ++m_position;
        return true;
    }

    template<typename Predicate>
    size_t count_while(Predicate predicate)
    {
        const size_t start = m_position;
        while (!at_end() && predicate(m_text[m_position]))
            ++m_position;
        return m_position - start;
    }

    void skip_blanks() { count_while(is_blank); }

    // Saturates far beyond any exponent a double can reach, so that a long exponent cannot wrap.
    bool scan_exponent_digits(int64_t& exponent)
    {
        constexpr int64_t saturation = 1'000'000'000;
        const size_t start = m_position;
        while (!at_end() && is_digit(m_text[m_position])) {
            // Once saturated, the tally stays at 1'000'000'000, so "1e99999999999" cannot turn
            // negative.
            exponent = std::min(saturation, exponent * 10 + (m_text[m_position] - '0'));
            ++m_position;
        }
        // Fails on an exponent mark with no digit, as "1e" or "1e+".
        return m_position > start;
    }

    std::string_view m_text;
    size_t m_position = 0;
};

// Worked: 2.5 gives 2 and 3.5 gives 4; -2.5 floors to -3 with fraction 0.5, and -3 is odd, so it
// gives -2.
double round_half_to_even(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5)
        return lower + 1;
    if (fraction < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

template<typename Integer>
Integer to_integer(double value)
{
    // Rounding comes before the range check: 2147483647.4 fits, while 2147483647.5 rounds to the
    // even 2147483648 and is an Overflow.
    const double rounded = round_half_to_even(value);
    // Written so that NaN fails too.
    if (!(rounded >= std::numeric_limits<Integer>::min() && rounded <= std::numeric_limits<Integer>::max()))
        throw RuntimeError(ErrorKind::Overflow,
            std::to_string(value) + " does not fit in " + std::to_string(sizeof(Integer) * 8) + " bits");
    return static_cast<Integer>(rounded);
}

// NaN, as from infinity minus infinity, is InvalidFloatingPointResult; an infinity, as from 1e308
// + 1e308, is Overflow.
double checked_float_result(double result, const char* operation)
{
    if (std::isnan(result))
        throw RuntimeError(ErrorKind::InvalidFloatingPointResult, operation);
    if (std::isinf(result))
        throw RuntimeError(ErrorKind::Overflow, operation);
    return result;
}

}

double text_to_double(std::string_view text)
{
    const std::optional<DecimalText> decimal = DecimalScanner(text).scan();
    if (!decimal)
        throw RuntimeError(ErrorKind::TypeMismatch, quoted(text) + " is not a number");

    const std::string_view digits = decimal->unsigned_part;
    double value = 0;
    // from_chars must consume the whole unsigned part; anything it stops short of is a
    // TypeMismatch.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Out of range is an Overflow when the magnitude is at least one, and otherwise an underflow
    // that reads as 0.
    if (error == std::errc::result_out_of_range) {
        if (decimal->is_at_least_one)
            throw RuntimeError(ErrorKind::Overflow, quoted(text) + " is too large");
        value = 0;
    } else if (error != std::errc() || end != digits.data() + digits.size()) {
        throw RuntimeError(ErrorKind::TypeMismatch, quoted(text) + " is not a number");
    }
    // The sign goes back last, so "-1e-400" gives negative zero.
    return decimal->is_negative ? -value : value;
}

int32_t text_to_int32(std::string_view text)
{
    // Worked: "2.5" gives 2 and " 3.5 " gives 4; "abc" is a TypeMismatch before any rounding.
    return to_int32(text_to_double(text));
}

int32_t to_int32(double value)
{
    return to_integer<int32_t>(value);
}

int16_t to_int16(double value)
{
    return to_integer<int16_t>(value);
}

int16_t to_int16(int32_t value)
{
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw RuntimeError(ErrorKind::Overflow, std::to_string(value) + " does not fit in 16 bits");
    return static_cast<int16_t>(value);
}

std::string to_text(int32_t value)
{
    return std::to_string(value);
}

std::string to_text(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError(ErrorKind::InvalidFloatingPointResult, "a number that is not finite has no text");
    if (value == 0)
        return "0"; // and not "-0"
    char buffer[32];
    // Fifteen significant digits in general format drop binary noise: 0.1 + 0.2 is written "0.3".
    const auto [end, error]
        = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::general, 15);
    if (error != std::errc())
        throw RuntimeError(ErrorKind::InvalidFloatingPointResult, "the number does not fit its text buffer");
    return std::string(buffer, end);
}

int32_t mod(int32_t x, int32_t m)
{
    if (m == 0)
        throw RuntimeError(ErrorKind::DivisionByZero, to_text(x) + " Mod 0");
    if (m == -1)
        return 0; // x % -1 overflows for the smallest x
    return x % m; // C++ truncates the quotient toward zero: the remainder has the sign of x
}

int32_t add(int32_t a, int32_t b)
{
    // Widened to 64 bits, where two 32-bit values cannot overflow, then checked: 2147483647 + 1 is
    // an Overflow.
    const int64_t sum = int64_t { a } + b;
    if (sum < std::numeric_limits<int32_t>::min() || sum > std::numeric_limits<int32_t>::max())
        throw RuntimeError(ErrorKind::Overflow, to_text(a) + " + " + to_text(b) + " leaves 32 bits");
    return static_cast<int32_t>(sum);
}

double add(double a, double b)
{
    return checked_float_result(a + b, "float addition");
}

double subtract(double a, double b)
{
    return checked_float_result(a - b, "float subtraction");
}

}
