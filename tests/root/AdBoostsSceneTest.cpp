// The two income ad boosts over the game's own scene and shipped data: the icons on the left
// offers column open the boost screens, a watched video starts the boost and closes the
// screen; start commands add up, reset the count-down and close a shown boost screen; both
// boosts ending in one tick end passive first; the no-ads-full purchase freezes both boosts
// on, and its owners' icon taps slide the multiplier info out until the pointer lifts.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "features/ad-boosts/Commands/AdBoostStartCmd.h"
#include "features/ad-boosts/Events/AdBoostEndedEvent.h"
#include "features/ad-boosts/Events/AdBoostStartedEvent.h"
#include "features/ad-boosts/Services/AdBoostsService.h"
#include "features/ad-boosts/UI/UiAdBoostIcon.h"
#include "features/ad-boosts/UI/UiAdBoostScreen.h"
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/income/Services/IncomeService.h"
#include "features/no-ads-full/Events/NoAdsFullPurchasedEvent.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/Pool.h"
#include "game/root/SystemsOrder.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/random/Random.h"
#include "platform/scene/Input.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/ShippedSceneTest.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::UiAdBoostIcon;
using features::UiAdPassiveBoostScreen;
using features::UiAdTapBoostScreen;
using shell::EIconId;

// A boost event as seen late in the frame: true for the tap boost.
struct FrameRecord {
    std::vector<bool> started;
    std::vector<bool> ended;
    std::vector<shell::ESoundType> sounds;
    void Clear() { *this = {}; }
};

class Recorder final : public plix::IPlixRunSystem {
public:
    explicit Recorder(FrameRecord& record) : _record(&record) {}
    void Run() override {
        for (const auto& e : _started) _record->started.push_back(e.IsTapBoost);
        for (const auto& e : _ended) _record->ended.push_back(e.IsTapBoost);
        for (const auto& e : _audio) _record->sounds.push_back(e.SoundType);
    }

private:
    plix::Pool<features::AdBoostStartedEvent> _started{this};
    plix::Pool<features::AdBoostEndedEvent> _ended{this};
    plix::Pool<shell::AudioPlayCmd> _audio{this};
    FrameRecord* _record;
};

void RegisterRecorder(shell::SystemsRegistry& registry, FrameRecord& record) {
    RegisterAtLastFreeMainPlace(registry, [&record] { return std::make_unique<Recorder>(record); });
}

class AdBoostsSceneTest : public ShippedSceneTest {
protected:
    void SetUp() override {
        platform::Random::Shared().Seed(5);
        Launch({.configure = [this](GameStartup& s) { RegisterRecorder(s.SystemsRegistry(), record); }});
        record.Clear();
    }

    ui::UiIconsPanel& Column() const { return launch->game->MainPanels().OffersLeftPanel.Require(); }
    UiAdBoostIcon& Icon(EIconId id) const { return Column().Get<UiAdBoostIcon>(id); }
    void Start(bool isTap, float duration) {
        auto& cmd = Signals().Get<features::AdBoostStartCmd>().Add();
        cmd.IsTapBoost = isTap;
        cmd.Duration = duration;
    }

    FrameRecord record;
};

// The passive icon stands above the tap icon; a tap on it opens its screen, a watched video
// starts the configured boost, closes the screen, and the icon's timer counts it down.
TEST_F(AdBoostsSceneTest, TheIconOpensItsScreenAndAVideoStartsTheBoostAndClosesIt) {
    ASSERT_TRUE(Column().IsShown(EIconId::AdPassiveBoost));
    ASSERT_TRUE(Column().IsShown(EIconId::AdTapBoost));
    EXPECT_GT(Icon(EIconId::AdPassiveBoost).RtMain().AnchoredPosition().y, Icon(EIconId::AdTapBoost).RtMain().AnchoredPosition().y)
        << "the passive icon stands above the tap icon";
    EXPECT_TRUE(Icon(EIconId::AdPassiveBoost)._proposeGO.Require().ActiveSelf()) << "off: the call to take it";

    Icon(EIconId::AdPassiveBoost)._button.Require().OnClick().Invoke();
    Step(3);
    auto& screen = Screen<UiAdPassiveBoostScreen>();
    ASSERT_TRUE(screen.IsShown());
    ads->ScriptShow(platform::AdFormat::Rewarded, {.outcome = platform::AdShowOutcome::Watched});
    screen._uiAdButton.Require().OnClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return Service<features::AdBoostsService>().IsPassiveBoostGoing(); }, 60 * 20));
    Step(3);
    EXPECT_FALSE(screen.IsShown());
    EXPECT_EQ(record.started, std::vector<bool>{false});
    EXPECT_FALSE(Service<features::AdBoostsService>().IsTapBoostGoing());
    EXPECT_FALSE(Icon(EIconId::AdPassiveBoost)._proposeGO.Require().ActiveSelf());
    const float first = Icon(EIconId::AdPassiveBoost)._timer.Require().Targ();
    EXPECT_NEAR(first, 1800, 2);
    Step(60 * 3);
    EXPECT_LT(Icon(EIconId::AdPassiveBoost)._timer.Require().Targ(), first - 1) << "the icon counts down";
}

// Extending adds to what is left, the part of a second gathered since the last tick is not
// taken off, and each start raises its event; a zero start still raises it and closes a shown
// boost screen.
TEST_F(AdBoostsSceneTest, StartsAddUpAndAZeroStartStillRaisesItsEventAndClosesTheScreen) {
    auto& boosts = Service<features::AdBoostsService>();
    Start(false, 300);
    Step(1);
    const double started = Secs();
    StepUntil([&] { return Secs() - started >= 100.5; }, 60 * 200);
    Start(false, 300);
    Step(1);
    EXPECT_NEAR(boosts.PassiveBoostSecsLeft(), 500, 1.5);
    EXPECT_EQ(record.started, (std::vector<bool>{false, false}));

    Icon(EIconId::AdTapBoost)._button.Require().OnClick().Invoke();
    Step(3);
    ASSERT_TRUE(Screen<UiAdTapBoostScreen>().IsShown());
    record.Clear();
    const float before = boosts.PassiveBoostSecsLeft();
    Start(true, 0);
    Step(3);
    EXPECT_EQ(record.started, std::vector<bool>{true});
    EXPECT_FALSE(boosts.IsTapBoostGoing());
    EXPECT_NEAR(boosts.PassiveBoostSecsLeft(), before, 0.1) << "the reset drops the gathered part";
    EXPECT_FALSE(Screen<UiAdTapBoostScreen>().IsShown());
}

// Both boosts running out in one tick end passive first; income is doubled only while on.
TEST_F(AdBoostsSceneTest, BothEndingInOneTickEndPassiveFirstAndIncomeDoublesWhileOn) {
    auto& income = Service<features::IncomeService>();
    const float passiveOff = income.PassiveFull();
    Start(false, 0.5f);
    Start(true, 0.5f);
    Step(2);
    EXPECT_NEAR(income.PassiveFull(), passiveOff * Context().Configs().AdOffers->AdBoostPassiveMult, passiveOff * 1e-6);
    ASSERT_TRUE(StepUntil([&] { return !record.ended.empty(); }, 60 * 3));
    EXPECT_EQ(record.ended, (std::vector<bool>{false, true}));
    Step(2);
    EXPECT_NEAR(income.PassiveFull(), passiveOff, passiveOff * 1e-6);
    EXPECT_TRUE(Icon(EIconId::AdTapBoost)._proposeGO.Require().ActiveSelf());
}

// The offer text: an hour on in hours, under it in minutes; the multiplier without decimals.
TEST_F(AdBoostsSceneTest, TheOfferTextUsesHoursFromAnHourOnAndMinutesBelow) {
    auto& screen = Screen<UiAdPassiveBoostScreen>();
    Icon(EIconId::AdPassiveBoost)._button.Require().OnClick().Invoke();
    Step(3);
    ASSERT_TRUE(screen.IsShown());
    screen.Set(3600, 2.f);
    EXPECT_EQ(screen._textLocalize.Require().LastText(), "x2 passive income for 1 h");
    screen.Set(3599, 3.f);
    EXPECT_EQ(screen._textLocalize.Require().LastText(), "x3 passive income for 60 min");
    CloseAnyScreen();
    auto& tap = Screen<UiAdTapBoostScreen>();
    Icon(EIconId::AdTapBoost)._button.Require().OnClick().Invoke();
    Step(3);
    ASSERT_TRUE(tap.IsShown());
    tap.Set(300, 2.5f);
    EXPECT_EQ(tap._textLocalize.Require().LastText(), "x2 tap income for 5 min");
}

// The purchase gives both boosts a second and freezes them; owners' icon taps slide the info
// out (no screen), a pointer release elsewhere slides it back with a tap sound.
TEST_F(AdBoostsSceneTest, TheNoAdsPurchaseFreezesBothBoostsAndIconTapsOpenTheInfo) {
    auto& boosts = Service<features::AdBoostsService>();
    Start(false, 40);
    Step(1);
    record.Clear();
    Game().IsNoAdsFullPurchased = true;
    Signals().Get<features::NoAdsFullPurchasedEvent>().Add();
    Step(1);
    EXPECT_EQ(record.started, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(boosts.TapBoostSecsLeft(), 1);
    const float passive = boosts.PassiveBoostSecsLeft();
    EXPECT_NEAR(passive, 41, 0.1);
    Step(60 * 5);
    EXPECT_FLOAT_EQ(boosts.TapBoostSecsLeft(), 1);
    EXPECT_FLOAT_EQ(boosts.PassiveBoostSecsLeft(), passive);
    EXPECT_TRUE(Icon(EIconId::AdTapBoost)._noAdsSwitcher.Require().IsNoAdsState());

    record.Clear();
    Icon(EIconId::AdTapBoost)._button.Require().OnClick().Invoke();
    Step(2);
    EXPECT_TRUE(Service<shell::ScreensService>().ShownScreenType().IsNull()) << "an owner's tap opens no screen";
    EXPECT_TRUE(Icon(EIconId::AdTapBoost)._info.Require().IsShown());
    auto& input = launch->scene.GetInput();
    input.SetMouseButton(0, true);
    Step(1);
    input.SetMouseButton(0, false);
    Step(2);
    EXPECT_FALSE(Icon(EIconId::AdTapBoost)._info.Require().IsShown());
    EXPECT_NE(std::find(record.sounds.begin(), record.sounds.end(), shell::ESoundType::ButtonTap), record.sounds.end());
}

// A boost counts on across a restart of the game from its saved seconds; an owner of the
// no-ads product whose save holds a boost at 0 (an older save) starts with that boost on at
// 1 s, frozen there.
TEST_F(AdBoostsSceneTest, ARestartGoesOnFromTheSavedBoostAndAnOwnersBoostAtZeroStartsAtOneSecond) {
    auto& boosts = Service<features::AdBoostsService>();
    Start(false, 300);
    Step(60 * 3);
    const float left = boosts.PassiveBoostSecsLeft();
    ASSERT_GT(left, 290);
    bool restarted = false;
    Context().GameRestart()([&] { restarted = true; });
    ASSERT_TRUE(StepUntil([&] { return restarted; }, 600));
    Step(60 * 2);
    auto& again = Service<features::AdBoostsService>();
    EXPECT_TRUE(again.IsPassiveBoostGoing());
    EXPECT_LT(again.PassiveBoostSecsLeft(), left);
    EXPECT_GT(again.PassiveBoostSecsLeft(), left - 10) << "the saved seconds go on";

    Game().IsNoAdsFullPurchased = true;
    Game().AdTapBoostSecsLeft = 0;
    Game().AdPassiveBoostSecsLeft = 40;
    restarted = false;
    Context().GameRestart()([&] { restarted = true; });
    ASSERT_TRUE(StepUntil([&] { return restarted; }, 600));
    Step(60 * 2);
    auto& owned = Service<features::AdBoostsService>();
    EXPECT_FLOAT_EQ(owned.TapBoostSecsLeft(), 1) << "a bought boost is not withheld";
    EXPECT_FLOAT_EQ(owned.PassiveBoostSecsLeft(), 40);
}

}  // namespace
}  // namespace tapcast::root::test
