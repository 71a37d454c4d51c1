#pragma once
// Durations written with the custom patterns the screens' data carry ("hh':'mm':'ss", "m\:ss"):
//   hh, h    the hours part of the span (0 to 23: whole days are not shown), two digits / as is
//   mm, m    the minutes part (0 to 59), two digits / as is
//   ss, s    the seconds part (0 to 59), two digits / as is
//   'text'   literal text, also "text"; \c is the one character c
// A span below zero is written by its size (a countdown never shows a sign); fractions of a
// second are cut off. Any other character, a quote left open, a backslash at the end, or three
// of one letter in a row makes the pattern bad: Check says what is wrong, Format throws
// std::invalid_argument with the same text. AppendTo allocates only when `out` must grow.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tapcast::shell {

class TimeSpanFormat {
public:
    // Empty when the pattern is good; otherwise what is wrong with it.
    static std::optional<std::string> Check(std::string_view pattern);
    static void AppendTo(std::string& out, std::chrono::milliseconds span, std::string_view pattern);
    static std::string Format(std::chrono::milliseconds span, std::string_view pattern);
};

}  // namespace tapcast::shell
