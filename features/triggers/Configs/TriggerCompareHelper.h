#pragma once
// How a trigger's progress a is compared with its target b, and the comparison's short text.
// Equality allows the single-precision 0.0001 widened to double, so 0.99991 reaches 1 and
// 0.9999 does not.

#include <string_view>

#include "features/triggers/Configs/ECompareType.h"

namespace tapcast::features {

struct TriggerCompareHelper {
    static constexpr double kTolerance = static_cast<double>(0.0001f);

    // Throws std::out_of_range for a type outside ECompareType.
    static bool IsTrue(ECompareType type, double a, double b);
};

struct TriggersEnumsExtensions {
    // "==", "!=", "<", "<=", ">", ">="; throws std::out_of_range (naming "type") otherwise.
    static std::string_view ToShortStr(ECompareType type);
};

}  // namespace tapcast::features
