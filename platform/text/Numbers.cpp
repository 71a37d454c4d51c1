/*
 * Converts numbers to text with std::to_chars and back with std::from_chars, neither of which
 * depends on a locale. All writing ends in AppendChars, except for NaN and the infinities, which
 * are fixed words; the string-returning forms run the matching Append overload through Collect.
 * Reading trims blanks, then requires the whole remaining text to be the number. Floating text
 * must also pass a grammar check before it is converted.
 */
#include "platform/text/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace tapcast::platform {

namespace {

// Writer and reader share these words, and the reader compares them exactly, case included, so
// non-finite values read back.
constexpr std::string_view NAN_TEXT = "NaN";
constexpr std::string_view INFINITY_TEXT = "Infinity";
constexpr std::string_view NEGATIVE_INFINITY_TEXT = "-Infinity";

// Room for the longest fixed text of a double: sign, 309 whole digits, point, fraction.
constexpr std::size_t FIXED_BUFFER = 1 + 309 + 1 + Numbers::MAX_FRACTION_DIGITS + 8;

// Without further arguments to_chars writes an integer's digits or a floating value's shortest
// text; with a format and precision it writes fixed digits. The buffer grows with
// MAX_FRACTION_DIGITS, so the longest fixed text still fits when that limit is raised.
template <class... Format>
void AppendChars(std::string& out, auto value, Format... format) {
    char buffer[FIXED_BUFFER];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
    out.append(buffer, result.ptr);
}

// Returns true when it has written the value, and the caller must then write nothing more.
template <class F>
bool AppendNonFinite(std::string& out, F value) {
    if (std::isnan(value)) {
        out.append(NAN_TEXT);
        return true;
    }
    if (std::isinf(value)) {
        out.append(value > 0 ? INFINITY_TEXT : NEGATIVE_INFINITY_TEXT);
        return true;
    }
    return false;
}

template <class F>
void AppendShortest(std::string& out, F value) {
    if (!AppendNonFinite(out, value)) AppendChars(out, value);
}

template <class F>
void AppendFixedDigits(std::string& out, F value, int fractionDigits) {
    // Checked before anything is written, so a bad count leaves the caller's string unchanged.
    if (fractionDigits < 0 || fractionDigits > Numbers::MAX_FRACTION_DIGITS)
        throw std::out_of_range("fraction digits " + std::to_string(fractionDigits) + " not in 0.." +
                                std::to_string(Numbers::MAX_FRACTION_DIGITS));
    if (AppendNonFinite(out, value)) return;
    // The string may already hold text; the sign check below must look only at what is added from
    // here on.
    const std::size_t start = out.size();
    AppendChars(out, value, std::chars_format::fixed, fractionDigits);
    // Removes the sign when only zeros follow it: -0.001 to two digits is first "-0.00", then
    // "0.00". "-0.01" contains a '1' and keeps its sign.
    if (out[start] == '-' && out.find_first_not_of("-0.", start) == std::string::npos) out.erase(start, 1);
}

// The string form of an Append overload.
template <class... Args>
std::string Collect(void (*append)(std::string&, Args...), Args... args) {
    std::string out;
    append(out, args...);
    return out;
}

// Returns a view into the same text, without a copy, and an empty view when there are only blanks.
std::string_view TrimBlanks(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// Skips one or more digits from `i`; false when there is none.
bool SkipDigits(std::string_view s, std::size_t& i) {
    const std::size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i > start;
}

// -?[0-9]+(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsFloatingText(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    if (!SkipDigits(s, i)) return false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (!SkipDigits(s, i)) return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (!SkipDigits(s, i)) return false;
    }
    // Anything left over, as in "1.5x", makes the text invalid.
    return i == s.size();
}

template <class T, class... Format>
std::optional<T> FromChars(std::string_view s, Format... format) {
    T value{};
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, format...);
    // Both tests are needed: from_chars reports "2147483648" as out of range for std::int32_t, but
    // reads "12x" as 12 without an error and just stops at the 'x'.
    if (ec != std::errc{} || ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

template <class I>
std::optional<I> ParseInteger(std::string_view text) {
    // from_chars takes an optional "-" and digits, nothing else.
    const std::string_view s = TrimBlanks(text);
    if (s.empty()) return std::nullopt;
    return FromChars<I>(s);
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
    const std::string_view s = TrimBlanks(text);
    if (s == NAN_TEXT) return std::numeric_limits<F>::quiet_NaN();
    if (s == INFINITY_TEXT) return std::numeric_limits<F>::infinity();
    if (s == NEGATIVE_INFINITY_TEXT) return -std::numeric_limits<F>::infinity();
    // from_chars by itself would also take "inf", ".5" and "1.", so the grammar is checked first.
    // Empty text fails here too.
    if (!IsFloatingText(s)) return std::nullopt;
    // Converts straight to F, so a float is rounded once and not a second time by way of double.
    return FromChars<F>(s, std::chars_format::general);
}

}  // namespace

void Numbers::Append(std::string& out, std::int32_t value) { AppendChars(out, value); }
void Numbers::Append(std::string& out, std::int64_t value) { AppendChars(out, value); }
void Numbers::Append(std::string& out, float value) { AppendShortest(out, value); }
void Numbers::Append(std::string& out, double value) { AppendShortest(out, value); }

void Numbers::AppendFixed(std::string& out, float value, int fractionDigits) {
    AppendFixedDigits(out, value, fractionDigits);
}
void Numbers::AppendFixed(std::string& out, double value, int fractionDigits) {
    AppendFixedDigits(out, value, fractionDigits);
}

// The explicit type argument selects which Append overload the address refers to.
std::string Numbers::ToString(std::int32_t value) { return Collect<std::int32_t>(&Numbers::Append, value); }
std::string Numbers::ToString(std::int64_t value) { return Collect<std::int64_t>(&Numbers::Append, value); }
std::string Numbers::ToString(float value) { return Collect<float>(&Numbers::Append, value); }
std::string Numbers::ToString(double value) { return Collect<double>(&Numbers::Append, value); }
std::string Numbers::ToFixed(float value, int fractionDigits) {
    return Collect<float, int>(&Numbers::AppendFixed, value, fractionDigits);
}
std::string Numbers::ToFixed(double value, int fractionDigits) {
    return Collect<double, int>(&Numbers::AppendFixed, value, fractionDigits);
}

// Parse has no general definition, only the four specialisations from here on, so a call with
// another type does not link.
template <>
std::optional<std::int32_t> Numbers::Parse<std::int32_t>(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}
template <>
std::optional<std::int64_t> Numbers::Parse<std::int64_t>(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}
template <>
std::optional<float> Numbers::Parse<float>(std::string_view text) {
    return ParseFloating<float>(text);
}
template <>
std::optional<double> Numbers::Parse<double>(std::string_view text) {
    return ParseFloating<double>(text);
}

}  // namespace tapcast::platform
