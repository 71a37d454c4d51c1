// Sequences: placement of items, shared targets, callbacks forward and backward, loops,
// the sequence's own ease, nesting, completing versus killing, and the building rules.

#include "platform/tween/TweenEngine.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"

namespace tapcast::platform {
namespace {

using Log = std::vector<std::string>;

// A quarter second is exact in binary, so frame times add up without rounding and four frames are
// exactly one second. The tests count on the playhead landing right on item bounds and callbacks.
FrameHostSettings Quarter() {
    FrameHostSettings s;
    s.simulatedDelta = 0.25;
    return s;
}

// Every test builds its tweens on one engine, which moves only when the host is stepped. The host
// is declared before the engine attached to it, so it is destroyed after it.
class SequenceTest : public ::testing::Test {
protected:
    SequenceTest() : host(Quarter()) { engine.Attach(host); }

    void Frames(int n) { host.StepFrames(static_cast<std::uint64_t>(n)); }
    // With linear ease the value is simply the share of time passed, which lets the tests below
    // state expected values by hand. The target is held by reference and must outlive the tween.
    Tween Linear(float& value, float to, double seconds) {
        return engine.To(TweenProperty::Of(value), to, seconds).SetEase(Ease::Linear);
    }
    // Keeps the pointer and not a copy of the text, so pass string literals. It also captures the
    // fixture, since the note goes into its log.
    std::function<void()> Note(const char* what) {
        return [this, what] { log.emplace_back(what); };
    }
    // What the log got since the last call.
    Log Take() {
        // Swapping with an empty log hands over the entries and clears the log in one go, so each
        // check sees only what happened since the one before.
        Log out;
        out.swap(log);
        return out;
    }

    FrameHost host;
    TweenEngine engine;
    Log log;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceItemsOnTheTimeline) {
    float a = 0, b = 0, c = 0, d = 0, e = 0;
    Sequence s = engine.NewSequence();
    s.Append(Linear(a, 1, 1))                           // 0 .. 1
        .Join(Linear(b, 1, 0.5))                        // 0 .. 0.5
        .AppendInterval(0.5)                            // the end moves to 1.5
        .Append(Linear(c, 1, 1))                        // 1.5 .. 2.5
        .Insert(0.25, Linear(d, 1, 1).SetDelay(0.25))  // 0.5 .. 1.5
        .Join(Linear(e, 1, 0.5));                       // with the insert: 0.25 .. 0.75
    // The end of the latest item counts, not the sum of all: c ends last, at 2.5.
    EXPECT_DOUBLE_EQ(s.Duration(), 2.5);

    struct Row {
        double t;
        float a, b, c, d, e;
    };
    // For example at 0.75 seconds: a is three quarters through, b has been done since 0.5, c has
    // not begun, d is a quarter second into its one second, and e has just ended.
    const Row rows[] = {
        {0.25, 0.25f, 0.5f, 0, 0, 0}, {0.5, 0.5f, 1, 0, 0, 0.5f}, {0.75, 0.75f, 1, 0, 0.25f, 1},
        {1.0, 1, 1, 0, 0.5f, 1},      {1.25, 1, 1, 0, 0.75f, 1},  {1.5, 1, 1, 0, 1, 1},
        {1.75, 1, 1, 0.25f, 1, 1},    {2.0, 1, 1, 0.5f, 1, 1},    {2.25, 1, 1, 0.75f, 1, 1},
        {2.5, 1, 1, 1, 1, 1},
    };
    for (const Row& r : rows) {
        Frames(1);
        EXPECT_FLOAT_EQ(a, r.a) << "t = " << r.t;
        EXPECT_FLOAT_EQ(b, r.b) << "t = " << r.t;
        EXPECT_FLOAT_EQ(c, r.c) << "t = " << r.t;
        EXPECT_FLOAT_EQ(d, r.d) << "t = " << r.t;
        EXPECT_FLOAT_EQ(e, r.e) << "t = " << r.t;
    }
    // By default a sequence is killed once it completes, so the handle goes inactive by itself.
    EXPECT_FALSE(s.IsActive());
}

// Successive tweens of one target each start from where the one before ended, and an item
// that has not started yet writes nothing. The currency icon's pulse, built once and restarted.
TEST_F(SequenceTest, TweensOfOneTargetFollowEachOtherAndRestartFromTheOriginalStart) {
    float scale = 1;
    Sequence pulse = engine.NewSequence();
    pulse.Append(Linear(scale, 0.9f, 0.25)).Append(Linear(scale, 1.1f, 0.5)).Append(Linear(scale, 1, 0.25));
    // Without this the first completion would kill the sequence, and there would be nothing left
    // to restart. The pause keeps it from running before the first Restart.
    pulse.SetAutoKill(false);
    pulse.Pause();
    int completions = 0;
    pulse.OnComplete([&] { ++completions; });

    pulse.Restart();
    // The middle tween goes from 0.9 to 1.1 in two frames, so 1.0 is its halfway point and the
    // final 1.0 is the end of the third tween.
    const float forward[] = {0.9f, 1.0f, 1.1f, 1.0f};
    for (float v : forward) {
        Frames(1);
        EXPECT_FLOAT_EQ(scale, v);
    }
    EXPECT_EQ(completions, 1);

    pulse.Restart();
    Frames(3);
    EXPECT_FLOAT_EQ(scale, 1.1f);
    scale = 5;       // whatever it is now, a restart goes back to the first start
    pulse.Restart();  // a pulse during a pulse starts over
    EXPECT_FLOAT_EQ(scale, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(scale, 0.9f);

    // At 0.75 the scale is 1.1, the end of the second tween. Three frames back pass its middle,
    // its start at 0.9, and the original 1.
    pulse.Goto(0.75);
    pulse.PlayBackward();
    const float backward[] = {1.0f, 0.9f, 1.0f};
    for (float v : backward) {
        Frames(1);
        EXPECT_FLOAT_EQ(scale, v);
    }
    EXPECT_TRUE(pulse.IsAtStart());
    EXPECT_FALSE(pulse.IsPlaying());
}

TEST_F(SequenceTest, CallbacksFireWhereThePlayheadPassesThemForwardAndBackward) {
    float a = 0, b = 0;
    Sequence s = engine.NewSequence();
    // Callbacks go by position and not by the order of these calls: at0 at 0, quarter at 0.25, mid
    // at 0.5 and end at 1.
    s.InsertCallback(0, Note("at0"))
        .Append(Linear(a, 1, 0.5))
        .AppendCallback(Note("mid"))
        .Append(Linear(b, 1, 0.5))
        .InsertCallback(0.25, Note("quarter"))
        .AppendCallback(Note("end"));
    s.SetAutoKill(false)
        .OnStart(Note("start"))
        .OnComplete(Note("complete"))
        .OnRewind(Note("rewind"));

    Frames(1);
    // The first frame covers 0 to 0.25 with both ends included, so a callback at the very start
    // and one at the frame's end both fire.
    EXPECT_EQ(Take(), (Log{"start", "at0", "quarter"}));
    Frames(1);
    EXPECT_EQ(Take(), (Log{"mid"}));
    Frames(1);
    EXPECT_EQ(Take(), Log{});
    Frames(1);
    EXPECT_EQ(Take(), (Log{"end", "complete"}));
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);

    s.PlayBackward();
    Frames(1);
    // The playhead stood on this callback when it turned round, so leaving it fires it a second
    // time. The others fire on arrival, as mid does at 0.5.
    EXPECT_EQ(Take(), (Log{"end"}));
    EXPECT_FLOAT_EQ(b, 0.5f);
    Frames(1);
    EXPECT_EQ(Take(), (Log{"mid"}));
    Frames(1);
    EXPECT_EQ(Take(), (Log{"quarter"}));
    EXPECT_FLOAT_EQ(a, 0.5f);
    Frames(1);
    EXPECT_EQ(Take(), (Log{"at0", "rewind"}));
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_TRUE(s.IsAtStart());
    Frames(2);
    // Once back at the start the sequence rests: idle frames fire neither at0 nor rewind again.
    EXPECT_EQ(Take(), Log{});

    s.PlayForward();  // the start callback ran once; the sequence plays on as before
    Frames(1);
    EXPECT_EQ(Take(), (Log{"at0", "quarter"}));
}

TEST_F(SequenceTest, CompletingRunsWhatIsLeftAndKillingRunsNothing) {
    struct Case {
        const char* name;
        void (*end)(Sequence&);
        Log log;
        float value;
    };
    // One frame has run when each case ends its sequence, so x is 0.5 and no callback has fired
    // yet. Completing runs the rest in timeline order and leaves x at 2; a plain kill leaves x
    // where it is.
    const Case cases[] = {
        {"complete", [](Sequence& s) { s.Complete(); }, {"half", "end", "complete"}, 2},
        {"kill completing", [](Sequence& s) { s.Kill(true); }, {"half", "end", "complete"}, 2},
        {"kill", [](Sequence& s) { s.Kill(); }, {}, 0.5f},
    };
    for (const Case& c : cases) {
        float x = 0;
        Sequence s = engine.NewSequence();
        s.Append(Linear(x, 1, 0.5)).AppendCallback(Note("half")).Append(Linear(x, 2, 0.5)).AppendCallback(Note("end"));
        s.OnComplete(Note("complete"));
        Frames(1);
        c.end(s);
        EXPECT_EQ(Take(), c.log) << c.name;
        EXPECT_FLOAT_EQ(x, c.value) << c.name;
        EXPECT_FALSE(s.IsActive()) << c.name;
        // Four more frames would have finished the sequence, so silence here shows that nothing
        // was left queued.
        Frames(4);
        EXPECT_EQ(Take(), Log{}) << c.name;
        EXPECT_FLOAT_EQ(x, c.value) << c.name;
    }
}

TEST_F(SequenceTest, LoopsRestartYoyoAndIncremental) {
    struct Case {
        const char* name;
        LoopType type;
        float at[8];  // two loops of one second, a tween from 0 to 4
    };
    // The fourth frame falls on the seam between the loops. Restart already shows the second
    // loop's start, 0, and reaches 4 only at the very end. Yoyo shows the turning point, and
    // incremental adds 4 to the whole second loop.
    const Case cases[] = {
        {"restart", LoopType::Restart, {1, 2, 3, 0, 1, 2, 3, 4}},
        {"yoyo", LoopType::Yoyo, {1, 2, 3, 4, 3, 2, 1, 0}},
        {"incremental", LoopType::Incremental, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        float x = 0;
        Sequence t = engine.NewSequence();
        t.Append(Linear(x, 4, 1)).SetLoops(2, c.type);
        // The argument asks for all loops together: two of one second each.
        EXPECT_DOUBLE_EQ(t.Duration(true), 2) << c.name;
        for (int i = 0; i < 8; ++i) {
            Frames(1);
            EXPECT_FLOAT_EQ(x, c.at[i]) << c.name << " frame " << i;
        }
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
}

// Backward play retraces forward play: at every position the value is the one it had there
// going forward, through every kind of loop, for a tween and for a sequence of one; and a
// jump to a position lands on that value too.
TEST_F(SequenceTest, BackwardPlayRetracesForwardPlayThroughLoops) {
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental}) {
        for (bool inSequence : {false, true}) {
            float x = 0;
            Tween t = Linear(x, 4, 1);
            if (inSequence) {
                Sequence s = engine.NewSequence();
                s.Append(t);
                // From here t stands for the sequence, so the loops below are set on the whole and
                // the same code tests both forms.
                t = s;
            }
            t.SetLoops(3, type).SetAutoKill(false);
            std::vector<float> forward{0};  // the value at every quarter second from 0
            while (!t.IsComplete()) {
                Frames(1);
                forward.push_back(x);
            }
            // Three loops of four frames, plus the value at 0 put in beforehand.
            ASSERT_EQ(forward.size(), 13u);
            t.PlayBackward();
            // The playhead is already at the last entry, so the loop begins with the one before it
            // and goes down to 0.
            for (std::size_t i = forward.size() - 1; i-- > 0;) {
                Frames(1);
                EXPECT_FLOAT_EQ(x, forward[i]) << static_cast<int>(type) << (inSequence ? " sequence" : " tween")
                                               << " at " << static_cast<double>(i) / 4;
            }
            EXPECT_TRUE(t.IsAtStart());
            EXPECT_FALSE(t.IsPlaying());
            // Forward and backward jumps mixed, including both ends and position 4, the seam
            // between the first two loops.
            for (std::size_t i : {7u, 2u, 12u, 4u, 0u, 9u}) {  // jumps land on the same values
                t.Goto(static_cast<double>(i) / 4);
                EXPECT_FLOAT_EQ(x, forward[i]) << static_cast<int>(type) << (inSequence ? " sequence" : " tween")
                                               << " jump to " << static_cast<double>(i) / 4;
            }
            // Auto kill is off and x ends with this pass, so a tween left alive would keep writing
            // to a variable that is gone.
            t.Kill();
        }
    }
}

// The tutorial toggle loop: callbacks and waits, looping without end until killed.
TEST_F(SequenceTest, AnEndlessLoopFiresItsCallbacksEveryLoopUntilKilled) {
    Sequence loop = engine.NewSequence();
    loop.AppendCallback(Note("on0"))
        .AppendInterval(0.25)
        .AppendCallback(Note("off0"))
        .AppendCallback(Note("on1"))
        .AppendInterval(0.25)
        .AppendCallback(Note("off1"))
        .AppendInterval(0.5)
        .SetLoops(kInfiniteLoops);
    loop.OnComplete(Note("complete"));
    // One loop lasts a second: on0 at 0, off0 and on1 at 0.25, off1 at 0.5, then a wait. The
    // fourth frame lands on the seam and fires the next loop's on0 there, so the fifth frame does
    // not fire it again.
    const Log perFrame[] = {{"on0", "off0", "on1"}, {"off1"}, {}, {"on0"}, {"off0", "on1"}, {"off1"}, {}, {"on0"}};
    for (const Log& expected : perFrame) {
        Frames(1);
        EXPECT_EQ(Take(), expected);
    }
    loop.Kill();
    Frames(4);
    EXPECT_EQ(Take(), Log{});
}

TEST_F(SequenceTest, TheSequenceEaseBendsItsClockForTweensAndCallbacks) {
    float x = 0;
    Sequence s = engine.NewSequence();
    // The eased clock is the square of the share of time passed: 0.25 gives 0.0625 and 0.5 gives
    // 0.25. The callback placed at 0.25 therefore fires only after half a second.
    s.Append(Linear(x, 1, 1)).InsertCallback(0.25, Note("quarter")).SetEase(Ease::InQuad);
    Frames(1);  // clock at 0.0625
    EXPECT_FLOAT_EQ(x, 0.0625f);
    EXPECT_EQ(Take(), Log{});
    Frames(1);  // clock at 0.25
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_EQ(Take(), (Log{"quarter"}));
}

// The bubble reward popup: a fade sequence inserted at the start of a move sequence.
TEST_F(SequenceTest, ANestedSequencePlaysOnItsParentsClock) {
    float y = 0, alpha = 0;
    Sequence fade = engine.NewSequence();
    // Alpha rises to 1 by 0.25, holds until 0.75 and is back at 0 by 1.0, so the fade ends half a
    // second before the move does.
    fade.Append(Linear(alpha, 1, 0.25)).AppendInterval(0.5).Append(Linear(alpha, 0, 0.25).OnComplete(Note("faded")));
    Sequence move = engine.NewSequence();
    move.Append(Linear(y, 250, 1.5)).Insert(0, fade).OnComplete(Note("deactivate"));
    EXPECT_TRUE(fade.IsInSequence());
    // A nested sequence runs on its parent's clock, so playing it on its own is refused.
    EXPECT_THROW(fade.Play(), std::logic_error);
    EXPECT_DOUBLE_EQ(move.Duration(), 1.5);

    const float alphas[] = {1, 1, 1, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        EXPECT_FLOAT_EQ(alpha, alphas[i]) << "frame " << i;
        EXPECT_EQ(Take(), i == 3 ? Log{"faded"} : i == 5 ? Log{"deactivate"} : Log{}) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(y, 250);
    EXPECT_FALSE(fade.IsActive());  // killed with its parent
}

TEST_F(SequenceTest, ASequenceOfCallbacksOnlyRunsThemAtOncePerLoop) {
    Sequence s = engine.NewSequence();
    s.AppendCallback(Note("a")).AppendCallback(Note("b")).SetLoops(2);
    s.OnComplete(Note("complete"));
    Frames(1);
    // The sequence has no length, so both loops fit into one frame and completion follows in that
    // same frame.
    EXPECT_EQ(Take(), (Log{"a", "b", "a", "b", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ACallbackThatKillsItsSequenceEndsItThere) {
    float x = 0;
    Sequence s;
    s = engine.NewSequence();
    // The callback captures the handle by reference, so s has to stay in scope while the sequence
    // can still run.
    s.Append(Linear(x, 1, 0.25)).AppendCallback([&] {
        log.emplace_back("kill");
        s.Kill();
    });
    s.AppendCallback(Note("after")).Append(Linear(x, 0, 0.25)).OnComplete(Note("complete"));
    Frames(3);
    // The note "after" sits at the same position, 0.25, yet does not run. A kill stops the step at
    // once and also skips the completion callback.
    EXPECT_EQ(Take(), (Log{"kill"}));
    EXPECT_FLOAT_EQ(x, 1);
}

TEST_F(SequenceTest, ATweenWhoseTargetIsGoneIsSkippedAndTheSequencePlaysOn) {
    float x = 0, y = 0;
    bool alive = true;
    Sequence s = engine.NewSequence();
    s.Append(engine.To(TweenProperty::Of(x).WhileAlive([&alive] { return alive; }), 1.0f, 0.5).SetEase(Ease::Linear))
        .Join(Linear(y, 1, 0.5))
        .OnComplete(Note("complete"));
    Frames(1);
    alive = false;
    Frames(1);
    // x keeps its value from the last frame in which its target was alive. The other tween and the
    // completion go on as usual.
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_EQ(Take(), (Log{"complete"}));
}

TEST_F(SequenceTest, KillAllOfATargetTakesTheSequencesHoldingItsTweens) {
    float x = 0, y = 0;
    Sequence s = engine.NewSequence();
    s.Append(Linear(y, 1, 1)).Append(Linear(x, 1, 1));
    Tween other = Linear(y, 1, 1);
    // Only the second item moves x, yet the sequence goes as a whole, its y tween included, and
    // counts once. The separate tween on y is untouched.
    EXPECT_EQ(engine.KillAll(&x), 1u);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(other.IsActive());
}

TEST_F(SequenceTest, BuildingRules) {
    float x = 0;
    Sequence s = engine.NewSequence();
    Tween inside = Linear(x, 1, 1);
    s.Append(inside);
    EXPECT_TRUE(inside.IsInSequence());
    EXPECT_THROW(inside.Restart(), std::logic_error);
    EXPECT_THROW(inside.SetLoops(2), std::logic_error);
    Sequence other = engine.NewSequence();
    // A tween belongs to one sequence at most, and after that it can no longer be restarted or
    // looped by itself.
    EXPECT_THROW(other.Append(inside), std::logic_error);
    EXPECT_THROW(other.Append(other), std::logic_error);
    // An endless item would have no end at which the next one could be placed.
    EXPECT_THROW(other.Append(Linear(x, 1, 1).SetLoops(kInfiniteLoops)), std::logic_error);
    EXPECT_THROW(other.Append(Linear(x, 1, 1).SetSpeedBased()), std::logic_error);
    EXPECT_THROW(other.Insert(-1, Linear(x, 1, 1)), std::logic_error);
    EXPECT_THROW(other.Append(Tween{}), std::logic_error);

    // Runs on its own for a frame, which makes it too late to put it into a sequence, even a new
    // one.
    Tween started = Linear(x, 1, 1);
    Frames(1);
    EXPECT_THROW(s.Append(Linear(x, 1, 1)), std::logic_error);  // s has started
    EXPECT_THROW(s.AppendInterval(1), std::logic_error);
    // All the calls on it above threw and added nothing, so it is still empty here.
    EXPECT_FALSE(other.IsActive());  // an empty sequence ends at its first step
    EXPECT_THROW(engine.NewSequence().Append(started), std::logic_error);
}

}  // namespace
}  // namespace tapcast::platform
