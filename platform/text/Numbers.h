#pragma once
// Numbers to text and back for stored and exchanged values (preferences, data files, remote
// values, network time). Never reads the process, C or C++ locale: "." is the decimal
// separator always, there are no group separators.
//
// Writing
//   ToString(int32/int64)  decimal digits, "-" for negatives.
//   ToString(float/double) the shortest text that reads back as the same value of that type:
//                          "1.5", "0.1", "-0", "1e+20", "5e-324". Not a display format.
//   ToFixed(value, n)      exactly n digits after "." (none and no "." when n is 0), the exact
//                          binary value rounded to nearest, ties to even ("2.5" F0 is "2");
//                          a result that shows as zero has no sign. n is 0..MAX_FRACTION_DIGITS,
//                          otherwise std::out_of_range.
//   Non-finite values      "NaN", "Infinity", "-Infinity".
//
// Reading: Parse<T>(text) gives the value or nothing. Blanks (space, tab, CR, LF) around the
// number are trimmed; everything else must be the number:
//   integers   -?[0-9]+                               no "+", no fraction, in range of T
//   floating   -?[0-9]+(\.[0-9]+)?([eE][+-]?[0-9]+)?  or "NaN", "Infinity", "-Infinity";
//              rounded to the nearest T; out of range of T gives nothing
// so everything written above reads back, and "1,5", "+1", ".5", "1.", "0x1", "inf" do not.
// T is one of int32_t, int64_t, float, double.
//
// The Append forms write into a caller's string and allocate only when it must grow.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tapcast::platform {

class Numbers {
public:
    static constexpr int MAX_FRACTION_DIGITS = 30;

    static void Append(std::string& out, std::int32_t value);
    static void Append(std::string& out, std::int64_t value);
    static void Append(std::string& out, float value);
    static void Append(std::string& out, double value);
    static void AppendFixed(std::string& out, float value, int fractionDigits);
    static void AppendFixed(std::string& out, double value, int fractionDigits);

    static std::string ToString(std::int32_t value);
    static std::string ToString(std::int64_t value);
    static std::string ToString(float value);
    static std::string ToString(double value);
    static std::string ToFixed(float value, int fractionDigits);
    static std::string ToFixed(double value, int fractionDigits);

    template <class T>
    static std::optional<T> Parse(std::string_view text);
};

template <>
std::optional<std::int32_t> Numbers::Parse<std::int32_t>(std::string_view text);
template <>
std::optional<std::int64_t> Numbers::Parse<std::int64_t>(std::string_view text);
template <>
std::optional<float> Numbers::Parse<float>(std::string_view text);
template <>
std::optional<double> Numbers::Parse<double>(std::string_view text);

}  // namespace tapcast::platform
