#pragma once
// How much one watched video takes off a wait, written into a scene format's "{0}":
//   under a minute          the seconds, two digits             45 s -> "45", 5 s -> "05"
//   under an hour, with s   minutes and seconds, two digits     4 min 5 s -> "04:05"
//   whole minutes           the minutes, then the minutes word  5 min -> "5 min"
//   an hour or more         the minutes to the nearest whole (halves to even), then the word
//                           2 h 30 min -> "150 min"
// Fractions of a second are cut off; a span below zero counts by its size. The minutes word
// follows the filled format after a blank, and is left out when it is empty.

#include <chrono>
#include <string>
#include <string_view>

namespace tapcast::shell {

class DecreaseDurationText {
public:
    static void FormatTo(std::string& out, std::string_view format, std::chrono::milliseconds span,
                         std::string_view minsWord);
    static std::string Format(std::string_view format, std::chrono::milliseconds span, std::string_view minsWord);
};

}  // namespace tapcast::shell
