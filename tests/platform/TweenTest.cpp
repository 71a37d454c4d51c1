// Single tweens stepped by the simulated frame host: values over time, options, loops,
// controls and their callbacks.

#include "platform/tween/TweenEngine.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"

namespace tapcast::platform {
namespace {

// Holds bare floats and no operators; a property binds to it as it stands and counts its
// components in declaration order, so Axis(1) means y.
struct V3 {
    float x = 0, y = 0, z = 0;
};

// Starts as opaque white. The alpha test reaches a through Axis(3), so a has to stay the fourth
// field.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

// A stand-in widget with the accessor shape scene objects have.
class Box {
public:
    V3 Scale() const { return scale_; }
    // Counts every write, even one that stores the value already there, so a test can tell a tween
    // that wrote nothing from one that wrote the same value again.
    void SetScale(const V3& s) {
        scale_ = s;
        ++writes;
    }
    int writes = 0;

private:
    V3 scale_{1, 1, 1};
};

// Four of these frames make one second, which is the step that the frame counts in the fixture's
// tests rely on.
FrameHostSettings Quarter() {
    FrameHostSettings s;
    s.simulatedDelta = 0.25;  // exact in binary: positions read cleanly
    return s;
}

class TweenTest : public ::testing::Test {
protected:
    // Attaching happens in the body, once host and engine are both built. From then on stepping
    // the host steps the engine, so the tests don't call Step themselves.
    TweenTest() : host(Quarter()) { engine.Attach(host); }

    void Frames(int n) { host.StepFrames(static_cast<std::uint64_t>(n)); }

    // Declared before the engine, so it is built first and destroyed last; the engine goes away
    // while the host it is attached to still exists.
    FrameHost host;
    TweenEngine engine;
    float x = 0;
    std::vector<std::string> log;
};

TEST_F(TweenTest, MovesOnEveryFrameByTheScaledDeltaAndEndsOnItsLastFrame) {
    Tween t = engine.To(TweenProperty::Of(x), 10.0f, 1.0).SetEase(Ease::Linear).OnComplete([&] { log.push_back("done"); });
    // A linear tween from 0 to 10 over 1 s gains 10 * 0.25 = 2.5 per frame.
    const float expected[] = {2.5f, 5, 7.5f, 10};
    for (float e : expected) {
        Frames(1);
        EXPECT_FLOAT_EQ(x, e);
    }
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_FALSE(t.IsActive());  // auto-killed
    // Further frames after the end must not run the completion callback a second time.
    Frames(2);
    EXPECT_EQ(log.size(), 1u);

    // At half speed a frame is worth 0.125 s, so one frame reaches 10 * 0.125 = 1.25 instead of
    // 2.5.
    host.SetTimeScale(0.5);
    x = 0;
    engine.To(TweenProperty::Of(x), 10.0f, 1.0).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_FLOAT_EQ(x, 1.25f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    engine.To(TweenProperty::Of(x), 1.0f, 1.0);
    Frames(2);
    // Halfway through, out-quad gives 1 - (1 - 0.5)^2 = 0.75, where a linear tween would stand at
    // 0.5.
    EXPECT_FLOAT_EQ(x, 0.75f);
}

TEST_F(TweenTest, AFrameOfSixtiethsEndsAOneSecondTweenOnTheSixtiethFrame) {
    FrameHostSettings s;
    // A sixtieth has no exact binary form, so sixty of them need not add up to exactly 1. The
    // tween still has to end on frame 60, neither one frame early nor one late.
    s.simulatedDelta = 1.0 / 60;
    FrameHost sixty(s);
    TweenEngine e;
    // This engine follows the local host; the fixture's own host is not stepped here, so its
    // quarter-second frames don't mix in.
    e.Attach(sixty);
    int completions = 0;
    e.To(TweenProperty::Of(x), 1.0f, 1.0).OnComplete([&] { ++completions; });
    sixty.StepFrames(59);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(x, 1.0f);
    sixty.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(x, 1.0f);
}

TEST_F(TweenTest, StartValuesAreReadAtFirstPlayNotAtCreation) {
    Tween t = engine.To(TweenProperty::Of(x), 10.0f, 1.0).SetEase(Ease::Linear);
    t.Pause();  // created paused
    // Changed after the tween was made but before it first plays. The start becomes 6, so half of
    // the way to 10 is 6 + 4 * 0.5 = 8; a start read at creation would give 5.
    x = 6;
    Frames(3);
    EXPECT_FLOAT_EQ(x, 6);
    EXPECT_TRUE(t.IsAtStart());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(2);
    EXPECT_FLOAT_EQ(x, 8);
}

TEST_F(TweenTest, DelayHoldsTheStartAndItsRemainderMovesTheTween) {
    x = 1;
    // The first frame uses 0.25 s of the 0.375 s delay. The second uses the last 0.125 s of it and
    // spends its other 0.125 s on the tween: 2 + (3 - 2) * 0.125 = 2.125.
    Tween t = engine.To(TweenProperty::Of(x), 3.0f, 1.0).SetEase(Ease::Linear).SetDelay(0.375);
    Frames(1);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_TRUE(t.IsAtStart());
    x = 2;  // still before the start: this is the start value
    Frames(1);  // 0.125 s past the delay
    EXPECT_FLOAT_EQ(x, 2.125f);
}

TEST_F(TweenTest, SpeedBasedTakesItsDurationFromTheDistance) {
    V3 p{0, 0, 0};
    // With SetSpeedBased the third argument is units per second, not seconds. The distance needs
    // the start value, which is read at first play, so the duration reads 0 until then.
    Tween t = engine.To(TweenProperty::Of(p), V3{3, 4, 0}, 2.0).SetSpeedBased().SetEase(Ease::Linear);
    EXPECT_DOUBLE_EQ(t.Duration(), 0);  // not known before the start
    Frames(1);
    EXPECT_DOUBLE_EQ(t.Duration(), 2.5);  // 5 units at 2 per second
    // One frame is 0.25 of 2.5 s, a tenth of the way: 0.3 of 3 and 0.4 of 4. Nine more frames
    // finish the 2.5 s.
    EXPECT_FLOAT_EQ(p.x, 0.3f);
    EXPECT_FLOAT_EQ(p.y, 0.4f);
    Frames(9);
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, VectorsUniformValuesAndSingleAxes) {
    Box box;
    // Reads and writes go through the accessor pair, so the tween works on a private member it
    // could not bind to directly.
    auto scale = TweenProperty::Of<&Box::Scale, &Box::SetScale>(box);
    engine.To(scale, 0.5f, 0.5).SetEase(Ease::Linear);  // uniform: every component
    Frames(2);
    EXPECT_FLOAT_EQ(box.Scale().x, 0.5f);
    EXPECT_FLOAT_EQ(box.Scale().y, 0.5f);
    EXPECT_FLOAT_EQ(box.Scale().z, 0.5f);

    engine.To(scale.Axis(1), 2.0f, 0.5).SetEase(Ease::Linear);  // y only
    Frames(1);
    // An axis tween must take the other components as they are at each write. If it kept the ones
    // from its start, x would jump back to 0.5 and z would lose the 7.
    box.SetScale({0.25f, box.Scale().y, 7});  // others move x and z meanwhile
    Frames(1);
    EXPECT_FLOAT_EQ(box.Scale().x, 0.25f);
    EXPECT_FLOAT_EQ(box.Scale().y, 2);
    EXPECT_FLOAT_EQ(box.Scale().z, 7);

    Color c;  // alpha of an image or a label
    engine.To(TweenProperty::Of(c).Axis(3), 0.7f, 0.5).SetEase(Ease::Linear);
    Frames(1);
    // Alpha runs from 1 to 0.7, so halfway it is 0.85, while red keeps its 1.
    EXPECT_FLOAT_EQ(c.a, 0.85f);
    EXPECT_FLOAT_EQ(c.r, 1);

    // Bad arguments throw when the tween or axis is made, not on a later frame: a negative
    // duration, a value of two components for a property of three, a property bound to nothing,
    // and an axis index past the last component.
    EXPECT_THROW(engine.To(scale, V3{}, -1), std::logic_error);
    EXPECT_THROW(engine.To(scale, TweenValue::Of({1, 2}), 1), std::logic_error);
    EXPECT_THROW(engine.To(TweenProperty{}, 1.0f, 1), std::logic_error);
    EXPECT_THROW(scale.Axis(3), std::logic_error);
}

TEST_F(TweenTest, RotationModes) {
    struct Case {
        const char* name;
        float from, to;
        RotateMode mode;
        // Expected angles after two and after four frames of a one-second turn.
        float half, end;
    };
    // Shortest wraps the difference into half a turn and leaves the result as it comes out: 350 to
    // 10 differs by -340, which becomes +20, so the angle ends at 370 and not at 10. From 10 to
    // 300 the 290 becomes -70 and ends at -60. Absolute goes straight to the number given, and
    // relative adds it to the start.
    const Case cases[] = {
        {"shortest the short way over 0", 350, 10, RotateMode::Shortest, 360, 370},
        {"shortest backwards", 10, 300, RotateMode::Shortest, -25, -60},
        {"absolute the long way", 350, 10, RotateMode::Absolute, 180, 10},
        {"absolute beyond a turn", 0, 720, RotateMode::Absolute, 360, 720},
        {"relative", 30, -90, RotateMode::Relative, -15, -60},
    };
    for (const Case& c : cases) {
        // A new variable for each case. The tween is bound to it, and the four frames below end
        // and auto-kill that tween before the variable goes out of scope.
        float angle = c.from;
        engine.Rotate(TweenProperty::Of(angle), c.to, 1.0, c.mode).SetEase(Ease::Linear);
        Frames(2);
        EXPECT_FLOAT_EQ(angle, c.half) << c.name;
        Frames(2);
        EXPECT_FLOAT_EQ(angle, c.end) << c.name;
    }
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    struct Case {
        const char* name;
        LoopType type;
        // On a boundary between loops the value is the next loop's first: restart shows 0 at
        // frames 4 and 8 and reaches 8 only at the very end. Yoyo turns round at 8, and
        // incremental starts each loop where the last one ended, so three loops add up to 24.
        float at[12];  // after each quarter second, three loops of 1 s from 0 to 8
    };
    const Case cases[] = {
        {"restart", LoopType::Restart, {2, 4, 6, 0, 2, 4, 6, 0, 2, 4, 6, 8}},
        {"yoyo", LoopType::Yoyo, {2, 4, 6, 8, 6, 4, 2, 0, 2, 4, 6, 8}},
        {"incremental", LoopType::Incremental, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}},
    };
    for (const Case& c : cases) {
        x = 0;
        int completions = 0;
        Tween t = engine.To(TweenProperty::Of(x), 8.0f, 1.0)
                      .SetEase(Ease::Linear)
                      .SetLoops(3, c.type)
                      .OnComplete([&] { ++completions; });
        // Passing true counts all loops, 3 * 1 s, where the plain call gives the length of one.
        EXPECT_DOUBLE_EQ(t.Duration(true), 3);
        for (int i = 0; i < 12; ++i) {
            Frames(1);
            EXPECT_FLOAT_EQ(x, c.at[i]) << c.name << " frame " << i;
            // Completion belongs to the last loop; ending the first or second must not report it.
            EXPECT_EQ(completions, i == 11 ? 1 : 0) << c.name << " frame " << i;
        }
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, EndlessIncrementalSpinAndShortYoyoPulse) {
    float spinner = 0;
    Tween spin = engine.Rotate(TweenProperty::Of(spinner), -359, 1.5, RotateMode::Relative)
                     .SetEase(Ease::Linear)
                     .SetLoops(kInfiniteLoops, LoopType::Incremental);
    float stopwatch = 12;
    int pulses = 0;
    // Ten loops of 0.04 s last 0.4 s, so a single 0.25 s frame crosses six of them. The engine has
    // to carry the rest of a frame over several loop ends.
    engine.Rotate(TweenProperty::Of(stopwatch), 5, 0.04, RotateMode::Relative)
        .SetLoops(10, LoopType::Yoyo)
        .OnComplete([&] { ++pulses; });
    Frames(1);  // 0.25 s: the 0.4 s pulse is not over yet
    EXPECT_EQ(pulses, 0);
    Frames(1);
    EXPECT_EQ(pulses, 1);
    EXPECT_FLOAT_EQ(stopwatch, 12);  // an even number of yoyo loops ends where it began
    Frames(598);                     // 150 s: a hundred turns of -359 degrees
    // The spinner is a float, and near 35900 neighbouring floats lie about 0.004 apart, hence the
    // tolerance. The loop count can be exact, since 1.5 s is six frames of 0.25 s.
    EXPECT_NEAR(spinner, -35900, 0.01);
    EXPECT_TRUE(spin.IsPlaying());
    EXPECT_EQ(spin.CompletedLoops(), 100);
    EXPECT_TRUE(std::isinf(spin.Duration(true)));
}

TEST_F(TweenTest, RestartReturnsToTheOriginalStartValues) {
    x = 1;
    // Without auto-kill the handle outlives the completion below; the later Restart would
    // otherwise act on a dead tween and do nothing.
    Tween t = engine.To(TweenProperty::Of(x), 5.0f, 1.0).SetEase(Ease::Linear).SetAutoKill(false);
    Frames(2);
    EXPECT_FLOAT_EQ(x, 3);
    x = 100;  // the start is not read again
    t.Restart();
    // Restart writes the start value at once, before another frame runs.
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_TRUE(t.IsPlaying());
    Frames(4);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
    t.Restart();
    Frames(1);
    EXPECT_FLOAT_EQ(x, 2);
}

TEST_F(TweenTest, RestartPlaysTheDelayAgainUnlessToldNot) {
    Tween t = engine.To(TweenProperty::Of(x), 4.0f, 1.0).SetEase(Ease::Linear).SetDelay(0.5);
    // Two frames pass in the delay and two move the tween half of the way to 4.
    Frames(4);
    EXPECT_FLOAT_EQ(x, 2);
    t.Restart();
    // Both frames go into the repeated delay, so x stays at the start value. Restart(false) then
    // skips it, and one frame moves x by 4 * 0.25 = 1.
    Frames(2);
    EXPECT_FLOAT_EQ(x, 0);
    t.Restart(false);
    Frames(1);
    EXPECT_FLOAT_EQ(x, 1);
}

TEST_F(TweenTest, RewindGoesToTheStartPausedAndCallsOnRewindWhenItMoved) {
    int rewinds = 0;
    Tween t = engine.To(TweenProperty::Of(x), 4.0f, 1.0).SetEase(Ease::Linear).OnRewind([&] { ++rewinds; });
    t.Rewind();  // already at the start
    EXPECT_EQ(rewinds, 0);
    t.Play();
    Frames(2);
    t.Rewind();
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_EQ(rewinds, 1);
    EXPECT_TRUE(t.IsAtStart());
    EXPECT_FALSE(t.IsPlaying());
    // The rewound tween is paused, so these frames leave it where it is.
    Frames(2);
    EXPECT_FLOAT_EQ(x, 0);
}

// The game button's press: built paused, kept after completing, forward on press and
// backward on release, from wherever it stands.
TEST_F(TweenTest, PressTweenPlaysForwardAndBackwardFromWhereItStands) {
    Box button;
    int starts = 0, completes = 0, rewinds = 0;
    Tween press = engine.To(TweenProperty::Of<&Box::Scale, &Box::SetScale>(button), V3{0.9f, 0.9f, 1}, 1.0)
                      .SetEase(Ease::Linear)
                      .SetAutoKill(false)
                      .OnStart([&] { ++starts; })
                      .OnComplete([&] { ++completes; })
                      .OnRewind([&] { ++rewinds; });
    // Pausing before the first frame keeps the button from shrinking by itself; the tween then
    // waits at its start for PlayForward.
    press.Pause();
    EXPECT_TRUE(press.IsAtStart());
    // Going backward at the start must neither write a scale nor call OnRewind. The count of 1
    // further down depends on that.
    press.PlayBackward();  // released before ever pressed: nothing to undo
    EXPECT_FALSE(press.IsPlaying());
    Frames(1);
    EXPECT_EQ(button.writes, 0);

    press.PlayForward();
    Frames(2);
    EXPECT_FLOAT_EQ(button.Scale().x, 0.95f);
    // Turning round keeps the position. From 0.5 s one frame back leaves 0.25 s, so the scale is 1
    // - 0.1 * 0.25 = 0.975.
    press.PlayBackward();
    EXPECT_TRUE(press.IsBackwards());
    Frames(1);
    EXPECT_FLOAT_EQ(button.Scale().x, 0.975f);
    Frames(1);
    EXPECT_FLOAT_EQ(button.Scale().x, 1);
    EXPECT_TRUE(press.IsAtStart());
    EXPECT_FALSE(press.IsPlaying());
    // Arriving at the start by playing backward counts as a rewind, without a call to Rewind.
    EXPECT_EQ(rewinds, 1);

    press.PlayForward();
    // Four frames are enough; the fifth shows that a finished tween that is kept alive stays at
    // its end and doesn't complete again.
    Frames(5);
    EXPECT_FLOAT_EQ(button.Scale().x, 0.9f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(press.IsComplete());
    press.PlayBackward();
    Frames(4);
    EXPECT_FLOAT_EQ(button.Scale().x, 1);
    EXPECT_EQ(rewinds, 2);
    EXPECT_EQ(starts, 1);  // the start callback ran once and never got in the way backward
    EXPECT_FLOAT_EQ(button.Scale().z, 1);
}

TEST_F(TweenTest, CompleteRunsTheCallbacksAndKillDoesNot) {
    struct Case {
        const char* name;
        bool complete;  // Complete() or Kill(true) versus Kill()
        bool viaKill;
        // Where x stands after the call and still stands four frames later. A plain kill leaves it
        // at 8 * 0.25 = 2.
        float value;
        int completions;
    };
    const Case cases[] = {
        {"complete", true, false, 8, 1},
        {"kill after completing", true, true, 8, 1},
        {"kill", false, true, 2, 0},
    };
    for (const Case& c : cases) {
        x = 0;
        int completions = 0, starts = 0;
        Tween t = engine.To(TweenProperty::Of(x), 8.0f, 1.0)
                      .SetEase(Ease::Linear)
                      .OnStart([&] { ++starts; })
                      .OnComplete([&] { ++completions; });
        Frames(1);
        // Kill(true) first moves to the end value and runs OnComplete, as Complete does;
        // Kill(false) drops the tween where it is.
        if (c.viaKill) t.Kill(c.complete);
        else t.Complete();
        EXPECT_FLOAT_EQ(x, c.value) << c.name;
        EXPECT_EQ(completions, c.completions) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
        Frames(4);
        EXPECT_FLOAT_EQ(x, c.value) << c.name;
        EXPECT_EQ(completions, c.completions) << c.name;
        EXPECT_EQ(starts, 1) << c.name;
        // A dead handle is harmless.
        t.Play();
        t.Restart();
        t.Complete();
        EXPECT_FALSE(t.IsPlaying());
        EXPECT_EQ(completions, c.completions) << c.name;
    }
}

TEST_F(TweenTest, CompleteKeepsATweenThatIsNotAutoKilledAtItsEnd) {
    int completions = 0;
    Tween t = engine.To(TweenProperty::Of(x), 8.0f, 1.0).SetAutoKill(false).OnComplete([&] { ++completions; });
    t.Pause();
    t.Complete();  // never played: starts and ends at once
    EXPECT_FLOAT_EQ(x, 8);
    EXPECT_TRUE(t.IsComplete());
    // On a tween that stands at its end, completing or playing again is a no-op, so the count
    // stays at 1 and it doesn't start playing.
    t.Complete();
    t.Play();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_DOUBLE_EQ(t.Position(), 1);
}

TEST_F(TweenTest, GotoAndPlayJumpsWithoutCallbacksAndPlaysOnFromThere) {
    int starts = 0;
    Tween t = engine.To(TweenProperty::Of(x), 8.0f, 2.0).SetEase(Ease::Linear).OnStart([&] { ++starts; });
    t.Pause();
    // Works on a tween that has not played yet: it writes 8 * 1.5 / 2 = 6 at once, stays paused
    // and leaves OnStart for the first step that really plays.
    t.Goto(1.5);
    EXPECT_FLOAT_EQ(x, 6);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(starts, 0);
    EXPECT_DOUBLE_EQ(t.Position(), 1.5);
    // Jumps back to 8 * 0.5 / 2 = 2; the next frame goes on to 0.75 s, which is 3.
    t.GotoAndPlay(0.5);
    EXPECT_FLOAT_EQ(x, 2);
    Frames(1);
    EXPECT_FLOAT_EQ(x, 3);
    EXPECT_EQ(starts, 1);
    EXPECT_DOUBLE_EQ(t.Elapsed(), 0.75);
    EXPECT_DOUBLE_EQ(t.Duration(), 2);
    // The value is clamped to the end at once, but completing and auto-killing wait for the step.
    t.GotoAndPlay(5);  // past the end: it completes on the next step
    EXPECT_FLOAT_EQ(x, 8);
    EXPECT_TRUE(t.IsActive());
    Frames(1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillAllOfATargetLeavesOtherTargetsAlone) {
    float y = 0;
    int completions = 0;
    Tween a = engine.To(TweenProperty::Of(x), 1.0f, 1.0);
    Tween b = engine.To(TweenProperty::Of(x), 2.0f, 1.0).SetDelay(0.5).OnComplete([&] { ++completions; });
    Tween c = engine.To(TweenProperty::Of(y), 1.0f, 1.0);
    EXPECT_EQ(engine.ActiveCount(), 3u);
    // Tweens are matched by the address they are bound to. The delayed one counts as active and is
    // killed too, and no completion callback runs.
    EXPECT_EQ(engine.KillAll(&x), 2u);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_GT(y, 0);
    // With true the killed tween is completed first, so y lands on 1 rather than staying part of
    // the way.
    EXPECT_EQ(engine.KillAll(&y, true), 1u);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_EQ(engine.ActiveCount(), 0u);
}

// The currency pulse: kept after completing, and every pulse restarts it from its own
// completion callback or from outside.
TEST_F(TweenTest, ACallbackMayRestartOrKillItsOwnTween) {
    int completions = 0;
    // Declared before it is assigned, because the callback captures it by reference and reads it
    // only when it runs, by which time it holds the finished handle.
    Tween t;
    t = engine.To(TweenProperty::Of(x), 4.0f, 0.5).SetEase(Ease::Linear).OnComplete([&] {
        // A restart inside the completion callback wins over auto-kill. Three runs of 0.5 s take
        // the six frames below.
        if (++completions < 3) t.Restart();
    });
    Frames(6);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(t.IsActive());  // the third completion did not restart: auto-killed

    float y = 0;
    Tween other = engine.To(TweenProperty::Of(y), 4.0f, 1.0);
    // The callback changes the set of tweens while the engine is stepping it: one is killed and
    // one is added in the same step.
    engine.To(TweenProperty::Of(x), 4.0f, 0.25).OnComplete([&] {
        other.Kill();
        engine.To(TweenProperty::Of(x), 0.0f, 0.25);  // made in a callback: moves next frame
    });
    Frames(1);
    EXPECT_FALSE(other.IsActive());
    // Still 4, as the tween just made has not been stepped; it starts from that 4 on the next
    // frame and ends at 0.
    EXPECT_FLOAT_EQ(x, 4);
    Frames(1);
    EXPECT_FLOAT_EQ(x, 0);
}

TEST_F(TweenTest, ATweenWhoseTargetIsGoneStopsWithoutWriting) {
    auto owner = std::make_shared<int>(0);
    int completions = 0;
    // The weak pointer only tells whether the target still lives. Here x itself outlives the
    // owner, which is how the test can see that no write follows.
    Tween t = engine.To(TweenProperty::Of(x).WhileAlive(std::weak_ptr<int>(owner)), 4.0f, 1.0)
                  .OnComplete([&] { ++completions; });
    Frames(1);
    const float seen = x;
    owner.reset();
    Frames(4);
    EXPECT_FLOAT_EQ(x, seen);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completions, 0);
}

// A weak handle as scene references are: Get() gives the object until it is destroyed.
struct BoxRef {
    Box* box;
    // Points at the test's own flag, so clearing it makes this handle, and any copy of it, read
    // absent at once.
    const bool* alive;
    Box* Get() const { return *alive ? box : nullptr; }
};

TEST_F(TweenTest, AWeakHandleBindingStopsWhenTheHandleReadsAbsent) {
    Box box;
    bool alive = true;
    auto scale = TweenProperty::OfWeak<&Box::Scale, &Box::SetScale>(BoxRef{&box, &alive});
    // The target is the object behind the handle, not the handle, so KillAll can be given the
    // box's address.
    EXPECT_EQ(scale.Target(), &box);
    Tween t = engine.To(scale.Axis(0), 3.0f, 1.0).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(box.Scale().x, 2);
    const int writes = box.writes;
    alive = false;
    Frames(1);
    // The write counter proves that the setter was not called; comparing scales alone would miss a
    // write of the same value.
    EXPECT_EQ(box.writes, writes);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(engine.KillAll(&box), 0u);
}

TEST_F(TweenTest, ACallbackThatThrowsIsReportedAndTheOthersStillStep) {
    std::vector<std::string> reported;
    // Takes the exception as a pointer, so it has to be rethrown here to read its message.
    host.SetExceptionHandler([&](std::exception_ptr e, std::string_view where) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& error) {
            reported.push_back(std::string(where) + ": " + error.what());
        }
    });
    float y = 0;
    engine.To(TweenProperty::Of(x), 1.0f, 0.25).OnComplete([] { throw std::runtime_error("boom"); });
    // Made after the throwing tween and due in the same frame, so it reaches 1 only if the step
    // goes on past the exception.
    engine.To(TweenProperty::Of(y), 1.0f, 0.25);
    Frames(1);
    EXPECT_EQ(reported, std::vector<std::string>{"tween: boom"});
    EXPECT_FLOAT_EQ(y, 1);
}

TEST(TweenEngineAlone, StepsWithoutAHostAndKeepsOneCurrentEngine) {
    // Another engine may be current already when this runs. The checks on automatic choice and on
    // clearing hold only when there was none, so both are guarded by this value.
    TweenEngine* before = TweenEngine::Current();
    {
        TweenEngine engine;
        if (before == nullptr) {
            EXPECT_EQ(TweenEngine::Current(), &engine);
        }
        // Takes the place of whichever engine was current, so Require can be checked in either
        // case.
        engine.MakeCurrent();
        EXPECT_EQ(&TweenEngine::Require(), &engine);
        float x = 0;
        Tween t = engine.To(TweenProperty::Of(x), 2.0f, 1.0).SetEase(Ease::Linear);
        engine.Step(0.5);
        EXPECT_FLOAT_EQ(x, 1);
        EXPECT_EQ(engine.PlayingCount(), 1u);
        engine.Step(-3);  // a bad delta moves nothing
        EXPECT_FLOAT_EQ(x, 1);
        engine.KillAll();
        EXPECT_FALSE(t.IsActive());
        // A default handle belongs to no tween, and calls on it do nothing.
        Tween none;
        none.Complete();
        EXPECT_FALSE(none.IsActive());
    }
    if (before == nullptr) {
        // Destroying the current engine leaves none behind, so Require throws rather than return a
        // dead one.
        EXPECT_THROW(TweenEngine::Require(), std::logic_error);
    }
}

}  // namespace
}  // namespace tapcast::platform
