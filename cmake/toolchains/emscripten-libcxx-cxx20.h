// What the C++ library of Debian's emscripten 3.1.6 (LLVM's libc++ 13) lacks of the C++20 the
// project is written in, supplied for the browser build: every C++ source of it includes this
// header first (cmake/Browser.cmake). Each part stands only while libc++'s own feature-test
// macro says the library lacks it, so a newer libc++ leaves this header empty.
//
//   std::ranges::find, all_of and sort, with projections     (__cpp_lib_ranges)
//   std::from_chars and std::to_chars for double and float   (__cpp_lib_to_chars)
//   operator<=> for std::basic_string                        (__cpp_lib_three_way_comparison)
//
// The numbers read and written are the ones libstdc++ gives on Linux: from_chars through the C
// library's correctly rounded strtod, to_chars through printf's conversions, with the shortest
// form chosen as the standard describes it.
#pragma once

#if defined(__cplusplus) && __cplusplus >= 202002L

#include <version>

#if defined(_LIBCPP_VERSION)

#if !defined(__cpp_lib_ranges)
#include <algorithm>
#include <functional>
#include <iterator>

_LIBCPP_BEGIN_NAMESPACE_STD
namespace ranges {

struct __compat_find_fn {
    template<class _Range, class _Tp, class _Proj = identity>
    constexpr auto operator()(_Range&& __r, const _Tp& __value, _Proj __proj = {}) const
    {
        auto __first = std::begin(__r);
        auto const __last = std::end(__r);
        for (; __first != __last; ++__first) {
            if (std::invoke(__proj, *__first) == __value)
                break;
        }
        return __first;
    }
};

struct __compat_all_of_fn {
    template<class _Range, class _Pred, class _Proj = identity>
    constexpr bool operator()(_Range&& __r, _Pred __pred, _Proj __proj = {}) const
    {
        for (auto&& __element : __r) {
            if (!std::invoke(__pred, std::invoke(__proj, __element)))
                return false;
        }
        return true;
    }
};

struct __compat_sort_fn {
    template<class _Range, class _Comp = ranges::less, class _Proj = identity>
    constexpr auto operator()(_Range&& __r, _Comp __comp = {}, _Proj __proj = {}) const
    {
        std::sort(std::begin(__r), std::end(__r), [&](auto const& __a, auto const& __b) {
            return std::invoke(__comp, std::invoke(__proj, __a), std::invoke(__proj, __b));
        });
        return std::end(__r);
    }
};

inline constexpr __compat_find_fn find {};
inline constexpr __compat_all_of_fn all_of {};
inline constexpr __compat_sort_fn sort {};

}
_LIBCPP_END_NAMESPACE_STD
#endif

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

_LIBCPP_BEGIN_NAMESPACE_STD

namespace __compat_chars {

// The longest text any conversion below writes: "%.*f" of the largest double, 309 digits, a
// point, the precision's digits and a sign.
inline constexpr int __buffer_size = 400;

// The pattern from_chars takes in the general format: an optional minus, digits with an optional
// point (at least one digit), an optional exponent; or inf, infinity, nan, nan(...). No leading
// blank, no plus sign, no hexadecimal: strtod takes those, from_chars does not.
inline const char* __scan(const char* __first, const char* __last)
{
    const char* __p = __first;
    if (__p != __last && *__p == '-')
        ++__p;
    auto const __is_digit = [](char __c) { return __c >= '0' && __c <= '9'; };
    auto const __has_word = [&](const char* __word) {
        size_t const __n = std::strlen(__word);
        if (static_cast<size_t>(__last - __p) < __n)
            return false;
        for (size_t __i = 0; __i < __n; ++__i) {
            if ((__p[__i] | 0x20) != __word[__i])
                return false;
        }
        return true;
    };
    if (__has_word("infinity"))
        return __p + 8;
    if (__has_word("inf"))
        return __p + 3;
    if (__has_word("nan")) {
        const char* __end = __p + 3;
        if (__end != __last && *__end == '(') {
            const char* __q = __end + 1;
            while (__q != __last && (__is_digit(*__q) || ((*__q | 0x20) >= 'a' && (*__q | 0x20) <= 'z') || *__q == '_'))
                ++__q;
            if (__q != __last && *__q == ')')
                __end = __q + 1;
        }
        return __end;
    }
    int __digits = 0;
    while (__p != __last && __is_digit(*__p)) {
        ++__p;
        ++__digits;
    }
    if (__p != __last && *__p == '.') {
        ++__p;
        while (__p != __last && __is_digit(*__p)) {
            ++__p;
            ++__digits;
        }
    }
    if (__digits == 0)
        return __first;
    if (__p != __last && (*__p == 'e' || *__p == 'E')) {
        const char* __q = __p + 1;
        if (__q != __last && (*__q == '+' || *__q == '-'))
            ++__q;
        if (__q != __last && __is_digit(*__q)) {
            while (__q != __last && __is_digit(*__q))
                ++__q;
            __p = __q;
        }
    }
    return __p;
}

template<class _Float>
from_chars_result __from_chars(const char* __first, const char* __last, _Float& __value)
{
    const char* const __end = __scan(__first, __last);
    if (__end == __first)
        return { __first, errc::invalid_argument };
    std::string const __text(__first, __end);
    errno = 0;
    char* __parsed_end = nullptr;
    _Float const __parsed = std::is_same_v<_Float, float> ? std::strtof(__text.c_str(), &__parsed_end)
                                                          : std::strtod(__text.c_str(), &__parsed_end);
    if (errno == ERANGE && (std::isinf(__parsed) || __parsed == 0))
        return { __end, errc::result_out_of_range };
    __value = __parsed;
    return { __end, errc {} };
}

// Writes TEXT to [first, last) if it fits.
inline to_chars_result __put(char* __first, char* __last, const char* __text, int __length)
{
    if (__length < 0 || __last - __first < __length)
        return { __last, errc::value_too_large };
    std::memcpy(__first, __text, static_cast<size_t>(__length));
    return { __first + __length, errc {} };
}

template<class _Float>
bool __round_trips(const char* __text, _Float __value)
{
    if constexpr (std::is_same_v<_Float, float>)
        return std::strtof(__text, nullptr) == __value;
    else
        return std::strtod(__text, nullptr) == __value;
}

// The shortest text that reads back as VALUE: the fewest digits in scientific and in fixed
// notation, then the shorter of the two, fixed on a tie.
template<class _Float>
to_chars_result __to_chars_shortest(char* __first, char* __last, _Float __value)
{
    char __scientific[__buffer_size];
    char __fixed[__buffer_size];
    if (!std::isfinite(__value)) {
        int const __n = std::snprintf(__scientific, sizeof __scientific, "%g", static_cast<double>(__value));
        return __put(__first, __last, __scientific, __n);
    }
    int __scientific_length = 0;
    for (int __precision = 0; __precision < 17; ++__precision) {
        __scientific_length
            = std::snprintf(__scientific, sizeof __scientific, "%.*e", __precision, static_cast<double>(__value));
        if (__round_trips(__scientific, __value))
            break;
    }
    int __fixed_length = 0;
    for (int __precision = 0; __precision < 330; ++__precision) {
        __fixed_length = std::snprintf(__fixed, sizeof __fixed, "%.*f", __precision, static_cast<double>(__value));
        if (__round_trips(__fixed, __value))
            break;
    }
    if (__fixed_length <= __scientific_length)
        return __put(__first, __last, __fixed, __fixed_length);
    return __put(__first, __last, __scientific, __scientific_length);
}

template<class _Float>
to_chars_result __to_chars_format(char* __first, char* __last, _Float __value, chars_format __format, int __precision)
{
    char const* __conversion = __format == chars_format::fixed ? "%.*f"
        : __format == chars_format::scientific                 ? "%.*e"
        : __format == chars_format::hex                        ? "%.*a"
                                                               : "%.*g";
    char __text[__buffer_size];
    int const __n = std::snprintf(__text, sizeof __text, __conversion, __precision, static_cast<double>(__value));
    if (__n >= static_cast<int>(sizeof __text))
        return { __last, errc::value_too_large };
    // printf's hexadecimal form starts with 0x; to_chars's does not.
    if (__format == chars_format::hex) {
        std::string __hex(__text, static_cast<size_t>(__n));
        size_t const __prefix = __hex.find("0x");
        if (__prefix != std::string::npos)
            __hex.erase(__prefix, 2);
        return __put(__first, __last, __hex.data(), static_cast<int>(__hex.size()));
    }
    return __put(__first, __last, __text, __n);
}

}

inline from_chars_result from_chars(
    const char* __first, const char* __last, double& __value, chars_format = chars_format::general)
{
    return __compat_chars::__from_chars(__first, __last, __value);
}

inline from_chars_result from_chars(
    const char* __first, const char* __last, float& __value, chars_format = chars_format::general)
{
    return __compat_chars::__from_chars(__first, __last, __value);
}

inline to_chars_result to_chars(char* __first, char* __last, double __value)
{
    return __compat_chars::__to_chars_shortest(__first, __last, __value);
}

inline to_chars_result to_chars(char* __first, char* __last, float __value)
{
    return __compat_chars::__to_chars_shortest(__first, __last, __value);
}

inline to_chars_result to_chars(char* __first, char* __last, double __value, chars_format __format, int __precision)
{
    return __compat_chars::__to_chars_format(__first, __last, __value, __format, __precision);
}

inline to_chars_result to_chars(char* __first, char* __last, float __value, chars_format __format, int __precision)
{
    return __compat_chars::__to_chars_format(__first, __last, __value, __format, __precision);
}

_LIBCPP_END_NAMESPACE_STD
#endif

#if !defined(__cpp_lib_three_way_comparison)
#include <compare>
#include <string>

_LIBCPP_BEGIN_NAMESPACE_STD

template<class _CharT, class _Traits, class _Alloc>
strong_ordering operator<=>(
    const basic_string<_CharT, _Traits, _Alloc>& __a, const basic_string<_CharT, _Traits, _Alloc>& __b) noexcept
{
    return __a.compare(__b) <=> 0;
}

_LIBCPP_END_NAMESPACE_STD
#endif

#endif
#endif
