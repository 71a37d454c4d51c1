// The game button: press tween, the sound and vibration commands on pointer down, nothing
// while not interactable, and click listeners replaced.

#include <gtest/gtest.h>

#include <string>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/signals/VibrationCmd.h"
#include "platform/scene/PointerEvents.h"
#include "tests/ui/WidgetsTestSupport.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::ui::test {
namespace {

namespace sc = platform::scene;
using shell::ESoundType;

// Tests set the button's fields first and call Init themselves, because the fixture leaves the
// button uninitialised. Time passes only when a test steps the host.
class UiButtonTest : public ::testing::Test {
protected:
    void Down() {
        sc::PointerEventData data;
        sc::pointer_events::SendPointerDown(object, data);
    }
    void Up() {
        sc::PointerEventData data;
        sc::pointer_events::SendPointerUp(object, data);
    }
    sc::Vector3 Scale() const { return object.GetTransform().LocalScale(); }
    // Both accessors return the context's live signal, so a count includes whatever earlier
    // presses added until OnFrameEnd empties it.
    plix::PlixSignal<shell::AudioPlayCmd>& Sounds() { return world.context.PlixSignals().Get<shell::AudioPlayCmd>(); }
    plix::PlixSignal<shell::VibrationCmd>& Vibrations() { return world.context.PlixSignals().Get<shell::VibrationCmd>(); }

    // A frame lasts 0.025 s, so StepFrames(4) covers the 0.1 s press. The world is declared first
    // because the object and button references below are made from it.
    UiWorld world{0.025};
    sc::SceneObject& object = world.Ui("buy");
    UiButton& button = object.AddComponent<UiButton>();
};

TEST_F(UiButtonTest, ItsColourTransitionIsOffFromCreation) {
    EXPECT_EQ(button.Transition(), sc::SelectableTransition::None);
}

TEST_F(UiButtonTest, PressScalesToNinetyPercentInATenthAndBackOnRelease) {
    // A rest scale other than 1 shows that the press is relative: 2 * 0.9 = 1.8, where an absolute
    // target would give 0.9. Z is left at 1.
    object.GetTransform().SetLocalScale({2, 2, 1});
    button.Init(world.context);
    world.host.StepFrames(2);
    EXPECT_EQ(Scale(), (sc::Vector3{2, 2, 1}));  // built paused

    Down();
    world.host.StepFrames(4);
    EXPECT_FLOAT_EQ(Scale().x, 1.8f);
    EXPECT_FLOAT_EQ(Scale().y, 1.8f);
    EXPECT_FLOAT_EQ(Scale().z, 1);
    EXPECT_TRUE(button.PressAnim().IsActive());  // kept after completing

    Up();
    world.host.StepFrames(4);
    EXPECT_FLOAT_EQ(Scale().x, 2);

    // Pressed again: the same tween plays.
    Down();
    // Two frames are 0.05 s, half of the press, so the scale must lie strictly between 2 and 1.8.
    // The release then starts from this half-way point and must still end at 2.
    world.host.StepFrames(2);
    EXPECT_GT(Scale().x, 1.8f);
    EXPECT_LT(Scale().x, 2);
    Up();
    world.host.StepFrames(4);
    EXPECT_FLOAT_EQ(Scale().x, 2);
}

// The scale changes after Init, so a rest scale stored at build time would press to 0.9 and
// release to 1. Reading it at the press gives 0.5 * 0.9 = 0.45 and a return to 0.5.
TEST_F(UiButtonTest, ARestScaleChangedSinceTheBuildIsTakenAtTheNextPress) {
    button.Init(world.context);
    object.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    Down();
    world.host.StepFrames(4);
    EXPECT_FLOAT_EQ(Scale().x, 0.45f);
    Up();
    world.host.StepFrames(4);
    EXPECT_FLOAT_EQ(Scale().x, 0.5f);
}

TEST_F(UiButtonTest, AnOverriddenTransformIsAnimatedInstead) {
    sc::SceneObject& icon = world.Ui("icon", &object);
    // The override flag and its target are set before Init, and the button's own scale must then
    // stay at 1 while the child shrinks.
    button._isOverrideAnimTransform = true;
    button._animTransform = icon.GetRectTransform();
    button.Init(world.context);
    Down();
    world.host.StepFrames(4);
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(Scale().x, 1);
}

TEST_F(UiButtonTest, PointerDownAddsTheSoundAndTheLightVibrationItIsSetFor) {
    struct Case {
        ESoundType sound;
        bool vibration;
        int sounds;
        int vibrations;
    };
    // The rows cover the four on and off combinations of sound and vibration, so neither setting
    // can depend on the other.
    const Case cases[] = {
        {ESoundType::NoSound, true, 0, 1},
        {ESoundType::ButtonTap, true, 1, 1},
        {ESoundType::StuffsScreenOpen, false, 1, 0},
        {ESoundType::NoSound, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(plix::EnumToString(c.sound)));
        // Each row gets a new button, so no subscription from an earlier row can add to its
        // counts.
        UiButton& b = world.Ui("b").AddComponent<UiButton>();
        b._soundType = c.sound;
        b._isVibrationOn = c.vibration;
        b.Init(world.context);
        sc::PointerEventData data;
        sc::pointer_events::SendPointerDown(b.Owner(), data);
        ASSERT_EQ(Sounds().Count(), c.sounds);
        ASSERT_EQ(Vibrations().Count(), c.vibrations);
        for (const auto& cmd : Sounds()) EXPECT_EQ(cmd.SoundType, c.sound);
        for (const auto& cmd : Vibrations()) EXPECT_FALSE(cmd.IsHeavy);
        sc::pointer_events::SendPointerUp(b.Owner(), data);
        EXPECT_EQ(Sounds().Count(), c.sounds);  // release adds nothing
        // The signals outlive the button's press, so they are emptied between rows. Without this
        // the second row would find two vibrations, its own and the first row's.
        world.context.PlixSignals().OnFrameEnd();
    }
}

TEST_F(UiButtonTest, InitAgainReplacesItsOwnSubscriptionsAndKeepsOthers) {
    // Owners initialise their buttons at every start of the game, restarts included.
    button._soundType = ESoundType::ButtonTap;
    int downs = 0;
    int ups = 0;
    button.Init(world.context);
    button.EvPointerDown.AddListener([&] { ++downs; });
    button.EvPointerUp.AddListener([&] { ++ups; });
    // Three Inits in all must leave one subscription of the button's own. Stacked ones would give
    // three sounds below, while clearing the whole event would leave downs at 0.
    button.Init(world.context);
    button.Init(world.context);
    Down();
    EXPECT_EQ(Sounds().Count(), 1);
    EXPECT_EQ(Vibrations().Count(), 1);
    EXPECT_EQ(downs, 1);
    world.host.StepFrames(4);
    EXPECT_FLOAT_EQ(Scale().x, 0.9f);
    Up();
    EXPECT_EQ(ups, 1);
    world.host.StepFrames(4);
    EXPECT_FLOAT_EQ(Scale().x, 1);
    // Empties the first press's commands, so that the empty checks below speak of the second press
    // alone.
    world.context.PlixSignals().OnFrameEnd();

    // Switched off between two starts: the second Init takes the sound and vibration back.
    button._soundType = ESoundType::NoSound;
    button._isVibrationOn = false;
    button.Init(world.context);
    Down();
    EXPECT_TRUE(Sounds().IsEmpty());
    EXPECT_TRUE(Vibrations().IsEmpty());
    // The test's listener has now survived four Inits and heard both presses.
    EXPECT_EQ(downs, 2);
}

TEST_F(UiButtonTest, ANonInteractableButtonRaisesNothing) {
    button._soundType = ESoundType::ButtonTap;
    button.Init(world.context);
    int downs = 0;
    button.EvPointerDown.AddListener([&] { ++downs; });
    // Interactability is switched off after Init, so it has to be checked at the press. The
    // listener added above stays silent too, which puts the check ahead of the event and not just
    // ahead of the commands.
    button.SetInteractable(false);
    Down();
    world.host.StepFrames(4);
    EXPECT_EQ(downs, 0);
    EXPECT_TRUE(Sounds().IsEmpty());
    EXPECT_TRUE(Vibrations().IsEmpty());
    EXPECT_FLOAT_EQ(Scale().x, 1);
}

TEST_F(UiButtonTest, WithTheAnimationOffNoTweenIsBuilt) {
    button._isPressAnimOn = false;
    button.Init(world.context);
    Down();
    world.host.StepFrames(4);
    EXPECT_FALSE(button.PressAnim().IsActive());
    EXPECT_FLOAT_EQ(Scale().x, 1);
    // Turning the animation off leaves the vibration alone, which is on without being set here.
    // The command is still counted after four frames because stepping the host does not call
    // OnFrameEnd.
    EXPECT_EQ(Vibrations().Count(), 1);
}

TEST_F(UiButtonTest, UpdateOnClickReplacesEveryClickListener) {
    int first = 0;
    int second = 0;
    button.OnClick().AddListener([&] { ++first; });
    button.UpdateOnClick([&] { ++second; });
    sc::PointerEventData data;
    Down();
    sc::pointer_events::SendPointerClick(object, data);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // Init gives the button pointer-down subscriptions of its own, so that RemoveAllListeners has
    // something to remove besides the click listener.
    button.Init(world.context);
    button.RemoveAllListeners();
    Down();
    sc::pointer_events::SendPointerClick(object, data);
    EXPECT_EQ(second, 1);
    // Nothing empties the signal in this test, so this covers both presses: the one before Init
    // and the one after the listeners were removed.
    EXPECT_TRUE(Vibrations().IsEmpty());
}

TEST_F(UiButtonTest, ACopiedButtonKeepsItsSettingsAndAnimatesItsOwnPart) {
    sc::SceneObject& icon = world.Ui("icon", &object);
    button._isOverrideAnimTransform = true;
    button._animTransform = icon.GetRectTransform();
    button._soundType = ESoundType::Pulse;
    // The copy is taken before Init, so it carries settings but no subscriptions and needs an Init
    // of its own.
    sc::SceneObject& copy = world.scene.Instantiate(object);
    auto* copied = copy.GetComponent<UiButton>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->_soundType, ESoundType::Pulse);
    // The reference to the child must be redirected to the copy's own child. If it still named the
    // original icon, pressing the copy would shrink the wrong object.
    EXPECT_EQ(copied->_animTransform.Get(), copy.Child(0).GetRectTransform());
    copied->Init(world.context);
    sc::PointerEventData data;
    sc::pointer_events::SendPointerDown(copy, data);
    world.host.StepFrames(4);
    EXPECT_FLOAT_EQ(copy.Child(0).GetTransform().LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 1);
    // A completed press tween is kept, so the copy is destroyed while it still has one. The extra
    // frame gives the engine a chance to touch the destroyed transform.
    world.scene.Destroy(copy);
    world.host.StepFrames(1);
}

}  // namespace
}  // namespace tapcast::ui::test
