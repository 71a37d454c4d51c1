/*
 * Writes numbers as short texts with a rank suffix. A float is first made finite; below 1000 in
 * magnitude a number pattern writes it, otherwise it is split into a rank (its power of 1000), a
 * lead of 1 to 999 and a rest that supplies the fraction digits. The three-digit forms only choose
 * how many fraction digits are left and then use the same split. Integers from -999 to 999 skip
 * all this and are written directly.
 */
#include "game/shell/texts/StrNumbExtension.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/text/InvariantFormat.h"
#include "platform/text/Numbers.h"

namespace tapcast::shell {

namespace {

using platform::InvariantFormat;
using platform::Numbers;

// The position is the rank less one. GetCharRank starts the letter pairs at rank 10 and MaxRank
// counts 9 single letters, so a change of length here must be carried to both.
constexpr std::string_view SINGLE_LETTERS = "KMBTQSNUD";

// The pairs lie end to end without separators, built at compile time, with pair i at 2 * i: pair
// 28 is 28 / 26 = 1 and 28 % 26 = 2, "bc". Being static, they can be handed out as views.
constexpr auto TWO_LETTERS = [] {
    std::array<char, 26 * 26 * 2> letters{};
    for (int i = 0; i < 26 * 26; ++i) {
        letters[2 * i] = static_cast<char>('a' + i / 26);
        letters[2 * i + 1] = static_cast<char>('a' + i % 26);
    }
    return letters;
}();

// NaN would fail the below-1000 test and reach the rank split, where an infinity has no usable
// lead or rest either, so both are replaced before any arithmetic.
float Sanitize(float num) {
    if (std::isnan(num)) return 0.0f;
    if (std::isinf(num)) return num > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    return num;
}

bool IsPlainInt(std::int32_t num) { return num > -1000 && num < 1000; }

// Divides before it counts, so 0 has one digit.
int DigitCount(int num) {
    int count = 1;
    for (num /= 10; num != 0; num /= 10) ++count;
    return count;
}

// "#" leaves out a zero digit and "0" keeps it: 5.5 with two digits reads 5.5 or 5.50. A count
// other than 1 or 2 gives the whole number.
std::string_view SmallPattern(int fracCount, bool zeroShrink) {
    if (!StrNumbExtension::ShowFractionOfLessThan1000) return "0";
    if (fracCount == 1) return zeroShrink ? "0.#" : "0.0";
    if (fracCount == 2) return zeroShrink ? "0.##" : "0.00";
    return "0";
}

// Appends to out without clearing it. 1234567 with two digits has rank 2, unit 1000000 and lead 1;
// the rest is 234567 / 1000 = 234.567, cut to 234 and then to 23, which gives 1.23M.
void AppendStrNumb(std::string& out, float num, int fracCount, bool zeroShrink) {
    num = Sanitize(num);
    if (StrNumbExtension::IsLessThan1000(num)) {
        InvariantFormat::Append(out, num, SmallPattern(fracCount, zeroShrink));
        return;
    }
    // The sign is written first and then dropped, because GetNumberLength gives 0 for a negative
    // number.
    if (num < 0) {
        out.push_back('-');
        num = -num;
    }

    int rank = StrNumbExtension::GetRank(num);
    float unit = 0.0f;
    float lead = 0.0f;
    // Unit and lead are always recomputed together, so a corrected rank never meets the unit of
    // the old one.
    const auto split = [&] {
        unit = StrNumbExtension::Pow(1000.0f, rank);
        lead = std::trunc(num / unit);
    };
    split();
    // Next to a rank boundary the repeated division of GetNumberLength and the squared unit
    // round apart by an ulp, which would show "0.9N" or "1000U"; the lead stays 1 to 999.
    if (lead < 1.0f && rank > 1) {
        --rank;
        split();
    } else if (lead >= 1000.0f) {
        ++rank;
        split();
    }
    lead = std::clamp(lead, 1.0f, 999.0f);
    Numbers::Append(out, static_cast<std::int32_t>(lead));

    if (fracCount > 0) {
        // The rest in thousandths of the unit; float error may push it just outside 0..999.
        const float rest = (num - unit * lead) / StrNumbExtension::Pow(1000.0f, rank - 1);
        if (rest >= 10.0f) {
            out.push_back('.');
            // As an integer the rest loses its leading zero, so that zero is written here and uses
            // up one digit: 1050 with two digits has rest 50 and gives 1.05K.
            if (rest < 100.0f) {
                out.push_back('0');
                --fracCount;
            }
            const int whole = std::min(static_cast<int>(rest), 999);
            const int shown = StrNumbExtension::SetReminderLength(whole, fracCount, zeroShrink);
            if (shown != 0) Numbers::Append(out, shown);
        } else if (!zeroShrink) {
            out.push_back('.');
            out.append(static_cast<std::size_t>(fracCount), '0');
        }
    }
    out.append(StrNumbExtension::GetCharRank(rank));
}

// Spends three digits in all. 12345 has exponent 4, so 2 - 4 % 3 = 1 fraction digit remains beside
// the lead 12: 12.3K. maxFracCount can only lower that number.
void AppendStrNumbLength3(std::string& out, float num, int maxFracCount) {
    num = Sanitize(num);
    if (StrNumbExtension::ShowFractionOfLessThan1000) {
        if (num > -10.0f && num < 10.0f) {
            InvariantFormat::Append(out, num, maxFracCount == 1 ? "0.#" : maxFracCount >= 2 ? "0.##" : "0");
            return;
        }
        if (num > -100.0f && num < 100.0f) {
            InvariantFormat::Append(out, num, maxFracCount <= 0 ? "#0" : "#0.#");
            return;
        }
    }
    if (StrNumbExtension::IsLessThan1000(num)) {
        InvariantFormat::Append(out, num, "##0");
        return;
    }
    const int e = StrNumbExtension::GetNumberLength(StrNumbExtension::Abs(num));
    AppendStrNumb(out, num, std::min(2 - e % 3, maxFracCount), true);
}

}  // namespace

std::string StrNumbExtension::StrNumb(float num, int fracCount, bool zeroShrink) {
    std::string out;
    AppendStrNumb(out, num, fracCount, zeroShrink);
    return out;
}

std::string StrNumbExtension::StrNumb(std::int32_t num, int fracCount, bool zeroShrink) {
    std::string out;
    StrNumbTo(out, num, fracCount, zeroShrink);
    return out;
}

void StrNumbExtension::StrNumbTo(std::string& out, float num, int fracCount, bool zeroShrink) {
    out.clear();
    AppendStrNumb(out, num, fracCount, zeroShrink);
}

void StrNumbExtension::StrNumbTo(std::string& out, std::int32_t num, int fracCount, bool zeroShrink) {
    out.clear();
    // No fraction is written on this path, even without zeroShrink: the integer 5 with two digits
    // reads 5, where the float form gives 5.00.
    if (IsPlainInt(num))
        Numbers::Append(out, num);
    else
        AppendStrNumb(out, static_cast<float>(num), fracCount, zeroShrink);
}

std::string StrNumbExtension::StrNumbStd(float num) { return StrNumb(num, 1, true); }

std::string StrNumbExtension::StrNumbStd(std::int32_t num) { return StrNumb(num, 1, true); }

std::string StrNumbExtension::StrNumbLength3(float num, int maxFracCount) {
    std::string out;
    AppendStrNumbLength3(out, num, maxFracCount);
    return out;
}

std::string StrNumbExtension::StrNumbLength3(std::int32_t num, int maxFracCount) {
    std::string out;
    if (IsPlainInt(num))
        Numbers::Append(out, num);
    else
        AppendStrNumbLength3(out, static_cast<float>(num), maxFracCount);
    return out;
}

void StrNumbExtension::StrNumbLength3To(std::string& out, float num, int maxFracCount) {
    out.clear();
    AppendStrNumbLength3(out, num, maxFracCount);
}

float StrNumbExtension::Abs(float num) { return std::fabs(num); }

bool StrNumbExtension::IsNegative(float num) { return num < 0.0f; }

bool StrNumbExtension::IsLessThan1000(float num) { return num > -1000.0f && num < 1000.0f; }

int StrNumbExtension::GetNumberLength(float num) {
    num = Sanitize(num);  // an infinity would never shrink below 100
    int e = 0;
    // Two digits go per division: 1234 becomes 12.34 with e = 2, and the check after the loop adds
    // the last one for 3.
    while (num >= 100.0f) {
        num /= 100.0f;
        e += 2;
    }
    if (num >= 10.0f) ++e;
    return e;
}

int StrNumbExtension::GetRank(float num) { return GetNumberLength(num) / 3; }

// Each set bit of y multiplies in the matching square: for y = 12 the result is x^4 times x^8. The
// squaring after the last bit may overflow to infinity, but it is never used.
float StrNumbExtension::Pow(float x, int y) {
    float result = 1.0f;
    while (y > 0) {
        if (y & 1) result *= x;
        x *= x;
        y >>= 1;
    }
    return result;
}

// The view points into static storage and is not null-terminated, so it must be used with its
// length. The largest finite float has rank 12, which gives index 2 and "ac".
std::string_view StrNumbExtension::GetCharRank(int rank) {
    if (rank < 0 || rank > MaxRank) throw std::out_of_range("Number out of range");
    if (rank == 0) return {};
    if (rank <= static_cast<int>(SINGLE_LETTERS.size())) return SINGLE_LETTERS.substr(static_cast<std::size_t>(rank - 1), 1);
    const auto index = static_cast<std::size_t>(rank - 10);
    return {TWO_LETTERS.data() + 2 * index, 2};
}

// Cuts digits from the right until num fits, and with zeroShrink goes on past zeros: 500 with
// length 2 gives 50, or 5 with zeroShrink. In the loop d is the number of digits left after the
// division.
int StrNumbExtension::SetReminderLength(int num, int targLength, bool zeroShrink) {
    if (num == 0 || targLength == 0) return 0;
    int d = DigitCount(num) - 1;
    if (targLength >= d + 1 && !(zeroShrink && num % 10 == 0)) return num;
    while (true) {
        num /= 10;
        if (num == 0) return 0;  // only for a targLength below 0
        if (targLength >= d && (!zeroShrink || num % 10 != 0)) return num;
        --d;
    }
}

}  // namespace tapcast::shell
