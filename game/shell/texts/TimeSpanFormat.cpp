/*
 * Writes a duration by a custom pattern. The span is first reduced to hours, minutes and seconds;
 * one walk over the pattern then copies literals and puts in the parts. Check runs that walk
 * without an output, so it accepts exactly the patterns that AppendTo can write. Format is
 * AppendTo on an empty string.
 */
#include "game/shell/texts/TimeSpanFormat.h"

#include <cstdint>
#include <stdexcept>

namespace tapcast::shell {
namespace {

struct Parts {
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
};

// Whole days fall away through % 24: 93784 seconds are 26 hours, 3 minutes and 4 seconds, and give
// 2, 3 and 4. Dividing before the sign is dropped also keeps the negation within range for the
// lowest count.
Parts PartsOf(std::chrono::milliseconds span) {
    std::int64_t total = span.count() / 1000;  // cut toward zero
    if (total < 0) total = -total;
    return {(total / 3600) % 24, (total / 60) % 60, total % 60};
}

// Expects a value of 0 or more, as PartsOf gives. Digits are gathered from the last to the first
// and then written backwards; the do loop makes sure that 0 still yields one digit.
void AppendNumber(std::string& out, std::int64_t value, bool twoDigits) {
    if (twoDigits && value < 10) out.push_back('0');
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n > 0) out.push_back(digits[--n]);
}

// Walks the pattern once; writes into `out` when it is given. Returns what is wrong, or an
// empty text for a good pattern.
std::string Walk(std::string_view pattern, const Parts& parts, std::string* out) {
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Only the same kind of quote closes the text, so the other kind, and a backslash, are
        // plain characters inside it.
        if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            if (close == std::string_view::npos)
                return "the quote at " + std::to_string(i) + " is not closed";
            if (out) out->append(pattern.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 == pattern.size()) return "a backslash ends the pattern";
            if (out) out->push_back(pattern[i + 1]);
            i += 2;
            continue;
        }
        if (c != 'h' && c != 'm' && c != 's')
            return std::string("'") + c + "' at " + std::to_string(i) + " is not a time part";
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        if (run > 2) return std::string("'") + c + "' repeats more than twice at " + std::to_string(i);
        if (out) {
            const std::int64_t value = c == 'h' ? parts.hours : c == 'm' ? parts.minutes : parts.seconds;
            AppendNumber(*out, value, run == 2);
        }
        i += run;
    }
    return {};
}

}  // namespace

std::optional<std::string> TimeSpanFormat::Check(std::string_view pattern) {
    std::string wrong = Walk(pattern, Parts{}, nullptr);
    if (wrong.empty()) return std::nullopt;
    return wrong;
}

void TimeSpanFormat::AppendTo(std::string& out, std::chrono::milliseconds span, std::string_view pattern) {
    // The walk writes before it knows whether the whole pattern is good: an unquoted "m:ss" puts
    // out the minutes and fails at the colon. Cutting back to this length leaves the caller's
    // earlier text as it was when the exception leaves.
    const std::size_t start = out.size();
    const std::string wrong = Walk(pattern, PartsOf(span), &out);
    if (!wrong.empty()) {
        out.resize(start);
        throw std::invalid_argument("time format \"" + std::string(pattern) + "\": " + wrong);
    }
}

std::string TimeSpanFormat::Format(std::chrono::milliseconds span, std::string_view pattern) {
    std::string out;
    AppendTo(out, span, pattern);
    return out;
}

}  // namespace tapcast::shell
