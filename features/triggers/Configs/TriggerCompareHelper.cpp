/*
 * Evaluates a comparison of progress with target and gives its symbol for log text. Neither switch
 * has a default case, so a value outside the enum drops past it to the shared throw.
 */
#include "features/triggers/Configs/TriggerCompareHelper.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>


namespace tapcast::features {

namespace {

[[noreturn]] void OutOfRange(ECompareType type) {
    throw std::out_of_range("type: " + std::to_string(static_cast<std::int32_t>(type)) +
                            " is not an ECompareType");
}

}  // namespace

// Less and Greater ignore the tolerance, so 0.99995 against 1 is Less and also GreaterOrEqual.
// With NaN on either side the result is false for each of the six types, NotEqual included.
bool TriggerCompareHelper::IsTrue(ECompareType type, double a, double b) {
    const bool near = std::abs(a - b) < kTolerance;
    switch (type) {
        case ECompareType::Equal: return near;
        case ECompareType::NotEqual: return std::abs(a - b) > kTolerance;
        case ECompareType::Less: return a < b;
        case ECompareType::LessOrEqual: return a < b || near;
        case ECompareType::Greater: return a > b;
        case ECompareType::GreaterOrEqual: return a > b || near;
    }
    OutOfRange(type);
}

std::string_view TriggersEnumsExtensions::ToShortStr(ECompareType type) {
    switch (type) {
        case ECompareType::Equal: return "==";
        case ECompareType::NotEqual: return "!=";
        case ECompareType::Less: return "<";
        case ECompareType::LessOrEqual: return "<=";
        case ECompareType::Greater: return ">";
        case ECompareType::GreaterOrEqual: return ">=";
    }
    OutOfRange(type);
}

}  // namespace tapcast::features
