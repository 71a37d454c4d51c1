/*
 * Writes numbers by way of two small structures: ParseLayout turns the pattern into a Layout,
 * FromFloating or FromInteger turns the value into a Decimal, and AppendDecimal rounds the digits
 * to the layout and writes them. Rounding works on decimal digits, never on the binary value. NaN
 * and the infinities have no digits, so AppendFloating writes them itself. The Format forms start
 * with an empty string and go through Append. No state is kept between calls.
 */
#include "platform/text/InvariantFormat.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tapcast::platform {

namespace {

// A finite number as decimal digits: value = 0.d[0]d[1]...d[count-1] x 10^point, no trailing
// zeros; zero has no digits.
struct Decimal {
    // Room for the longest input: 17 digits for the shortest text of a double, 19 for the
    // magnitude of the lowest std::int64_t.
    char digits[40];
    int count = 0;
    int point = 0;
    bool negative = false;
};

// How many digits to show: whole digits are padded with zeros up to minInt, fraction digits past
// maxFrac are rounded off, and those between minFrac and maxFrac appear only when significant.
struct Layout {
    int minInt = 1;
    int minFrac = 0;
    int maxFrac = 0;
    bool percent = false;
    bool percentBlank = false;  // "25 %" rather than "25%"
    bool integerOnly = false;
};

[[noreturn]] void Unsupported(std::string_view pattern) {
    throw std::logic_error("Unsupported number format \"" + std::string(pattern) + "\"");
}

// Restores the Decimal invariant after digits were read or rounded. Dropping zeros at the end
// leaves the value as it is, since point counts from the front: 1200 goes from "1200" to "12" with
// point 4 in both cases.
void TrimTrailingZeros(Decimal& d) {
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
    if (d.count == 0) d.point = 0;
}

// Reads the digits and exponent of to_chars' scientific text ("-1.2345e+03").
template <class T>
Decimal FromFloating(T value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    Decimal d;
    const char* p = text;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    while (p < result.ptr && *p != 'e') {
        if (*p != '.') d.digits[d.count++] = *p;
        ++p;
    }
    int exponent = 0;
    if (p < result.ptr) {
        ++p;
        // from_chars accepts a leading "-" but no "+", so the plus has to be skipped first.
        if (*p == '+') ++p;
        std::from_chars(p, result.ptr, exponent);
    }
    // Scientific text has one digit before its point, Decimal has none: 1.2345e+03 is 0.12345 x
    // 10^4, so point is 4.
    d.point = exponent + 1;
    // Shortest output has a non-zero first digit except for zero itself.
    if (d.count == 1 && d.digits[0] == '0') d.count = 0;
    // For zero the count is already 0 here, and this call resets point from 1 to 0.
    TrimTrailingZeros(d);
    return d;
}

Decimal FromInteger(std::int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Magnitude through unsigned, so the lowest value has one too.
    std::uint64_t magnitude = d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (magnitude != 0) {
        const auto result = std::to_chars(d.digits, d.digits + sizeof d.digits, magnitude);
        d.count = static_cast<int>(result.ptr - d.digits);
        d.point = d.count;
    }
    TrimTrailingZeros(d);
    return d;
}

// Reads the digits after the pattern's letter, at most two, so the precision is 0..99. The pattern
// must not be empty; ParseLayout checks that before calling.
int ParsePrecision(std::string_view pattern, int fallback) {
    const std::string_view digits = pattern.substr(1);
    if (digits.empty()) return fallback;
    if (digits.size() > 2) Unsupported(pattern);
    int precision = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') Unsupported(pattern);
        precision = precision * 10 + (c - '0');
    }
    return precision;
}

Layout ParseLayout(std::string_view pattern) {
    if (pattern.empty()) Unsupported(pattern);
    Layout layout;
    switch (pattern.front()) {
        case 'F':
        case 'f':
            layout.minFrac = layout.maxFrac = ParsePrecision(pattern, 2);
            return layout;
        case 'P':
        case 'p':
            layout.minFrac = layout.maxFrac = ParsePrecision(pattern, 2);
            layout.percent = true;
            return layout;
        case 'D':
        case 'd':
            layout.minInt = ParsePrecision(pattern, 1);
            layout.integerOnly = true;
            return layout;
        default:
            break;
    }

    const auto dot = pattern.find('.');
    const std::string_view whole = pattern.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
    const auto firstZero = whole.find('0');
    // Every place from the first '0' on is always shown, even one written as '#': "#0" gives 1,
    // "0#" gives 2, "##" gives 0. With 0, a value below one has no digit before the point, so
    // "#.#" writes 0.5 as ".5".
    layout.minInt = firstZero == std::string_view::npos ? 0 : static_cast<int>(whole.size() - firstZero);
    for (const char c : whole)
        if (c != '0' && c != '#') Unsupported(pattern);
    // The last '0' decides minFrac, so "0.#0" always shows two digits. A second '.' lands in this
    // part and is rejected.
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        if (fraction[i] == '0')
            layout.minFrac = static_cast<int>(i) + 1;
        else if (fraction[i] != '#')
            Unsupported(pattern);
    }
    layout.maxFrac = static_cast<int>(fraction.size());
    return layout;
}

// Keeps `fractionDigits` digits after the point, half away from zero on the decimal digits.
void Round(Decimal& d, int fractionDigits) {
    // Index of the first digit to drop. For 2.5 with no fraction digits, point is 1 and so is cut,
    // which makes the '5' decide.
    const int cut = d.point + fractionDigits;
    if (cut >= d.count) return;
    // The first digit lies at least one place below the deciding one, so the value is under a
    // tenth of the last shown unit and becomes zero: 0.009 to one digit has point -2 and cut -1.
    if (cut < 0) {
        d.count = 0;
        d.point = 0;
        return;
    }
    const bool up = d.digits[cut] >= '5';
    d.count = cut;
    if (up) {
        // Carries through nines: 1.96 to one digit keeps "19", which becomes "20" and is trimmed
        // to "2". With cut 0 there is nothing to carry into and the loop is skipped, so 0.5 takes
        // the branch below and becomes 1.
        int i = cut - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // All nines carried over: the number gains a leading 1.
            d.digits[0] = '1';
            d.count = 1;
            ++d.point;
        }
    }
    TrimTrailingZeros(d);
}

// Takes the Decimal by value, because scaling and rounding change it. For example 0.1234 with "P1"
// moves point from 0 to 2, rounds to "123" and gives "12.3%".
void AppendDecimal(std::string& out, Decimal d, const Layout& layout) {
    if (layout.percent) d.point += 2;
    Round(d, layout.maxFrac);

    // Tested after rounding, so -0.4 without fraction digits has lost its digits by now and shows
    // as "0".
    if (d.negative && d.count > 0) out.push_back('-');

    // Whole part: digits before the point, zeros past the last digit, padded to minInt.
    const int wholeDigits = d.count == 0 ? 0 : std::max(d.point, 0);
    if (wholeDigits < layout.minInt) out.append(static_cast<std::size_t>(layout.minInt - wholeDigits), '0');
    for (int i = 0; i < wholeDigits; ++i) out.push_back(i < d.count ? d.digits[i] : '0');

    // Fraction: significant digits (zeros between the point and the first digit included),
    // then zeros up to minFrac.
    const int significantFrac = d.count == 0 ? 0 : std::max(d.count - d.point, 0);
    const int fracDigits = std::max(significantFrac, layout.minFrac);
    if (fracDigits > 0) {
        out.push_back('.');
        for (int k = 0; k < fracDigits; ++k) {
            // Index of the k-th fraction digit, negative for zeros right after the point: 0.05 is
            // "5" with point -1, so k = 0 gives '0' and k = 1 gives '5'.
            const int i = d.point + k;
            out.push_back(i >= 0 && i < d.count ? d.digits[i] : '0');
        }
    }
    if (layout.percentBlank) out.push_back(' ');
    if (layout.percent) out.push_back('%');
}

template <class T>
void AppendFloating(std::string& out, T value, const Layout& layout, std::string_view pattern) {
    // Comes before the non-finite cases, so "D" throws for NaN as well.
    if (layout.integerOnly) throw std::logic_error("Number format \"" + std::string(pattern) + "\" needs an integer");
    if (std::isnan(value)) {
        out.append("NaN");
        return;
    }
    if (std::isinf(value)) {
        out.append(value > 0 ? "Infinity" : "-Infinity");
        return;
    }
    AppendDecimal(out, FromFloating(value), layout);
}

template <class T>
void AppendFloating(std::string& out, T value, std::string_view pattern) {
    AppendFloating(out, value, ParseLayout(pattern), pattern);
}

}  // namespace

void InvariantFormat::Append(std::string& out, double value, std::string_view pattern) {
    AppendFloating(out, value, pattern);
}

// The value stays a float down to to_chars. Widened to double, 0.35f would be 0.34999999..., and
// "0.#" would give 0.3 instead of 0.4.
void InvariantFormat::Append(std::string& out, float value, std::string_view pattern) {
    AppendFloating(out, value, pattern);
}

void InvariantFormat::Append(std::string& out, std::int64_t value, std::string_view pattern) {
    AppendDecimal(out, FromInteger(value), ParseLayout(pattern));
}

void InvariantFormat::AppendSpacedPercent(std::string& out, double value, int decimals) {
    if (decimals < 0 || decimals > 99) throw std::logic_error("Percent decimals out of range");
    Layout layout;
    layout.minFrac = layout.maxFrac = decimals;
    layout.percent = true;
    layout.percentBlank = true;
    // The pattern is only used in the message for integer-only layouts, which this one is not.
    AppendFloating(out, value, layout, "P");
}

std::string InvariantFormat::FormatSpacedPercent(double value, int decimals) {
    std::string out;
    AppendSpacedPercent(out, value, decimals);
    return out;
}

std::string InvariantFormat::Format(double value, std::string_view pattern) {
    std::string out;
    Append(out, value, pattern);
    return out;
}

std::string InvariantFormat::Format(float value, std::string_view pattern) {
    std::string out;
    Append(out, value, pattern);
    return out;
}

std::string InvariantFormat::Format(std::int64_t value, std::string_view pattern) {
    std::string out;
    Append(out, value, pattern);
    return out;
}

}  // namespace tapcast::platform
