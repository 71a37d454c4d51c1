// The percent number: a fraction as a whole percent with its blank before the sign, and its
// count from one value to another: one quick step over all but the last 0.1, then ten slowing
// steps of 0.01 whose waits grow, then the exact target.

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/UiNumbTestSupport.h"
#include "ui/numbers/UiNumbPercents.h"

namespace tapcast::ui::test {
namespace {

struct Step {
    double time;
    float value;
};

class UiNumbPercentsTest : public ::testing::Test {
protected:
    // Every change of the shown value until the count ends, with the time it came.
    std::vector<Step> PlayTo(float targ) {
        numb.PlayChange(targ);
        std::vector<Step> steps;
        float last = numb.Curr();
        for (int frame = 0; frame < 5000 && numb.IsPlaying(); ++frame) {
            world.host.StepFrames(1);
            if (numb.Curr() != last) steps.push_back({world.host.Time(), last = numb.Curr()});
        }
        EXPECT_FALSE(numb.IsPlaying()) << "the count never ended";
        return steps;
    }

    testing::NumbWorld world;
    UiNumbPercents& numb = world.number.AddComponent<UiNumbPercents>();
};

TEST_F(UiNumbPercentsTest, TheTextIsTheWholePercentWithABlankBeforeTheSign) {
    const std::pair<float, const char*> cases[] = {{0.3f, "30 %"}, {0, "0 %"}, {1, "100 %"}, {-0.05f, "-5 %"}, {0.256f, "26 %"}};
    for (const auto& [value, text] : cases) {
        numb.SetWithoutAnim(value);
        EXPECT_EQ(world.label.Text(), text) << value;
        EXPECT_FALSE(numb.IsPlaying());
    }
}

TEST_F(UiNumbPercentsTest, ALargeChangeTakesOneQuickStepThenTenSlowingOnesToTheTarget) {
    numb.SetWithoutAnim(0.5f);
    const std::vector<Step> steps = PlayTo(0.2f);
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_NEAR(steps[0].value, 0.3f, 1e-5f) << "the quick step covers all but the last 0.1";
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_NEAR(steps[i - 1].value - steps[i].value, 0.01f, 1e-5f) << i;
    // The waits between the slowing steps grow: 0, 0.01, 0.02 ... s (one frame at least).
    for (std::size_t i = 3; i < steps.size(); ++i)
        EXPECT_GT(steps[i].time - steps[i - 1].time, steps[i - 1].time - steps[i - 2].time - 1e-9) << i;
    EXPECT_GE(steps.back().time - steps[steps.size() - 2].time, 0.08);
    EXPECT_EQ(numb.Curr(), 0.2f);
    EXPECT_EQ(world.label.Text(), "20 %");
}

TEST_F(UiNumbPercentsTest, ASmallChangeTakesOnlySlowingStepsAndEndsExactlyOnTheTarget) {
    numb.SetWithoutAnim(0.1f);
    const std::vector<Step> steps = PlayTo(0.163f);
    ASSERT_GE(steps.size(), 6u);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        EXPECT_NEAR(steps[i].value - (i == 0 ? 0.1f : steps[i - 1].value), 0.01f, 1e-5f) << "step " << i << " is no slowing step";
    EXPECT_EQ(numb.Curr(), 0.163f);
    EXPECT_EQ(world.label.Text(), "16 %");
}

}  // namespace
}  // namespace tapcast::ui::test
