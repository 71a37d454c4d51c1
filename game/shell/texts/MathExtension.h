#pragma once
// Small whole-number helpers: percents, steps and thresholds (the analytics report progress
// and time at the next step above the current value), digit counts.

#include <cstdint>

namespace tapcast::shell {

class MathExtension {
public:
    // x to the nearest whole number, ties to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static double RoundHalfEven(double x);
    // The whole number nearest to x (ties to even) as an int; NaN gives 0, values beyond the
    // int range give its end.
    static std::int32_t RoundToIntHalfEven(double x);
    // x with its fraction cut off, as an int saturated like RoundToIntHalfEven.
    static std::int32_t TruncateToInt(double x);

    // val x 100 to the nearest whole number, ties to even (0.125 gives 12).
    static std::int32_t IntPercents(float val);

    // A step of 0 throws std::invalid_argument: there is no multiple of it to go to.
    static std::int32_t FloorToStep(std::int32_t val, std::int32_t step);
    static float FloorToStep(float val, float step);
    // The next multiple of step strictly above val: one step up also when val already is a
    // multiple, so a threshold found from the current one always lies above it.
    static std::int32_t CeilToStep(std::int32_t val, std::int32_t step);
    static float CeilToStep(float val, float step);

    // Whole minutes, fraction cut off.
    static std::int32_t FloorToMinutes(std::int32_t secs);
    static std::int32_t FloorToMinutes(float secs);

    // 1 plus the count of powers of ten from 10 on that lie strictly below numb (5 and 10
    // give 1, 11 and 100 give 2).
    static std::int32_t DigitsCount(std::int64_t numb);
    // 10 to the power digits; 1 for digits <= 0. More than 18 digits do not fit and throw
    // std::out_of_range.
    static std::int64_t ToPow10(std::int32_t digits);
};

}  // namespace tapcast::shell
