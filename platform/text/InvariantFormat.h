#pragma once
// Numbers as text in the one invariant culture of the game: "." as decimal separator, no
// group separators, "%" glued to the number, "NaN" / "Infinity" / "-Infinity". Never reads
// the process or C locale.
//
// Patterns:
//   custom    "0", "00", "#0", "##0", "0.#", "0.0", "0.##", "0.00", "#0.#", ... : '0' is a digit
//             always shown, '#' a digit shown when significant; after the '.', digits up to the
//             last '0' are always shown, the '#' ones only when not a trailing zero.
//   standard  "Fn" fixed n fraction digits (F = F2), "Dn" integer with at least n digits
//             (integers only), "Pn" percent with n fraction digits (P = P2), "40%";
//             the spaced percent below writes "40 %".
//
// Rounding: a value is first taken to the shortest decimal text that reads back as the same
// value of its own type (so 0.15f is 0.15, not 0.1500000059...), then that decimal is rounded
// half away from zero at the last shown digit: F0 of 2.5 is 3, of -2.5 is -3; "0.#" of 0.25f is
// 0.3. A result that shows as zero carries no sign ("0", never "-0").
//
// The Append forms write into a caller's string and allocate only when it must grow.
// An unknown pattern, or "D" with a fractional type, throws std::logic_error.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace tapcast::platform {

class InvariantFormat {
public:
    static void Append(std::string& out, double value, std::string_view pattern);
    static void Append(std::string& out, float value, std::string_view pattern);
    static void Append(std::string& out, std::int64_t value, std::string_view pattern);
    template <std::integral T>
    static void Append(std::string& out, T value, std::string_view pattern) {
        Append(out, static_cast<std::int64_t>(value), pattern);
    }

    // "Pn" with a blank before the sign, as the invariant culture writes a percent in the
    // game's screens: 0.25 with 0 decimals gives "25 %", -0.05 gives "-5 %". "Pn" itself
    // keeps the sign glued ("25%"), which the loading splash shows.
    static void AppendSpacedPercent(std::string& out, double value, int decimals);
    static std::string FormatSpacedPercent(double value, int decimals);

    static std::string Format(double value, std::string_view pattern);
    static std::string Format(float value, std::string_view pattern);
    static std::string Format(std::int64_t value, std::string_view pattern);
    template <std::integral T>
    static std::string Format(T value, std::string_view pattern) {
        return Format(static_cast<std::int64_t>(value), pattern);
    }
};

}  // namespace tapcast::platform
