#pragma once
// Short texts of idle-game numbers: up to three leading digits, a fraction cut off (never
// rounded) and a rank suffix: 1.2K, 12.3M, 340.2ac. Below 1000 the number is shown whole or
// with up to two fraction digits, rounded to the nearest.
//
// Ranks 1 to 9 are K M B T Q S N U D; from rank 10 on, two lower-case letters count on from
// "aa" (10^30) through "zz", so every rank has a suffix of its own.
//
// The heads-up display rebuilds these texts every frame: the ...To forms write into the
// caller's string and allocate nothing once it has grown to fit; the forms that return a
// string allocate nothing for the usual short results (small-string storage).
// There is no shared state, so any thread may call them.

#include <cstdint>
#include <string>
#include <string_view>

namespace tapcast::shell {

class StrNumbExtension {
public:
    // Numbers below 1000 in magnitude may show fraction digits.
    static constexpr bool ShowFractionOfLessThan1000 = true;
    // Highest rank with a suffix ("zz").
    static constexpr int MaxRank = 9 + 26 * 26;

    // fracCount digits after the point (cut off); zeroShrink drops trailing zeros.
    // NaN reads as 0, infinities as the largest finite single-precision values.
    static std::string StrNumb(float num, int fracCount, bool zeroShrink);
    // -999 to 999 as the plain integer; otherwise the float form.
    static std::string StrNumb(std::int32_t num, int fracCount, bool zeroShrink);
    // Replace out's text with the number's; out keeps its storage.
    static void StrNumbTo(std::string& out, float num, int fracCount, bool zeroShrink);
    static void StrNumbTo(std::string& out, std::int32_t num, int fracCount, bool zeroShrink);

    // StrNumb with one fraction digit and zeroShrink.
    static std::string StrNumbStd(float num);
    static std::string StrNumbStd(std::int32_t num);

    // At most three significant digits: 5.68, 56.8, 568, 1.23K, 12.3K, 123K.
    static std::string StrNumbLength3(float num, int maxFracCount);
    static std::string StrNumbLength3(std::int32_t num, int maxFracCount);
    static void StrNumbLength3To(std::string& out, float num, int maxFracCount);

    static float Abs(float num);
    static bool IsNegative(float num);
    static bool IsLessThan1000(float num);
    // Exponent of the leading digit (1234 gives 3); 0 for values below 10, NaN and negatives;
    // an infinity counts as the largest finite value.
    static int GetNumberLength(float num);
    static int GetRank(float num);
    // x to the whole power y by squaring, 1 for y <= 0.
    static float Pow(float x, int y);
    // The suffix of a rank; empty for rank 0. Throws std::out_of_range "Number out of range"
    // for a rank below 0 or above MaxRank.
    static std::string_view GetCharRank(int rank);
    // At most targLength leading digits of num, trailing zeros dropped with zeroShrink.
    static int SetReminderLength(int num, int targLength, bool zeroShrink);
};

}  // namespace tapcast::shell
