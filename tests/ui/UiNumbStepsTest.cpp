/*
 * Runs number labels on simulated 1 ms frames and compares what they show with plans worked out by
 * hand. The counting tests set a start value, call PlayChange and step the frame host, reading
 * back the current value after each frame; the gaps between changes are then held against the
 * planned waits. Two counters are tested through their common base: one with steps of equal size
 * and wait, one with twenty fast steps followed by ten slowing ones. The later tests call the
 * static text and step-size functions directly with tables of values, including infinity and NaN.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/texts/StrNumbExtension.h"
#include "tests/ui/UiNumbTestSupport.h"
#include "ui/numbers/UiNumbBase.h"
#include "ui/numbers/UiNumbFastToFast.h"
#include "ui/numbers/UiNumbFastToSlow.h"

namespace tapcast::ui {
namespace {

using testing::kFrame;
using testing::NumbWorld;

// One shown step: the value reached and the frame time it was reached at.
struct Shown {
    float value;
    // In a played run this is the frame time of the step; in the planned lists of StepCase the
    // same field holds the wait after the step, in seconds.
    double time;
};

// steps and texts run in parallel: texts[i] is what the label read on the frame that gave
// steps[i]. endTime keeps its -1 if the count was not playing at the start or did not stop within
// the frame limit.
struct Played {
    std::vector<Shown> steps;  // every frame that changed Curr
    std::vector<std::string> texts;
    double endTime = -1;       // the frame that set the exact target and stopped
};

// The value is sampled once a frame, so two steps on one frame would be seen as one. The start
// value is not recorded, since last begins with it. The limit of 10000 frames is 10 s of simulated
// time and keeps a count that never stops from hanging the test.
Played PlayToEnd(NumbWorld& w, UiNumbBase& numb) {
    Played p;
    float last = numb.Curr();
    for (int frame = 0; frame < 10000 && numb.IsPlaying(); ++frame) {
        w.host.Step();
        if (numb.Curr() != last) {
            p.steps.push_back({numb.Curr(), w.host.Time()});
            p.texts.push_back(w.label.Text());
            last = numb.Curr();
        }
        // When the stop itself changes the value, as for a target of 4.5 after steps of 1, that
        // change has already been added above, so the last step and endTime carry the same time.
        if (!numb.IsPlaying()) p.endTime = w.host.Time();
    }
    return p;
}

// Where the next step is due `gap` after a step, it comes on the first frame at or after it:
// never before, and within one frame (a gap of 0 is the next frame).
void ExpectGap(double from, double to, double gap) {
    // For a gap of 0.02 the next step must come 20 to 21 ms later. For a gap of 0 both bounds meet
    // at exactly 1 ms. The 1e-9 takes up rounding in the summed frame times.
    EXPECT_GE(to - from, std::max(gap, kFrame) - 1e-9);
    EXPECT_LE(to - from, gap + kFrame + 1e-9);
}

enum class Kind { FastToFast, FastToSlow };

// One planned count: the start, the target and the changes expected between them. The start value
// itself is not among the steps.
struct StepCase {
    const char* name;
    Kind kind;
    float from;
    float to;
    // The expected step values with the gap after each (the last one's gap leads to the stop).
    std::vector<Shown> steps;
    bool finalStepShows;  // the stop sets a value the steps did not reach
};

// Multiplies by k instead of adding up, so rounding does not build along the list. With start 0,
// size 14.5 and count 20 it gives 14.5, 29 and so on to 290; a negative size counts down.
std::vector<Shown> EqualSteps(float start, float size, int count, double gap) {
    std::vector<Shown> out;
    for (int k = 1; k <= count; ++k) out.push_back({start + size * static_cast<float>(k), gap});
    return out;
}

// With count 10 the first gap is (10 - 10 + 0) * 0.02 = 0 and the last 0.18. With count 4 the gaps
// are 0.12, 0.14, 0.16 and 0.18. A count above 10 would make the first gap negative.
std::vector<Shown> SlowTail(float start, float size, int count) {
    std::vector<Shown> out;
    // The gaps after the slow steps grow 0, 0.02 ... 0.18 s; a short tail plays their end.
    for (int k = 1; k <= count; ++k)
        out.push_back({start + size * static_cast<float>(k), (10 - count + k - 1) * 0.02});
    return out;
}

// Takes the first list by value because it is extended and returned. The gap of its last entry
// becomes the wait before the first entry of the second list: 0.01 s between 290 and 291 in the
// first case.
std::vector<Shown> Concat(std::vector<Shown> a, const std::vector<Shown>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The fast-to-slow plan keeps ten units for the slow tail and splits the rest by twenty: (300 -
// 10) / 20 = 14.5. A change of 4 leaves nothing for fast steps. Fast-to-fast splits the change by
// thirty, 90 / 30 = 3, but keeps to steps of 1 at least, so 10 takes ten steps and not thirty.
TEST(UiNumbSteps, CountsToTheTargetInThePlannedStepsAndGaps) {
    const std::vector<StepCase> cases = {
        {"fast-to-slow 0 to 300: 20 fast steps of 14.5 to 290, then 10 slow steps of 1", Kind::FastToSlow, 0, 300,
         Concat(EqualSteps(0, 14.5f, 20, 0.01), SlowTail(290, 1, 10)), false},
        {"fast-to-slow 300 to 0 mirrors it", Kind::FastToSlow, 300, 0,
         Concat(EqualSteps(300, -14.5f, 20, 0.01), SlowTail(10, -1, 10)), false},
        {"fast-to-slow 0 to 4: only the end of the slow tail", Kind::FastToSlow, 0, 4, SlowTail(0, 1, 4), false},
        {"fast-to-slow 0 to 4.5: four slow steps, then the exact target", Kind::FastToSlow, 0, 4.5f, SlowTail(0, 1, 4),
         true},
        {"fast-to-fast 0 to 90: 30 steps of 3", Kind::FastToFast, 0, 90, EqualSteps(0, 3, 30, 0.02), false},
        {"fast-to-fast 90 to 0 mirrors it", Kind::FastToFast, 90, 0, EqualSteps(90, -3, 30, 0.02), false},
        {"fast-to-fast 0 to 10: never below the minimum step", Kind::FastToFast, 0, 10, EqualSteps(0, 1, 10, 0.02), false},
        {"fast-to-fast 0 to 10.5: ten steps of 1, then the exact target", Kind::FastToFast, 0, 10.5f,
         EqualSteps(0, 1, 10, 0.02), true},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        NumbWorld w;
        // The two branches give pointers to different classes, so one is cast to the base to give
        // the conditional a common type.
        UiNumbBase* numb = c.kind == Kind::FastToFast ? static_cast<UiNumbBase*>(&w.number.AddComponent<UiNumbFastToFast>())
                                                      : &w.number.AddComponent<UiNumbFastToSlow>();
        numb->SetWithoutAnim(c.from);
        w.host.StepFrames(3);
        numb->PlayChange(c.to);
        const Played p = PlayToEnd(w, *numb);

        // Sets aside the change made by the stop: 0 to 4.5 shows 1, 2, 3, 4 and 4.5, of which four
        // are planned steps. The size must match before the loop below indexes both lists.
        const std::size_t shownSteps = p.steps.size() - (c.finalStepShows ? 1 : 0);
        ASSERT_EQ(shownSteps, c.steps.size());
        for (std::size_t k = 0; k < c.steps.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_FLOAT_EQ(p.steps[k].value, c.steps[k].value);
            // The wait after the last recorded step ends with the stop, which need not change the
            // value, so its time comes from endTime.
            const double next = k + 1 < p.steps.size() ? p.steps[k + 1].time : p.endTime;
            ExpectGap(p.steps[k].time, next, c.steps[k].time);
        }
        EXPECT_FALSE(numb->IsPlaying());
        // Compared exactly, unlike the steps: the target is assigned at the end, not reached by
        // adding, so no rounding may be left over.
        EXPECT_EQ(numb->Curr(), c.to);
        EXPECT_EQ(w.label.Text(), UiNumbBase::NumbText(c.to, false, 0, false));
    }
}

// At 10.0K the last shown digit is worth 100, so the ten slow steps cover 1000 and the twenty fast
// ones (40000 - 1000) / 20 = 1950 each. The first stop, 11950, reads 11.9K because this text cuts
// digits off instead of rounding.
TEST(UiNumbSteps, BigNumbersStepByOneUnitOfTheLastShownDigit) {
    NumbWorld w;
    auto& numb = w.number.AddComponent<UiNumbFastToSlow>();
    numb.SetUseStrNumb(true);
    numb.SetFracCount(1);
    numb.SetWithoutAnim(10000);
    EXPECT_EQ(w.label.Text(), "10.0K");
    numb.PlayChange(50000);
    EXPECT_FLOAT_EQ(numb.StepMinDelta(), 100);
    EXPECT_FLOAT_EQ(numb.StepDelta(), 1950);
    const Played p = PlayToEnd(w, numb);
    ASSERT_EQ(p.texts.size(), 30U);
    EXPECT_EQ(p.texts.front(), "11.9K");
    // Index 19 is the last fast step, 10000 + 20 * 1950 = 49000; index 20 is the first slow one,
    // 100 further.
    EXPECT_EQ(p.texts[19], "49.0K");
    EXPECT_EQ(p.texts[20], "49.1K");
    EXPECT_EQ(p.texts.back(), "50.0K");
    EXPECT_EQ(numb.Curr(), 50000);
}

// A change of 0.005 starts no count, so an idle number can have a target that differs from its
// shown value. Code that needs the newest value must read Targ, not Curr.
TEST(UiNumbSteps, ChangesWithinAHundredthOnlyMoveTheTarget) {
    NumbWorld w;
    auto& numb = w.number.AddComponent<UiNumbFastToSlow>();
    numb.SetWithoutAnim(5);
    numb.PlayChange(5.005f);
    EXPECT_FALSE(numb.IsPlaying());
    EXPECT_FLOAT_EQ(numb.Targ(), 5.005f);
    EXPECT_EQ(numb.Curr(), 5);
    EXPECT_EQ(w.label.Text(), "5");
}

// Five steps of 3 bring the first count to 15. The new plan then spreads 45 - 15 = 30 over thirty
// steps of 1, so the next value shown is 16, with no jump back to 0 or ahead to 90.
TEST(UiNumbSteps, ANewTargetWhilePlayingReplansFromTheShownValue) {
    NumbWorld w;
    auto& numb = w.number.AddComponent<UiNumbFastToFast>();
    numb.SetWithoutAnim(0);
    numb.PlayChange(90);
    while (numb.Curr() < 15) w.host.Step();
    EXPECT_FLOAT_EQ(numb.Curr(), 15);
    numb.PlayChange(45);
    EXPECT_FLOAT_EQ(numb.StepDelta(), 1);
    EXPECT_EQ(numb.StepsLeft(), 30);
    const Played p = PlayToEnd(w, numb);
    ASSERT_EQ(p.steps.size(), 30U);
    EXPECT_FLOAT_EQ(p.steps.front().value, 16);
    EXPECT_EQ(numb.Curr(), 45);
}

// No step size can be worked out for NaN or infinity, so the plan must hold zero steps; otherwise
// the count could go on without reaching its target.
TEST(UiNumbSteps, AValueThatIsNoNumberEndsAtOnceWithoutSteps) {
    NumbWorld w;
    for (float target : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        auto& numb = w.number.AddComponent<UiNumbFastToSlow>();
        numb.SetUseStrNumb(true);
        numb.SetWithoutAnim(0);
        numb.PlayChange(target);
        EXPECT_EQ(numb.StepsLeft(), 0);
        w.host.StepFrames(2);
        EXPECT_FALSE(numb.IsPlaying());
        // Both passes use the same object, so the component goes before the next pass adds its
        // own.
        w.number.DestroyComponent(numb);
    }
}

// The original is copied in the middle of a count. The display settings carry over, while the
// running count and the shown value do not.
TEST(UiNumbSteps, ACopyIsIdleWithTheSettingsAndItsOwnLabel) {
    NumbWorld w;
    auto& numb = w.number.AddComponent<UiNumbFastToSlow>();
    numb.SetUseStrNumb(true);
    numb.SetFracCount(2);
    numb.SetUseFracInSmallNumbs(true);
    numb.SetWithoutAnim(0);
    numb.PlayChange(300);
    w.host.Step();

    auto& copyObject = w.scene.Instantiate(w.number, &w.canvas);
    auto& copy = *copyObject.GetComponent<UiNumbFastToSlow>();
    EXPECT_FALSE(copy.IsPlaying());
    // A copy reads -1 until a value is set on it, although the original counts from 0 to 300.
    EXPECT_EQ(copy.Curr(), -1);
    EXPECT_TRUE(copy.UseStrNumb());
    EXPECT_EQ(copy.FracCount(), 2);
    EXPECT_TRUE(copy.UseFracInSmallNumbs());
    copy.SetWithoutAnim(1.5f);
    EXPECT_EQ(copyObject.GetComponent<platform::scene::Label>()->Text(), "1.50");
    EXPECT_NE(w.label.Text(), "1.50");
}

// Adding the component without a label is accepted; the error comes with the first value to be
// shown. A label may therefore be added after the number, as long as it is there before that.
TEST(UiNumbSteps, ALabelIsNeededOnTheObject) {
    NumbWorld w;
    auto& bare = w.scene.CreateUiObject("bare", &w.canvas);
    auto& numb = bare.AddComponent<UiNumbFastToFast>();
    EXPECT_THROW(numb.SetWithoutAnim(1), std::logic_error);
}

struct TextCase {
    float value;
    bool useStrNumb;
    int fracCount;
    bool fracInSmallNumbs;
    const char* text;
};

// The rounding depends on the mode. Plain text rounds and ignores the fraction count, so 2.5 with
// one digit is 3. Idle-number text cuts: 1299 is 1.2K, and 999.9 stays 999 instead of turning into
// 1.0K. With fractions below 1000 it rounds again, so 12.96 becomes 13.0.
TEST(UiNumbText, ShowsTheValueByTheLabelsSettings) {
    const std::vector<TextCase> cases = {
        // Plain: to the nearest whole number, halves away from zero.
        {99.6f, false, 0, false, "100"},
        {2.5f, false, 1, false, "3"},
        {-2.5f, false, 0, false, "-3"},
        {-0.4f, false, 0, false, "0"},
        {1234.4f, false, 1, false, "1234"},
        // Idle-number text, below 1000 the whole part (toward zero).
        {999.9f, true, 1, false, "999"},
        {-5.7f, true, 1, false, "-5"},
        {-999.5f, true, 1, false, "-999"},
        {-1500, true, 1, false, "-1.5K"},
        {-1000.7f, true, 1, false, "-1.0K"},
        {1000, true, 1, false, "1.0K"},
        {1299, true, 1, false, "1.2K"},
        {2000500, true, 2, false, "2.00M"},
        {10500, true, 0, false, "10K"},
        // Fractions below 1000 too, trailing zeros kept.
        {5, true, 1, true, "5.0"},
        {12.96f, true, 1, true, "13.0"},
        {0.5f, true, 2, true, "0.50"},
        {7.6f, true, 0, true, "8"},
        {1050, true, 1, true, "1.0K"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + c.text);
        EXPECT_EQ(UiNumbBase::NumbText(c.value, c.useStrNumb, c.fracCount, c.fracInSmallNumbs), c.text);
    }
    // A large negative whole part does not fit an int: it is shown as the idle-number text.
    EXPECT_EQ(UiNumbBase::NumbText(-1e30f, true, 1, false), shell::StrNumbExtension::StrNumb(-1e30f, 1, false));
}

struct MinStepCase {
    float numb;
    int fracCount;
    bool fracInSmallNumbs;
    float step;
};

TEST(UiNumbMinStep, OneUnitOfTheLastShownDigit) {
    constexpr float kMax = std::numeric_limits<float>::max();
    const std::vector<MinStepCase> cases = {
        {999, 1, false, 1},
        {999, 1, true, 0.01f},
        {-5000, 1, false, 1},
        {-5000, 1, true, 0.01f},
        {1000, 1, false, 1},  // 3 digits: 1.0K steps by ones
        {1001, 0, false, 1000},
        {1001, 1, false, 100},
        {5000, 1, true, 100},
        {123456, 2, false, 10},
        {1234567, 1, false, 1e5f},
        {kMax, 1, false, 1e35f},
        {std::numeric_limits<float>::infinity(), 1, false, 1e35f},
        {std::numeric_limits<float>::quiet_NaN(), 1, false, 1},
        {5000, 5, false, 1},
        {5000, -1, false, 1e4f},
    };
    for (const MinStepCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.numb) + " frac " + std::to_string(c.fracCount));
        EXPECT_FLOAT_EQ(UiNumbBase::GetMinStepForNumb(c.numb, c.fracCount, c.fracInSmallNumbs), c.step);
    }
}

// The steps are kept per digit count and fraction count: an earlier call with another
// fraction count must not decide a later one.
TEST(UiNumbMinStep, TheCacheKeepsEachFractionCountApart) {
    // The order of the rows is the test: one number is asked for with changing fraction counts,
    // and the first call is repeated last to show that the others did not overwrite its entry.
    const std::vector<MinStepCase> calls = {
        {5e6f, 2, false, 1e4f}, {5e6f, 0, false, 1e6f}, {5e6f, 1, false, 1e5f}, {5e6f, 2, false, 1e4f},
        {5e9f, 0, false, 1e9f}, {5e9f, 2, false, 1e7f}, {5e9f, 1, false, 1e8f}, {5e9f, 0, false, 1e9f},
    };
    for (const MinStepCase& c : calls) {
        SCOPED_TRACE(std::to_string(c.numb) + " frac " + std::to_string(c.fracCount));
        EXPECT_FLOAT_EQ(UiNumbBase::GetMinStepForNumb(c.numb, c.fracCount, c.fracInSmallNumbs), c.step);
    }
    // Two labels of one digit count and different fraction counts plan their own steps.
    NumbWorld w;
    auto& oneDigit = w.number.AddComponent<UiNumbFastToSlow>();
    oneDigit.SetUseStrNumb(true);
    oneDigit.SetFracCount(1);
    auto& other = w.scene.CreateUiObject("other", &w.canvas);
    // The second object needs a label of its own before a value can be set on its number.
    other.AddComponent<platform::scene::Label>();
    auto& noDigit = other.AddComponent<UiNumbFastToSlow>();
    noDigit.SetUseStrNumb(true);
    noDigit.SetFracCount(0);
    oneDigit.SetWithoutAnim(20000);
    noDigit.SetWithoutAnim(20000);
    oneDigit.PlayChange(30000);
    noDigit.PlayChange(30000);
    // 20.0K moves by 0.1K and 20K by 1K, although both numbers have five digits.
    EXPECT_FLOAT_EQ(oneDigit.StepMinDelta(), 100);
    EXPECT_FLOAT_EQ(noDigit.StepMinDelta(), 1000);
}

}  // namespace
}  // namespace tapcast::ui
