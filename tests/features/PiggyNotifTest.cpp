// The piggy popup on simulated time, over its own small scene: the pop-in and hide sequences'
// scales at their frames, the count-up with its sound after the pop-in, the hide after the
// show seconds, a second request during the count going on to the newer gold and moving the
// hide time, a request during the hide starting the show again, and the tap's screen command.

#include <gtest/gtest.h>

#include <memory>

#include "features/gold/UI/UiPiggyNotif.h"
#include "features/gold/UI/UiPiggyNotifAnim.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenEngine.h"
#include "tests/features/OfflineIncomeWorld.h"
#include "ui/numbers/UiNumbColor.h"
#include "ui/numbers/UiNumbFastToSlow.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features::test {
namespace {

constexpr double kFrame = 1.0 / 24;  // the sequences' own frame

class PiggyNotifTest : public ::testing::Test {
protected:
    PiggyNotifTest() : host(Frames()), scene(host) {
        engine.Attach(host);
        context.signals = &signals;
        platform::scene::SceneObject& object = scene.CreateUiObject("PiggyNotif");
        button = &object.AddComponent<ui::UiButton>();
        anim = &object.AddComponent<UiPiggyNotifAnim>();
        notif = &object.AddComponent<UiPiggyNotif>();
        icon = &scene.CreateUiObject("Icon", &object);
        back = &scene.CreateUiObject("Back", &object);
        platform::scene::SceneObject& number = scene.CreateUiObject("Number", back);
        number.AddComponent<platform::scene::Label>();
        notif->_numb = &number.AddComponent<ui::UiNumbFastToSlow>();
        notif->_numbColor = &number.AddComponent<ui::UiNumbColor>();
        notif->_fullGO = &scene.CreateUiObject("Full", back);
        anim->_icon = &icon->GetTransform();
        anim->_back = &back->GetTransform();
        notif->_anim = anim;
        notif->_tapButton = button;
        notif->_showSecs = 3;
        notif->_delayAfterShow = 0.5f;
        notif->_delayBeforeHide = 0.5f;
        notif->Init(context);
        object.SetActive(false);
    }
    ~PiggyNotifTest() override { engine.Detach(); }

    static platform::FrameHostSettings Frames() {
        platform::FrameHostSettings s;
        s.simulatedDelta = kFrame;  // one step per sequence frame
        return s;
    }
    void Step(int frames = 1) { host.StepFrames(static_cast<std::uint64_t>(frames)); }
    // Sounds of the popup asked for in the frames stepped, counted each frame.
    int SoundsOver(int frames) {
        int n = 0;
        for (int i = 0; i < frames; ++i) {
            Step();
            for (const shell::AudioPlayCmd& cmd : signals.Get<shell::AudioPlayCmd>())
                n += cmd.SoundType == shell::ESoundType::PiggyNotif ? 1 : 0;
            signals.Get<shell::AudioPlayCmd>().DellAll();
        }
        return n;
    }
    platform::scene::Vector3 IconScale() const { return icon->GetTransform().LocalScale(); }
    platform::scene::Vector3 BackScale() const { return back->GetTransform().LocalScale(); }
    float Shown() const { return notif->_numb.Require().Curr(); }

    platform::FrameHost host;
    platform::TweenEngine engine;
    platform::scene::Scene scene;
    plix::PlixSignalsContext signals;
    OfflineTestContext context;
    ui::UiButton* button = nullptr;
    UiPiggyNotifAnim* anim = nullptr;
    UiPiggyNotif* notif = nullptr;
    platform::scene::SceneObject* icon = nullptr;
    platform::scene::SceneObject* back = nullptr;
};

TEST_F(PiggyNotifTest, TheShowSequencePopsTheIconInAndStretchesThePlateAtItsFrames) {
    notif->SetGold(100);
    notif->Show(130, false);
    EXPECT_TRUE(notif->Owner().ActiveSelf());
    EXPECT_FALSE(notif->_fullGO.Require().ActiveSelf());
    EXPECT_FLOAT_EQ(Shown(), 100) << "the count starts from the gold shown last";
    EXPECT_FLOAT_EQ(IconScale().x, 0);
    EXPECT_FLOAT_EQ(BackScale().x, 0);
    Step(6);
    EXPECT_NEAR(IconScale().x, 1.1f, 1e-3);
    EXPECT_NEAR(IconScale().y, 1.0f, 1e-3);
    Step(4);
    EXPECT_NEAR(IconScale().x, 0.8f, 1e-3);
    EXPECT_NEAR(IconScale().y, 0.95f, 1e-3);
    EXPECT_FLOAT_EQ(BackScale().x, 0) << "the plate waits until 0.5 s";
    Step(7);  // frame 17: the plate at its widest
    EXPECT_NEAR(BackScale().x, 1.05f, 1e-3);
    Step(4);  // frame 21: all at rest
    EXPECT_NEAR(BackScale().x, 1.0f, 1e-3);
    EXPECT_NEAR(IconScale().x, 1.0f, 1e-3);
}

TEST_F(PiggyNotifTest, TheCountComesAfterThePopInWithItsSoundAndThePopupHidesAfterItsSeconds) {
    notif->SetGold(100);
    notif->Show(130, true);
    EXPECT_TRUE(notif->_fullGO.Require().ActiveSelf());
    EXPECT_EQ(SoundsOver(11), 0);
    EXPECT_EQ(SoundsOver(2), 1) << "one sound after the pop-in's delay";
    // Three seconds after the request the hide sequence runs its 11 frames, then the object goes.
    Step(72 - 13 - 1);
    EXPECT_TRUE(notif->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(Shown(), 130) << "the count did not reach the gold";
    Step(3);
    EXPECT_FALSE(notif->IsShowing());
    Step(12);
    EXPECT_FALSE(notif->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(IconScale().x, 0);
    EXPECT_FLOAT_EQ(BackScale().x, 0);
    // The next show counts from the last gold.
    notif->Show(150, false);
    EXPECT_FLOAT_EQ(Shown(), 130);
}

TEST_F(PiggyNotifTest, ASecondRequestDuringTheCountGoesOnToTheNewerGoldAndMovesTheHideTime) {
    notif->SetGold(0);
    notif->Show(50, false);
    EXPECT_EQ(SoundsOver(24), 1);  // one second in: counting
    const double firstHide = notif->HideTime();
    notif->Show(80, false);
    EXPECT_GT(notif->HideTime(), firstHide);
    EXPECT_EQ(SoundsOver(48), 0) << "one sound per showing";
    // After the count's wait the number goes on to the newer gold; the popup stays past the
    // first request's hide time, up to the second's.
    Step(20);
    EXPECT_FLOAT_EQ(notif->_numb.Require().Targ(), 80);
    EXPECT_GT(Shown(), 50);
    EXPECT_TRUE(notif->IsShowing());
    Step(30);
    EXPECT_FALSE(notif->Owner().ActiveSelf());
}

TEST_F(PiggyNotifTest, ARequestDuringTheHideStartsTheShowAgainAndKeepsThePopupUp) {
    notif->SetGold(0);
    notif->Show(10, false);
    Step(24 * 3 + 4);  // the hide has begun
    ASSERT_FALSE(notif->IsShowing());
    ASSERT_TRUE(anim->TweenHide().IsPlaying());
    notif->Show(20, false);
    EXPECT_FALSE(anim->TweenHide().IsPlaying());
    EXPECT_FLOAT_EQ(IconScale().x, 0) << "the show starts again from nothing";
    Step(12);
    EXPECT_TRUE(notif->Owner().ActiveSelf());
    EXPECT_TRUE(notif->IsShowing());
}

TEST_F(PiggyNotifTest, ATapAsksForTheDonationShop) {
    notif->Show(10, false);
    button->OnClick().Invoke();
    auto& show = signals.Get<shell::ScreenShowCmd>();
    ASSERT_EQ(show.Count(), 1);
    EXPECT_EQ(show.GetAny().ScreenType.Name(), "UiDonateShopScreen");
}

}  // namespace
}  // namespace tapcast::features::test
