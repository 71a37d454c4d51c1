/*
 * Decides whether a remote text is plainly an int, a bool or a float, and returns the value or the
 * status that refuses it. The parsers test for an empty text before trimming, so a text of blanks
 * alone is Malformed and not Absent. Numbers pass a syntax check, then the type's range, then the
 * key's range. Floats take two passes: ScanFloatText checks the shape and builds a normalized
 * copy, which from_chars converts. The character helpers know ASCII only, so the process locale
 * has no influence.
 */
#include "modules/remote/RemoteValueParse.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace tapcast::modules {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// One sign is dropped and the whole rest must match, so "-INF" is caught but "info" is not. The
// scanner would refuse these words as well; this test only gives them the more exact status.
bool IsNonFiniteWord(std::string_view s) {
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    static constexpr std::array<std::string_view, 5> words{"nan", "inf", "infinity", "\xE2\x88\x9E", "1.#inf"};
    for (std::string_view w : words)
        if (EqualsNoCase(s, w)) return true;
    return false;
}

template <class T>
RemoteParsed<T> Accepted(T value) {
    return {ERemoteValueStatus::Accepted, value};
}

// The value is reset to T{}, so a refused number never leaves the parser.
template <class T>
RemoteParsed<T> Refused(ERemoteValueStatus status) {
    return {status, T{}};
}

template <class T>
RemoteParsed<T> WithinKeyRange(T value, const std::optional<RemoteRange<T>>& range) {
    if (range && (value < range->Min || value > range->Max)) return Refused<T>(ERemoteValueStatus::OutOfKeyRange);
    return Accepted(value);
}

struct FloatText {
    std::string normal;       // without a "+" sign, a lone "." completed: what from_chars reads
    bool atLeastOne = false;  // the magnitude is 1 or more (an overflow, not an underflow)
};

// [sign](digits[.digits*] | .digits)[(e|E)[sign]digits]
std::optional<FloatText> ScanFloatText(std::string_view s) {
    FloatText out;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') out.normal += '-';
        ++i;
    }
    // Decimal position of the first significant digit: 1 for "5", 0 for "0.5", -1 for "0.05".
    std::int64_t leadPosition = 0;
    bool significant = false;
    std::size_t intDigits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        // Leading zeros do not count: "0012" ends with leadPosition 2.
        if (s[i] != '0' && !significant) significant = true;
        if (significant) ++leadPosition;
        out.normal += s[i++];
        ++intDigits;
    }
    std::size_t fracDigits = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        // Zeros complete the bare forms: ".5" becomes "0.5" and "5." becomes "5.0".
        if (intDigits == 0) out.normal += '0';
        out.normal += '.';
        while (i < s.size() && IsDigit(s[i])) {
            // Fraction digits move the position only until the first nonzero digit of the whole
            // number, so "12.05" stays at 2.
            if (!significant) {
                if (s[i] == '0') --leadPosition;
                else significant = true;
            }
            out.normal += s[i++];
            ++fracDigits;
        }
        if (fracDigits == 0) out.normal += '0';
    }
    // A lone sign or a lone "." ends here.
    if (intDigits == 0 && fracDigits == 0) return std::nullopt;
    std::int64_t exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        out.normal += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            if (negativeExponent) out.normal += '-';
            ++i;
        }
        std::size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            // The last step allowed gives at most 9,999,999,999, which fits in 64 bits. Further
            // digits still go into the normalized text, so from_chars sees the full exponent.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[i] - '0');  // saturates far beyond any range
            out.normal += s[i++];
            ++expDigits;
        }
        // Refuses an exponent without digits, such as "5e" or "5e+".
        if (expDigits == 0) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    // Leftover characters refuse the text: "1,5" stops at the comma with i at 1 of 3.
    if (i != s.size()) return std::nullopt;
    // The exponent shifts the leading digit's position: "1e400" gives 1 + 400, so at least one,
    // while "0.001e2" gives -2 + 2 = 0, which is 0.1 and below one. A number made of zeros is
    // below one whatever its exponent.
    out.atLeastOne = significant && leadPosition + exponent > 0;
    return out;
}

}  // namespace

std::string_view RemoteValueStatusText(ERemoteValueStatus status) {
    switch (status) {
        case ERemoteValueStatus::Absent: return "no value";
        case ERemoteValueStatus::Accepted: return "accepted";
        case ERemoteValueStatus::Malformed: return "not a value of the type";
        case ERemoteValueStatus::NonFinite: return "not a finite number";
        case ERemoteValueStatus::OutOfRange: return "beyond the range of the type";
        case ERemoteValueStatus::OutOfKeyRange: return "outside the range of the key";
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new status is not handled.
    return "unknown";
}

RemoteParsed<std::int32_t> ParseRemoteInt(std::string_view text, std::optional<RemoteRange<std::int32_t>> range) {
    if (text.empty()) return {};
    // Compared before trimming and with exact case, so " true" and "True" are Malformed as ints.
    // The 1 or 0 must still lie in the key's range.
    if (text == "true") return WithinKeyRange<std::int32_t>(1, range);
    if (text == "false") return WithinKeyRange<std::int32_t>(0, range);
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return Refused<std::int32_t>(ERemoteValueStatus::Malformed);
    for (char c : s)
        if (!IsDigit(c)) return Refused<std::int32_t>(ERemoteValueStatus::Malformed);
    // Read the magnitude wide enough for INT32_MIN, then check the range.
    std::int64_t magnitude = 0;
    for (char c : s) {
        magnitude = magnitude * 10 + (c - '0');
        // Testing after each digit stops long inputs before the 64-bit magnitude can overflow. The
        // limit lets 2147483648 through, since it is valid with a minus sign.
        if (magnitude > std::int64_t{1} << 31) return Refused<std::int32_t>(ERemoteValueStatus::OutOfRange);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Only a positive 2147483648 is caught here; -2147483648 passes as INT32_MIN.
    if (value > INT32_MAX) return Refused<std::int32_t>(ERemoteValueStatus::OutOfRange);
    return WithinKeyRange(static_cast<std::int32_t>(value), range);
}

RemoteParsed<bool> ParseRemoteBool(std::string_view text) {
    if (text.empty()) return {};
    const std::string_view s = Trim(text);
    if (EqualsNoCase(s, "true")) return Accepted(true);
    if (EqualsNoCase(s, "false")) return Accepted(false);
    // The digits are compared with the untrimmed text, so " 1" is refused although " TRUE " is
    // accepted.
    if (text == "1") return Accepted(true);
    if (text == "0") return Accepted(false);
    return Refused<bool>(ERemoteValueStatus::Malformed);
}

RemoteParsed<float> ParseRemoteFloat(std::string_view text, std::optional<RemoteRange<float>> range) {
    if (text.empty()) return {};
    const std::string_view s = Trim(text);
    // Must come before the scan, which would report these words as Malformed.
    if (IsNonFiniteWord(s)) return Refused<float>(ERemoteValueStatus::NonFinite);
    const std::optional<FloatText> scanned = ScanFloatText(s);
    if (!scanned) return Refused<float>(ERemoteValueStatus::Malformed);
    // Read as double: its range holds every float's.
    double wide = 0;
    const char* first = scanned->normal.data();
    const char* last = first + scanned->normal.size();
    const auto [end, error] = std::from_chars(first, last, wide);
    // A range error is let through here because the text was well formed; from_chars leaves wide
    // unchanged in that case, so the next step has to settle the value.
    if (end != last || (error != std::errc{} && error != std::errc::result_out_of_range))
        return Refused<float>(ERemoteValueStatus::Malformed);
    if (error == std::errc::result_out_of_range) {
        // from_chars gives the same error for overflow and underflow, and the scan tells them
        // apart: "1e400" is refused, "-1e-400" becomes -0.0.
        if (scanned->atLeastOne) return Refused<float>(ERemoteValueStatus::OutOfRange);
        wide = scanned->normal[0] == '-' ? -0.0 : 0.0;  // too small for any float: a zero
    }
    // Tested before the cast, since converting a double beyond the float range is undefined
    // behaviour. "1e39" is a fine double and is refused here.
    if (!std::isfinite(wide) || std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max()))
        return Refused<float>(ERemoteValueStatus::OutOfRange);
    // The key's range is checked after narrowing, so value and bounds have the same precision.
    // With a Max of 0.7f the text "0.7" passes, while as a double it would lie just above that
    // bound.
    return WithinKeyRange(static_cast<float>(wide), range);
}

}  // namespace tapcast::modules
