#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The runtime's number rules: how a text is read as a number and a number written as text, how a
// float is brought to an integer, and the checked arithmetic around them. A program that keeps its
// numbers as the decimal text of captions turns that text into numbers and back with these
// functions. Every failure is a RuntimeError.
namespace platform {

// A decimal number: optional blanks, an optional sign, digits with an optional fraction, an optional
// exponent, optional blanks. Anything else is a TypeMismatch; a value too large for a double is an
// Overflow.
double text_to_double(std::string_view text);

// The decimal number brought to the nearest integer, a half going to the even neighbour.
// TypeMismatch when the text is not a number, Overflow outside the 32-bit range.
int32_t text_to_int32(std::string_view text);

// The nearest integer, a half going to the even neighbour; Overflow outside the target's range
// (NaN and infinities included).
int32_t to_int32(double value);
int16_t to_int16(double value);

// The same value in 16 bits; Overflow outside -32768..32767.
int16_t to_int16(int32_t value);

// Decimal digits, "-" in front of a negative value, no blank and no grouping.
std::string to_text(int32_t value);

// At most 15 significant digits and no trailing zeros; a whole number below 10^15 in magnitude comes
// out as its plain digits. Larger and very small magnitudes use an exponent ("1e+15", "1e-05").
// InvalidFloatingPointResult for NaN and infinities.
std::string to_text(double value);

// x - m * q with q = x / m truncated toward zero: the result has the sign of x (-7 mod 4 is -3).
// DivisionByZero when m is 0.
int32_t mod(int32_t x, int32_t m);

// 32-bit addition; Overflow when the sum leaves the 32-bit range.
int32_t add(int32_t a, int32_t b);

// Float arithmetic; InvalidFloatingPointResult on a NaN result, Overflow on an infinite one.
double add(double a, double b);
double subtract(double a, double b);

}
