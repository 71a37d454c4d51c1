// The scroll engine on a hand-driven frame clock: the rubber band, the glide after release,
// the overshoot and spring back at the ends, programmatic scrolls, and frames of no time.

#include "ui/scroll/ScrollEngine.h"

#include <cmath>

#include <gtest/gtest.h>

#include "ui/scroll/EaseHelper.h"

namespace tapcast::ui {
namespace {

using EState = ScrollEngine::EState;

class ManualFrameTime final : public IFrameTime {
public:
    double Now() const override { return now; }
    double LastFrameDuration() const override { return delta; }
    void Advance(double seconds) {
        delta = seconds;
        now += seconds;
    }

    double now = 100;
    double delta = 1.0 / 60.0;
};

// An engine over 0 .. 1000 and the content position it drives, fed back every frame as a
// view does.
class ScrollEngineTest : public ::testing::Test {
protected:
    explicit ScrollEngineTest(float maxPos = 1000) : engine(ScrollEngine::Config{}, 0, maxPos, time) {}

    float Frame(bool touching, float touchPos = 0) {
        time.Advance(1.0 / 60.0);
        content = engine.UpdateAndGetContentPos(touching, touchPos, content);
        return content;
    }
    // Frames without a touch until the engine rests (or `seconds` of frames ran).
    void RunFor(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) Frame(false);
    }
    // A drag from `from` whose last frame moved `lastStep`, released on the next frame.
    void FlickFrom(float from, float lastStep) {
        content = from;
        engine.StartDrag(0, content);
        Frame(true, 0);
        Frame(true, lastStep);
        Frame(false);
    }

    ManualFrameTime time;
    ScrollEngine engine;
    float content = 0;
};

TEST(ScrollEase, CurvesAndTheGlideDistance) {
    EXPECT_FLOAT_EQ(EaseHelper::OutExpo(0.5f, 0, 1), 0.96875f);
    EXPECT_FLOAT_EQ(EaseHelper::OutExpo(1, 10, 20), 10 + 10 * (1 - std::exp2(-10.0f)));
    EXPECT_FLOAT_EQ(EaseHelper::OutExpo(0, 10, 20), 10);
    EXPECT_FLOAT_EQ(EaseHelper::InOutSin(0, 10, 20), 10);
    EXPECT_FLOAT_EQ(EaseHelper::InOutSin(0.5f, 10, 20), 15);
    EXPECT_FLOAT_EQ(EaseHelper::InOutSin(1, 10, 20), 20);

    // A first frame of 10 units in 1/60 s belongs to a glide of about 91.7 units over 1 s.
    EXPECT_NEAR(EaseHelper::GetOutExpoDistance(1, 1.0f / 60, 10), 91.66f, 0.01f);
    EXPECT_NEAR(EaseHelper::GetOutExpoDistance(1, 1.0f / 60, -10), -91.66f, 0.01f);
    // A frame of no time (time scale 0) or a backwards one gives no glide, never inf or NaN.
    EXPECT_EQ(EaseHelper::GetOutExpoDistance(1, 0, 10), 0);
    EXPECT_EQ(EaseHelper::GetOutExpoDistance(1, -0.1f, 10), 0);
    EXPECT_EQ(EaseHelper::GetOutExpoDistance(0, 0, 10), 0);
    // A glide of no length is over in its first frame; a very short frame stays finite.
    EXPECT_EQ(EaseHelper::GetOutExpoDistance(0, 1.0f / 60, 10), 10);
    EXPECT_TRUE(std::isfinite(EaseHelper::GetOutExpoDistance(1, 1e-12f, 10)));
}

TEST_F(ScrollEngineTest, DraggingBeyondAnEndShowsAnEverSlowerOvershoot) {
    struct Case {
        float startPos;
        float touchShift;
        float shown;
    };
    const Case cases[] = {
        {0, -200, -100},         {0, -400, -133.333f},   {0, -1000, -166.667f},
        {1000, 200, 1100},       {1000, 400, 1133.333f}, {1000, 1000, 1166.667f},
        {500, 300, 800},         {500, -500, 0},         {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startPos << " moved " << c.touchShift);
        content = c.startPos;
        engine.StartDrag(50, content);
        EXPECT_EQ(engine.State(), EState::Drag);
        EXPECT_NEAR(Frame(true, 50 + c.touchShift), c.shown, 0.001f);
    }
}

TEST(ScrollEngine, DragSensitivityAndInversionScaleAndTurnTheFingersMove) {
    ManualFrameTime time;
    ScrollEngine::Config config;
    config.DragSensitivity = 2;
    config.IsInversed = true;
    ScrollEngine engine(config, 0, 1000, time);
    engine.StartDrag(100, 500);
    EXPECT_FLOAT_EQ(engine.UpdateAndGetContentPos(true, 130, 500), 440);
    EXPECT_FLOAT_EQ(engine.UpdateAndGetContentPos(true, 70, 440), 560);
}

TEST_F(ScrollEngineTest, ReleaseWithinTheRangeGlidesOnAsFarAsTheFingersLastFrameSuggests) {
    FlickFrom(100, 10);
    ASSERT_EQ(engine.State(), EState::InertAfterDrag);
    EXPECT_FLOAT_EQ(content, 110);  // the release frame leaves the content where it is
    EXPECT_NEAR(engine.CurrentInertia().EndPos - engine.CurrentInertia().StartPos, 91.66f, 0.01f);
    EXPECT_FLOAT_EQ(engine.CurrentInertia().Duration, 1);

    // The first glide frame moves about as far as the finger's last one.
    const float before = content;
    Frame(false);
    EXPECT_NEAR(content - before, 10, 0.3f);

    RunFor(1);
    EXPECT_EQ(engine.State(), EState::Idle);
    EXPECT_FLOAT_EQ(content, engine.CurrentInertia().EndPos);  // snapped, not 2^-10 short
}

TEST_F(ScrollEngineTest, AReleaseAfterAStillFrameGlidesNowhereAndRestsAfterTheGlidesTime) {
    FlickFrom(300, 0);
    EXPECT_EQ(engine.CurrentInertia().EndPos, engine.CurrentInertia().StartPos);
    RunFor(0.9);
    EXPECT_EQ(engine.State(), EState::InertAfterDrag);
    RunFor(0.2);
    EXPECT_EQ(engine.State(), EState::Idle);
    EXPECT_FLOAT_EQ(content, 300);
}

TEST_F(ScrollEngineTest, AReleaseInAFrameOfNoTimeDoesNotGlideOrBreakThePosition) {
    content = 100;
    engine.StartDrag(0, content);
    Frame(true, 0);
    Frame(true, 10);
    // The game is paused by a time scale of 0: the frame takes no time.
    time.delta = 0;
    content = engine.UpdateAndGetContentPos(false, 10, content);
    EXPECT_EQ(engine.State(), EState::InertAfterDrag);
    EXPECT_EQ(engine.CurrentInertia().EndPos, 110);
    for (int i = 0; i < 5; ++i) {
        content = engine.UpdateAndGetContentPos(false, 10, content);
        ASSERT_TRUE(std::isfinite(content));
    }
    EXPECT_FLOAT_EQ(content, 110);
    // Once time runs again the still glide ends where it began.
    RunFor(1.1);
    EXPECT_EQ(engine.State(), EState::Idle);
    EXPECT_FLOAT_EQ(content, 110);
}

TEST_F(ScrollEngineTest, AReleaseBeyondAnEndSpringsBackToIt) {
    content = 0;
    engine.StartDrag(0, content);
    Frame(true, -200);
    ASSERT_FLOAT_EQ(content, -100);
    Frame(false);
    EXPECT_EQ(engine.State(), EState::InertAfterDragInSpringArea);
    EXPECT_FLOAT_EQ(engine.CurrentInertia().EndPos, 0);
    EXPECT_FLOAT_EQ(engine.CurrentInertia().Duration, 0.3f);
    RunFor(0.25);
    EXPECT_LT(content, 0);
    RunFor(0.1);
    EXPECT_EQ(engine.State(), EState::Idle);
    EXPECT_EQ(content, 0);
}

TEST_F(ScrollEngineTest, AGlidePastAnEndOvershootsWithinTheLimitThenSpringsBack) {
    FlickFrom(900, 20);  // a glide of about 183 units, past the end at 1000
    ASSERT_EQ(engine.State(), EState::InertAfterDrag);
    float furthest = content;
    bool sawSlowdown = false;
    bool sawSpringBack = false;
    for (int i = 0; i < 120 && engine.State() != EState::Idle; ++i) {
        Frame(false);
        furthest = std::max(furthest, content);
        sawSlowdown |= engine.State() == EState::InertSpringSlowdown;
        sawSpringBack |= engine.State() == EState::InertSpringBack;
    }
    EXPECT_TRUE(sawSlowdown);
    EXPECT_TRUE(sawSpringBack);
    EXPECT_GT(furthest, 1000);
    EXPECT_LE(furthest, 1200);
    EXPECT_EQ(engine.State(), EState::Idle);
    EXPECT_EQ(content, 1000);
}

TEST_F(ScrollEngineTest, TheSlowdownHandsItsLastValueToTheSpringBack) {
    FlickFrom(970, 20);  // released at 990, gliding on about 183 units
    while (engine.State() == EState::InertAfterDrag) Frame(false);
    ASSERT_EQ(engine.State(), EState::InertSpringSlowdown);
    const ScrollEngine::Inertia slowdown = engine.CurrentInertia();
    EXPECT_GT(slowdown.StartPos, 1000);
    EXPECT_LE(slowdown.EndPos - 1000, 200);
    EXPECT_FLOAT_EQ(slowdown.Duration, 0.05f);
    while (engine.State() == EState::InertSpringSlowdown) Frame(false);
    ASSERT_EQ(engine.State(), EState::InertSpringBack);
    EXPECT_EQ(engine.CurrentInertia().Type, ScrollEngine::Inertia::EType::InOutSin);
    EXPECT_FLOAT_EQ(engine.CurrentInertia().StartPos, content);
    EXPECT_FLOAT_EQ(engine.CurrentInertia().EndPos, 1000);
}

TEST_F(ScrollEngineTest, ManualScrollsJumpsAndIdleStops) {
    content = 0;
    engine.StartManualScrollToPos(content, 5000);
    EXPECT_EQ(engine.State(), EState::ManualTarget);
    EXPECT_FLOAT_EQ(engine.CurrentInertia().EndPos, 1000);
    RunFor(0.5);
    EXPECT_NEAR(content, 1000 * 0.96875f, 1);
    RunFor(0.55);
    EXPECT_EQ(engine.State(), EState::Idle);
    EXPECT_EQ(content, 1000);

    engine.StartManualScrollToPos(content, -50);
    Frame(false);
    EXPECT_FLOAT_EQ(engine.MoveInstant(-3), 0);
    EXPECT_FLOAT_EQ(engine.MoveInstant(1234), 1000);
    EXPECT_EQ(engine.State(), EState::ManualTarget);
    EXPECT_FLOAT_EQ(engine.SetPos(1500), 1000);
    EXPECT_EQ(engine.State(), EState::Idle);
    EXPECT_FLOAT_EQ(Frame(false), content);

    engine.StartDrag(0, 10);
    engine.SetToIdle();
    content = 10;
    EXPECT_FLOAT_EQ(Frame(true, 300), 10);
}

TEST(ScrollEngine, AReversedRangeCollapsesToItsMiddle) {
    ManualFrameTime time;
    ScrollEngine engine(ScrollEngine::Config{}, 100, -300, time);
    EXPECT_FLOAT_EQ(engine.MinPos(), -100);
    EXPECT_FLOAT_EQ(engine.MaxPos(), -100);
    EXPECT_TRUE(engine.IsPosInSpringArea(-99));
    EXPECT_FALSE(engine.IsPosInSpringArea(-100));
}

class ScrollEngineEmptyRangeTest : public ScrollEngineTest {
protected:
    ScrollEngineEmptyRangeTest() : ScrollEngineTest(0) {}
};

TEST_F(ScrollEngineEmptyRangeTest, ContentThatFitsOnlyRubberBandsAndComesBackToZero) {
    content = 0;
    engine.StartDrag(0, 0);
    EXPECT_FLOAT_EQ(Frame(true, 200), 100);
    EXPECT_FLOAT_EQ(Frame(true, -200), -100);
    Frame(false);
    RunFor(0.4);
    EXPECT_EQ(engine.State(), EState::Idle);
    EXPECT_EQ(content, 0);
}

TEST(ScrollEngine, MovesOfNoLengthInTheSceneValuesEndAtOnce) {
    ManualFrameTime time;
    ScrollEngine::Config config;
    config.SpringAfterDragDuration = 0;
    ScrollEngine engine(config, 0, 100, time);
    engine.StartDrag(0, 0);
    float content = engine.UpdateAndGetContentPos(true, -50, 0);
    content = engine.UpdateAndGetContentPos(false, -50, content);
    time.Advance(0);
    content = engine.UpdateAndGetContentPos(false, -50, content);
    EXPECT_EQ(engine.State(), EState::Idle);
    EXPECT_EQ(content, 0);
}

}  // namespace
}  // namespace tapcast::ui
