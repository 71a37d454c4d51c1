// Every curve against values worked out by hand from its formula at the quarter points.

#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace tapcast::platform {
namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    double at[5];  // t = 0, 0.25, 0.5, 0.75, 1
};

// s = 1.70158 for the back curves; the bounce pieces are 7.5625 t^2 (+ 0.75, 0.9375, 0.984375)
// around 1.5, 2.25 and 2.625 over 2.75.
const EaseCase kCases[] = {
    {"Linear", Ease::Linear, {0, 0.25, 0.5, 0.75, 1}},
    {"InQuad", Ease::InQuad, {0, 0.0625, 0.25, 0.5625, 1}},
    {"OutQuad", Ease::OutQuad, {0, 0.4375, 0.75, 0.9375, 1}},
    {"InOutQuad", Ease::InOutQuad, {0, 0.125, 0.5, 0.875, 1}},
    {"InBack", Ease::InBack, {0, -0.0641365625, -0.0876975, 0.1825903125, 1}},
    {"OutBack", Ease::OutBack, {0, 0.8174096875, 1.0876975, 1.0641365625, 1}},
    {"InBounce", Ease::InBounce, {0, 0.02734375, 0.234375, 0.52734375, 1}},
    {"OutBounce", Ease::OutBounce, {0, 0.47265625, 0.765625, 0.97265625, 1}},
    {"InExpo", Ease::InExpo, {0, 0.0055242717, 0.03125, 0.1767766953, 1}},
    {"OutExpo", Ease::OutExpo, {0, 0.8232233047, 0.96875, 0.9944757283, 1}},
    {"InOutSine", Ease::InOutSine, {0, 0.1464466094, 0.5, 0.8535533906, 1}},
};

TEST(Ease, CurvesMatchTheirFormulasAtTheQuarterPoints) {
    for (const EaseCase& c : kCases) {
        for (int i = 0; i < 5; ++i) {
            const double t = i * 0.25;
            EXPECT_NEAR(EaseValue(c.ease, t), c.at[i], 1e-9) << c.name << " at t = " << t;
        }
    }
}

TEST(Ease, DefaultIsOutQuadAndBackUsesTheStandardOvershoot) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    EXPECT_DOUBLE_EQ(kDefaultOvershoot, 1.70158);
    // With no overshoot the back curves are plain cubics.
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5, 0), 0.125, 1e-12);
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5, 0), 0.875, 1e-12);
}

TEST(Ease, ProgressOutsideTheUnitRangeIsClamped) {
    for (const EaseCase& c : kCases) {
        EXPECT_DOUBLE_EQ(EaseValue(c.ease, -0.5), 0) << c.name;
        EXPECT_DOUBLE_EQ(EaseValue(c.ease, 1.5), 1) << c.name;
    }
}

}  // namespace
}  // namespace tapcast::platform
