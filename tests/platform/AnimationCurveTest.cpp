/*
 * Samples animation curves at single times and compares the results with hand-computed values of
 * cubic Hermite interpolation. One table drives the checks: a curve is built from a case's keys,
 * evaluated once, and the case's description is printed if the value is off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/AnimationCurve.h"

namespace tapcast::platform::scene {
namespace {

struct CurveCase {
    const char* what;
    std::vector<Keyframe> keys;
    float time;
    float expected;
};

TEST(AnimationCurveTest, EvaluatesBetweenAndOutsideItsKeys) {
    const std::vector<Keyframe> line = {{0, 0}, {1, 2}};
    // The third and fourth values of a key are its incoming and outgoing slopes. With both slopes
    // 0 over a rise of 1, the value at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    const std::vector<Keyframe> flatEnds = {{0, 0, std::nullopt, 0.0f}, {1, 1, 0.0f, std::nullopt}};
    // At 0.25 the slope weights are 0.140625 and -0.046875, so two slopes of 4 give 0.09375 * 4 =
    // 0.375.
    const std::vector<Keyframe> steep = {{0, 0, std::nullopt, 4.0f}, {1, 0, 4.0f, std::nullopt}};
    const std::vector<CurveCase> cases = {
        {"no key is 0", {}, 0.5f, 0},
        {"one key is a constant", {{0.3f, 7}}, -5, 7},
        {"one key is a constant after it too", {{0.3f, 7}}, 9, 7},
        {"held before the first key", line, -1, 0},
        {"held after the last key", line, 3, 2},
        {"at a key its value", line, 1, 2},
        {"no tangents: the straight segment", line, 0.25f, 0.5f},
        {"flat tangents ease in and out: midpoint", flatEnds, 0.5f, 0.5f},
        {"flat tangents ease in and out: a quarter", flatEnds, 0.25f, 0.15625f},
        // h10 * 4 + h11 * 4 at 0.5: 0.125 * 4 - 0.125 * 4
        {"equal tangents over a flat segment cancel at the middle", steep, 0.5f, 0.0f},
        {"equal tangents over a flat segment: a quarter", steep, 0.25f, 0.375f},
        {"two keys at one time: a step, the later on its right", {{0, 1}, {0.5f, 1}, {0.5f, 0}, {1, 0}}, 0.5f, 0},
        {"two keys at one time: the earlier on its left", {{0, 1}, {0.5f, 1}, {0.5f, 0}, {1, 0}}, 0.49f, 1},
        {"keys given out of order are sorted", {{1, 2}, {0, 0}}, 0.5f, 1},
    };
    for (const CurveCase& c : cases)
        EXPECT_FLOAT_EQ(AnimationCurve(c.keys).Evaluate(c.time), c.expected) << c.what;
}

}  // namespace
}  // namespace tapcast::platform::scene
