/*
 * Checks the three time-driven scene components: an animator's state machine, clips played by
 * name, and particle systems. The host's fixed frame step turns clip lengths, exit times and
 * particle lives into frame counts. Listeners log the events and ends that the components raise,
 * which fixes their order as well as their timing. State set up before a component becomes active
 * matters, because a component may start by itself when it is first enabled.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/console/Console.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Animator.h"
#include "platform/scene/ClipAnimation.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Scene.h"

namespace tapcast::platform::scene {
namespace {

using Log = std::vector<std::string>;

FrameHostSettings Tenths() {
    FrameHostSettings s;
    // Tenths of a second divide the clip lengths evenly, so events and ends fall exactly on
    // frames.
    s.simulatedDelta = 0.1;
    return s;
}

// The area screen's shape: hidden and shown states switched by a bool, a trigger that hides,
// and a shown state that settles into a looping idle.
std::shared_ptr<AnimatorController> AreaController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"IsShow", AnimatorParameterType::Bool, 0}, {"Switch", AnimatorParameterType::Trigger, 0}};
    AnimatorLayerData layer;
    layer.name = "Base";
    layer.defaultState = "HIDE";
    // A clip lists its name, length in seconds, whether it loops, its events and its tracks. HIDE
    // and SHOW raise their event at 0.5 s, the very end of the clip, so event and end come in the
    // same frame.
    layer.states = {
        {"HIDE", {"hide", 0.5f, false, {{0.5f, "HidingEnd"}}, {}}, 1},
        {"SHOW", {"show", 0.5f, false, {{0.5f, "ShowingEnd"}}, {}}, 1},
        {"idle", {"idle", 1.0f, true, {}, {}}, 1},
    };
    // The second row has no condition and leaves SHOW at its exit time, 1, which is the clip's
    // full length. The third has an empty source name and applies from whichever state is current,
    // which lets the trigger hide from idle too.
    layer.transitions = {
        {"HIDE", "SHOW", {{"IsShow", AnimatorConditionMode::If, 0}}, false, 1},
        {"SHOW", "idle", {}, true, 1},
        {"", "HIDE", {{"Switch", AnimatorConditionMode::If, 0}}, false, 1},
    };
    c->layers.push_back(layer);
    return c;
}

struct World {
    World() : host(Tenths()), scene(host) {}
    Log log;
    FrameHost host;
    Scene scene;
    SceneObject& object = scene.CreateObject("area");
};

TEST(SceneAnimation, AnAnimatorFollowsItsParametersStatesAndExitTimes) {
    World w;
    Animator& animator = w.object.AddComponent<Animator>();
    animator.SetController(AreaController());
    animator.OnAnimationEvent().AddListener([&](const AnimationEvent& e) {
        // The source is the clip's name and not the state's, so the log says "hide" where the
        // state is "HIDE".
        w.log.push_back(std::to_string(w.host.FrameCount()) + ":" + std::string(e.source) + (e.isEnd ? " end" : " " + std::string(e.name)));
    });

    const auto state = [&] { return std::string(animator.GetCurrentAnimatorStateInfo(0).name); };
    // The default state is entered when the controller is set, before a frame has run.
    EXPECT_EQ(state(), "HIDE");
    w.host.StepFrames(6);
    EXPECT_EQ(state(), "HIDE");
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.2, 1e-5);  // runs on past its end

    animator.SetBool("IsShow", true);
    w.host.StepFrames(1);  // frame 7: the transition enters SHOW at time 0
    EXPECT_EQ(state(), "SHOW");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    w.host.StepFrames(5);  // frame 12: SHOW reaches its end and its exit time
    EXPECT_EQ(state(), "idle");
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).loop);

    animator.SetTrigger("Switch");
    EXPECT_TRUE(animator.IsTriggerSet("Switch"));
    w.host.StepFrames(1);
    EXPECT_EQ(state(), "HIDE");
    EXPECT_FALSE(animator.IsTriggerSet("Switch"));  // used up by the transition
    // A bool is not used up like the trigger. Left true, it would meet the condition that leads
    // from HIDE to SHOW.
    animator.SetBool("IsShow", false);

    // Play switches at once, in frame 13, without waiting for a step. The 1 s loop therefore ends
    // in frames 23 and 33, and after 25 frames stands at 2.5.
    animator.Play("idle");
    EXPECT_EQ(state(), "idle");
    w.host.StepFrames(25);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5, 1e-4);

    EXPECT_EQ(w.log, (Log{"5:hide HidingEnd", "5:hide end", "12:show ShowingEnd", "12:show end", "23:idle end",
                          "33:idle end"}));
}

TEST(SceneAnimation, AnAnimatorIsStillWhileInactiveAndReportsUnknownNames) {
    World w;
    Animator& animator = w.object.AddComponent<Animator>();
    animator.SetController(AreaController());
    w.object.SetActive(false);
    w.host.StepFrames(3);
    // The default state can be read while the object is inactive, but its time stands still.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    ConsoleRecorder console;
    animator.Play("NOPE");
    animator.SetBool("Missing", true);
    // One warning for each unknown name; neither call throws or changes the state.
    EXPECT_EQ(console.Texts(ConsoleKind::Warning).size(), 2u);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "HIDE");
    EXPECT_EQ(animator.GetLayerIndex("Base"), 0);
    // The controller has one layer, so index 1 is out of range, and that does throw.
    EXPECT_THROW(animator.GetCurrentAnimatorStateInfo(1), std::out_of_range);
    EXPECT_EQ(Animator::StringToHash("IsShow"), Animator::StringToHash("IsShow"));
    EXPECT_NE(Animator::StringToHash("IsShow"), Animator::StringToHash("Switch"));
}

TEST(SceneAnimation, AClipPlaysByNameWritesItsTracksAndStopsAtItsEnd) {
    World w;
    ClipAnimation& clips = w.object.AddComponent<ClipAnimation>();
    // The track rises from 0 to 1 over the clip's 0.4 s, so one frame of 0.1 s gives 0.25.
    clips.AddClip({"show", 0.4f, false, {{0.2f, "half"}}, {{"alpha", {{0, 0}, {0.4f, 1}}}}});
    clips.AddClip({"shake", 0.3f, true, {}, {}});
    clips.SetDefaultClip("show");
    // Lies outside the track's values, so a missing write could not pass for a result.
    float alpha = -1;
    clips.BindProperty("alpha", [&](float v) { alpha = v; });
    clips.OnAnimationEvent().AddListener([&](const AnimationEvent& e) {
        w.log.push_back(std::string(e.source) + (e.isEnd ? " end" : " " + std::string(e.name)));
    });

    EXPECT_FALSE(clips.Play("missing"));
    // Without a name the default clip is played.
    EXPECT_TRUE(clips.Play());
    EXPECT_TRUE(clips.IsPlaying("show"));
    w.host.StepFrames(1);
    EXPECT_NEAR(alpha, 0.25, 1e-5);
    w.host.StepFrames(3);
    EXPECT_FLOAT_EQ(alpha, 1);
    EXPECT_FALSE(clips.IsPlaying());

    clips.Play("shake");
    // Seven frames are 0.7 s, in which the 0.3 s loop ends twice, at 0.3 and 0.6.
    w.host.StepFrames(7);
    EXPECT_TRUE(clips.IsPlaying("shake"));
    EXPECT_EQ(clips.LastPlayed(), "shake");
    // The failed request for "missing" does not count as a play.
    EXPECT_EQ(clips.PlayCount(), 2);
    EXPECT_EQ(w.log, (Log{"show half", "show end", "shake end", "shake end"}));

    // Switched off, it keeps its clip but does not advance.
    clips.SetEnabled(false);
    const float before = clips.NormalizedTime();
    w.host.StepFrames(3);
    EXPECT_FLOAT_EQ(clips.NormalizedTime(), before);
}

TEST(SceneAnimation, EndsAndExitTimesCountFrameTimeAsTheTimeItStandsFor) {
    FrameHost host;  // 1/60 s frames
    Scene scene(host);
    SceneObject& object = scene.CreateObject("o");
    ClipAnimation& clips = object.AddComponent<ClipAnimation>();
    clips.AddClip({"pop", 0.1f, false, {}, {}});
    clips.AddClip({"spin", 0.1f, true, {}, {}});
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(AreaController());
    animator.SetBool("IsShow", true);
    int ends = 0;
    clips.OnAnimationEvent().AddListener([&](const AnimationEvent& e) { ends += e.isEnd ? 1 : 0; });

    clips.Play("pop");
    host.StepFrames(5);
    EXPECT_TRUE(clips.IsPlaying());
    // 0.1 s is six frames of 1/60 s. Added up in floating point, those steps can fall just short
    // of 0.1, and the clip must still end in the sixth frame and not the seventh.
    host.StepFrames(1);
    EXPECT_FALSE(clips.IsPlaying());
    clips.Play("spin");
    host.StepFrames(60);
    // One end from "pop" and 60 / 6 = 10 from "spin". Losing a frame in each loop would leave
    // fewer. The animator's own ends are not counted, since the listener is on the clips.
    EXPECT_EQ(ends, 1 + 10);
    // SHOW (0.5 s) entered at frame 1 gives way to idle 30 frames later.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "idle");
}

TEST(SceneAnimation, ClipsPlayAutomaticallyOnceWhenFirstEnabled) {
    World w;
    // Inactive before the component is added, so the clip and the automatic start can be set up
    // before it is first enabled.
    w.object.SetActive(false);
    ClipAnimation& clips = w.object.AddComponent<ClipAnimation>();
    clips.AddClip({"idle", 1, true, {}, {}});
    clips.SetDefaultClip("idle");
    clips.SetPlayAutomatically(true);
    EXPECT_FALSE(clips.IsPlaying());
    w.object.SetActive(true);
    EXPECT_TRUE(clips.IsPlaying("idle"));
    clips.Stop();
    w.object.SetActive(false);
    w.object.SetActive(true);
    // The automatic start belongs to the first enabling; after a stop, switching the object off
    // and on does not play the clip again.
    EXPECT_FALSE(clips.IsPlaying());
}

TEST(SceneAnimation, ParticlesEmitLiveAndFinishAfterTheyStopEmitting) {
    World w;
    ParticleSystem& p = w.object.AddComponent<ParticleSystem>();  // plays on awake: 10 per second, 1 s each
    EXPECT_TRUE(p.IsPlaying());
    w.host.StepFrames(5);
    EXPECT_EQ(p.ParticleCount(), 5);
    w.host.StepFrames(10);
    // Fifteen were emitted in 15 frames, and the first five have lived out their second.
    EXPECT_EQ(p.ParticleCount(), 10);
    EXPECT_FLOAT_EQ(p.EmissionRate(), 10);

    p.Stop();
    // An explicit stop ends playing at once, though the ten particles live on and keep the system
    // alive until the last one is gone.
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_FALSE(p.IsEmitting());
    EXPECT_TRUE(p.IsAlive());
    w.host.StepFrames(5);
    EXPECT_EQ(p.ParticleCount(), 5);
    w.host.StepFrames(5);
    EXPECT_EQ(p.ParticleCount(), 0);
    EXPECT_TRUE(p.IsStopped());

    // A child system follows Play and Stop with children; a clearing stop ends them at once.
    ParticleSystem& child = w.scene.CreateObject("sparks", &w.object).AddComponent<ParticleSystem>();
    // The child started playing by itself when it was added. Clearing it first shows that it is
    // the parent's Play that starts it again.
    child.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    p.Play();
    EXPECT_TRUE(child.IsPlaying());
    w.host.StepFrames(3);
    p.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_FALSE(child.IsAlive());
}

TEST(SceneAnimation, AParticleSystemThatRunsOutItsDurationPlaysUntilItsLastParticle) {
    World w;
    ParticleSystem& p = w.object.AddComponent<ParticleSystem>();
    // The new system is already playing and looping, so it is stopped and emptied before its loop
    // and duration are changed.
    p.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    p.SetLoop(false);
    p.SetDuration(0.5f);
    p.Play(false);
    w.host.StepFrames(5);
    EXPECT_FALSE(p.IsEmitting());
    // Emission ends at 0.5 s after five particles. Unlike after Stop, the system still counts as
    // playing while they live; the last is gone by 1.5 s, 15 frames in.
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_EQ(p.ParticleCount(), 5);
    w.host.StepFrames(10);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(p.ParticleCount(), 0);
}

}  // namespace
}  // namespace tapcast::platform::scene
