/*
 * Runs a routine that waits for an animator's HIDE state to end and then sets a flag, with time
 * moved on by stepping the frame host. The cases cover a wait begun before the state, a state left
 * midway, one already finished and an animator destroyed during the wait.
 */
#include <memory>

#include <gtest/gtest.h>

#include "game/shell/helpers/AnimatorExtensions.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

namespace tapcast::shell {
namespace {

using namespace platform::scene;

class Runner final : public Behaviour {};

// The flag is bound by reference and written only after the wait returns, so it must still be
// alive then; the tests pass a fixture member.
Routine WaitThenMark(Ref<Animator> animator, bool& done) {
    co_await AnimatorExtensions::CrWaitStateEnd(animator, "HIDE", 0);
    done = true;
}

struct AnimatorWorld : ::testing::Test {
    AnimatorWorld() : scene(host) {
        auto c = std::make_shared<AnimatorController>();
        AnimatorLayerData layer;
        layer.name = "Base";
        layer.states = {{"IDLE", {"idle", 1.0f, true, {}, {}}, 1}, {"HIDE", {"hide", 0.5f, false, {}, {}}, 1},
                        {"OTHER", {"other", 1.0f, true, {}, {}}, 1}};
        c->layers = {layer};
        animator.SetController(c);
    }
    platform::FrameHost host;
    Scene scene;
    SceneObject& object = scene.CreateObject("screen");
    Animator& animator = object.AddComponent<Animator>();
    Runner& runner = object.AddComponent<Runner>();
    bool done = false;
};

using AnimatorExtensionsTest = AnimatorWorld;

TEST_F(AnimatorExtensionsTest, WaitsForTheStateThenForItsEnd) {
    runner.StartRoutine(WaitThenMark(&animator, done));
    host.StepFor(1.0);
    EXPECT_FALSE(done);  // the state has not begun
    animator.Play("HIDE");
    // HIDE's clip is 0.5 s long: at 0.4 s the wait must still hold, and 0.2 s more makes 0.6 s,
    // past the end.
    host.StepFor(0.4);
    EXPECT_FALSE(done);
    host.StepFor(0.2);
    EXPECT_TRUE(done);
    EXPECT_GE(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(AnimatorExtensionsTest, EndsWhenTheLayerLeavesTheState) {
    animator.Play("HIDE");
    runner.StartRoutine(WaitThenMark(&animator, done));
    host.StepFor(0.1);
    // After 0.1 s of 0.5 s the clip is far from its end, so only leaving the state can finish the
    // wait.
    animator.Play("OTHER");
    host.StepFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(AnimatorExtensionsTest, EndsAtOnceForAFinishedStateOrAGoneAnimator) {
    animator.Play("HIDE", 0, 1.0f);
    runner.StartRoutine(WaitThenMark(&animator, done));
    EXPECT_TRUE(done);  // both tests hold before the first wait

    done = false;
    animator.Play("IDLE");
    runner.StartRoutine(WaitThenMark(&animator, done));
    // HIDE is not playing here, so without the destruction the wait would go on.
    scene.Destroy(animator);
    host.StepFrames(1);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace tapcast::shell
