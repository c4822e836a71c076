// The C++20 parts that the browser build supplies to emscripten's libc++
// (cmake/toolchains/emscripten-libcxx-cxx20.h) against what the standard, and libstdc++ on Linux,
// give: the numbers the game reads and writes as text, the range algorithms with projections, and
// string comparison. Built for node by the browser build (make test-web); it builds and passes with
// g++ and libstdc++ as well. Prints each failing case by name; the exit status is the number failed.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// Counts of checks and of failures; main returns g_failed as the exit status.
int g_failed = 0;
int g_cases = 0;

// Every check counts, and only a failing one prints a line, with its detail after a colon when
// there is one.
void expect(bool passed, std::string_view name, const std::string& detail = {})
{
    ++g_cases;
    if (!passed) {
        ++g_failed;
        std::cout << "FAIL " << name << (detail.empty() ? "" : ": ") << detail << '\n';
    }
}

// Without a format or precision, to_chars writes the shortest text that reads back as the same
// value, and 64 characters hold any double or float. On error "(error)" is returned, which matches
// no expected text, so the case fails and the program goes on.
template<typename Number>
std::string shortest(Number value)
{
    char buffer[64];
    auto const [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), value);
    return error == std::errc() ? std::string(buffer, end) : "(error)";
}

// The general format with a precision in significant digits, as printf's %g: 2/3 at 15 gives
// 0.666666666666667, and 0.00001 turns scientific.
std::string general(double value, int precision)
{
    char buffer[64];
    auto const [end, error]
        = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::general, precision);
    return error == std::errc() ? std::string(buffer, end) : "(error)";
}

struct ToText {
    const char* name;
    std::string got;
    const char* expected;
};

// Value and length are checked only when the expected error is errc(), the value for success.
struct FromText {
    const char* name;
    const char* text;
    std::errc error;
    double value; // when read
    std::size_t length; // characters taken
};

enum class Kind { Double, Float };

void check_from_chars(const FromText& c, Kind kind)
{
    std::string_view const text = c.text;
    // -12345 is a value no case reads, so a value that from_chars left untouched shows in the
    // failure detail.
    double value = -12345;
    std::from_chars_result result;
    if (kind == Kind::Double) {
        result = std::from_chars(text.data(), text.data() + text.size(), value);
    } else {
        float read = -12345;
        result = std::from_chars(text.data(), text.data() + text.size(), read);
        value = read;
    }
    bool passed = result.ec == c.error;
    if (passed && c.error == std::errc()) {
        // NaN equals nothing, itself included, so an expected NaN is matched with isnan; a float
        // read is compared with the expected value narrowed to float, so "0.1" must give 0.1F, not
        // the double 0.1.
        passed = static_cast<std::size_t>(result.ptr - text.data()) == c.length
            && (std::isnan(c.value) ? std::isnan(value)
                                    : value == (kind == Kind::Double ? c.value : static_cast<float>(c.value)));
    }
    // The detail is built for every case but printed only when the case fails.
    expect(passed, c.name,
        "error " + std::make_error_code(result.ec).message() + ", value " + shortest(value) + ", took "
            + std::to_string(result.ptr - text.data()));
}

}

int main()
{
    // The shortest text that reads back as the same number: fixed or scientific, whichever is
    // shorter, fixed on a tie.
    ToText const to_text[] = {
        { "a tenth", shortest(0.1), "0.1" },
        { "one", shortest(1.0), "1" },
        { "a whole number", shortest(6500.0), "6500" },
        { "a negative fraction", shortest(-2.25), "-2.25" },
        { "two thirds", shortest(2.0 / 3), "0.6666666666666666" },
        { "a hundred thousand, shorter in scientific", shortest(100000.0), "1e+05" },
        { "ten to the fifteenth", shortest(1e15), "1e+15" },
        { "ten to the twenty-second", shortest(1e22), "1e+22" },
        { "a small number", shortest(1.5e-7), "1.5e-07" },
        { "the smallest double", shortest(5e-324), "5e-324" },
        { "a float tenth", shortest(0.1F), "0.1" },
        { "a float whole number", shortest(8290.0F), "8290" },
        { "a float's fraction", shortest(486.66666F), "486.66666" },
        { "the largest float", shortest(3.4028235e38F), "3.4028235e+38" },
        { "fifteen digits of two thirds", general(2.0 / 3, 15), "0.666666666666667" },
        { "fifteen digits of a whole number", general(123456.0, 15), "123456" },
        { "fifteen digits of a large number", general(1e20, 15), "1e+20" },
        { "fifteen digits of a small number", general(0.0001, 15), "0.0001" },
        { "fifteen digits of a smaller number", general(0.00001, 15), "1e-05" },
        { "fifteen digits of a negative number", general(-1.5, 15), "-1.5" },
    };
    // The shortest text keeps the form with fewer characters: 6500 is 4 characters fixed against 7
    // in "6.5e+03", while 100000 is 6 against 5 in "1e+05".
    for (auto const& c : to_text)
        expect(c.got == c.expected, c.name, "\"" + c.got + "\", expected \"" + std::string(c.expected) + "\"");

    // Reading: the general format only, no blank, no plus sign, no hexadecimal.
    FromText const from_text[] = {
        { "a fraction", "1.5", std::errc(), 1.5, 3 },
        { "an exponent", "1.5e3", std::errc(), 1500, 5 },
        { "a point first", ".5", std::errc(), 0.5, 2 },
        { "a point last", "5.", std::errc(), 5, 2 },
        { "a minus", "-0.25", std::errc(), -0.25, 5 },
        { "letters after", "12abc", std::errc(), 12, 2 },
        { "an exponent without digits", "1e", std::errc(), 1, 1 },
        { "hexadecimal", "0x10", std::errc(), 0, 1 },
        { "infinity", "inf", std::errc(), INFINITY, 3 },
        { "not a number", "nan", std::errc(), NAN, 3 },
        { "letters", "abc", std::errc::invalid_argument, 0, 0 },
        { "a plus", "+1", std::errc::invalid_argument, 0, 0 },
        { "a blank", " 1", std::errc::invalid_argument, 0, 0 },
        { "nothing", "", std::errc::invalid_argument, 0, 0 },
        { "too large", "1e999", std::errc::result_out_of_range, 0, 0 },
    };
    // Parsing stops at the first character that cannot continue a number, so "1e" takes only the 1
    // and "0x10" only the 0; a text with no number gives invalid_argument, and 1e999, past the
    // largest double, gives result_out_of_range.
    for (auto const& c : from_text)
        check_from_chars(c, Kind::Double);
    FromText const float_from_text[] = {
        { "a float tenth", "0.1", std::errc(), 0.1, 3 },
        { "a float whole number", "6500", std::errc(), 6500, 4 },
        { "too large for a float", "1e40", std::errc::result_out_of_range, 0, 0 },
    };
    // 1e40 is past the largest float even though it fits a double.
    for (auto const& c : float_from_text)
        check_from_chars(c, Kind::Float);

    // The range algorithms, with projections, as the runtime uses them.
    struct Row {
        std::string name;
        int order;
    };
    std::vector<Row> rows { { "c", 3 }, { "a", 1 }, { "b", 2 } };
    // The empty braces take the default less-than comparison, applied to each row's order through
    // the projection.
    std::ranges::sort(rows, {}, &Row::order);
    expect(rows[0].name == "a" && rows[1].name == "b" && rows[2].name == "c", "sort by a member");
    // The projection turns each row into its name, so the search compares strings, not rows.
    auto const found = std::ranges::find(rows, std::string("b"), &Row::name);
    expect(found != rows.end() && found->order == 2, "find by a member");
    expect(std::ranges::find(rows, std::string("z"), &Row::name) == rows.end(), "find nothing");
    std::string_view const digits = "0123";
    expect(std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }), "all of a text");
    expect(!std::ranges::all_of(std::string_view("01x"), [](char c) { return c >= '0' && c <= '9'; }),
        "not all of a text");

    // Strings in a defaulted three-way comparison.
    struct Key {
        std::string text;
        int rgb;
        // The defaulted comparison goes member by member in declaration order, so text decides
        // before rgb, as "a" with rgb 2 ordering before "b" with rgb 1 shows.
        auto operator<=>(const Key&) const = default;
    };
    expect(Key { "a", 2 } < Key { "b", 1 } && Key { "a", 1 } < Key { "a", 2 } && Key { "a", 1 } == Key { "a", 1 },
        "a key with a string orders by it first");

    std::cout << g_cases << " cases, " << g_failed << " failed\n";
    // No failures give exit status 0.
    return g_failed;
}
