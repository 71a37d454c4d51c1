// The multi-reward and progressive gold offers over the game's own scene and shipped data:
// the bottom-panel button and its badge, the screen opened from it, a watched video
// unlocking the first reward with the views, badge and timers following, a tap taking it
// (paid the next frame with the source Ad); the gold chain's icon opening its screen, a video
// paying the chain's first reward and closing it, the chain's area switching with its screen
// open, and the screen withdrawing its video when it closes.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "features/ad-multi-rv/Services/AdMultiRvService.h"
#include "features/ad-multi-rv/UI/UiAdMultiRvButton.h"
#include "features/ad-multi-rv/UI/UiAdMultiRvScreen.h"
#include "features/ad-progressive-gold/Services/AdProgressiveService.h"
#include "features/no-ads-full/Events/NoAdsFullPurchasedEvent.h"
#include "features/ad-progressive-gold/UI/UiAdProgressiveGoldScreen.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "framework/systems/Pool.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "platform/random/Random.h"
#include "tests/root/ShippedSceneTest.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiBotPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::AdMultiRvService;
using features::UiAdMultiRvScreen;
using shell::EAdMultiRvRewardState;

struct Applied {
    shell::ESource source = shell::ESource::None;
    std::optional<shell::EAdId> ad;
};

class Recorder final : public plix::IPlixRunSystem {
public:
    explicit Recorder(std::vector<Applied>& applied) : _applied(&applied) {}
    void Run() override {
        for (const auto& e : _events)
            if (e.SourceAdId == shell::EAdId::AdMultiRv || e.SourceAdId == shell::EAdId::AdGoldProgressive)
                _applied->push_back({e.Source, e.SourceAdId});
    }

private:
    plix::Pool<features::RewardAppliedEvent> _events{this};
    std::vector<Applied>* _applied;
};

class AdMultiRvSceneTest : public ShippedSceneTest {
protected:
    void SetUp() override {
        platform::Random::Shared().Seed(7);
        Launch({.configure = [this](GameStartup& s) {
            RegisterAtLastFreeMainPlace(s.SystemsRegistry(), [this] { return std::make_unique<Recorder>(applied); });
        }});
    }
    const ui::UiMainPanels& Panels() const { return launch->game->MainPanels(); }
    features::UiAdMultiRvButton& Button() const { return Panels().BotPanel->AdMultiRvButton().As<features::UiAdMultiRvButton>(); }
    void RelocateTo(int area) {
        Game().Area = area;
        Signals().Get<shell::AreaRelocatedEvent>().Add();
        Step();
    }
    void WatchWith(features::UiAdButton& button) {
        ads->ScriptShow(platform::AdFormat::Rewarded, {.outcome = platform::AdShowOutcome::Watched});
        button.OnClick().Invoke();
    }

    std::vector<Applied> applied;
};

TEST_F(AdMultiRvSceneTest, TheButtonOpensTheScreenWhereAVideoUnlocksARewardThatATapTakes) {
    auto& offer = Service<AdMultiRvService>();
    ASSERT_EQ(offer.State(), shell::EAdMultiRvState::NotStarted);
    EXPECT_FALSE(Button().IsVisible()) << "below the offer's area";
    RelocateTo(1);
    ASSERT_TRUE(Button().IsVisible());
    EXPECT_EQ(Button().IndicatorValue(), 1) << "a video may be watched";

    Button()._button.Require().OnClick().Invoke();
    Step(3);
    auto& screen = Screen<UiAdMultiRvScreen>();
    ASSERT_TRUE(screen.IsShown());
    EXPECT_FALSE(screen._refreshTimerGO->ActiveSelf()) << "nothing unlocked";
    EXPECT_FLOAT_EQ(screen._progressBarMask->FillAmount(), 0.25f / 5);
    EXPECT_EQ(screen._rewardViews[0]->_stateGroup->State(), static_cast<int>(EAdMultiRvRewardState::AdReady));
    EXPECT_EQ(screen._rewardViews[1]->_stateGroup->State(), static_cast<int>(EAdMultiRvRewardState::Locked));

    WatchWith(screen._adButton.Require());
    ASSERT_TRUE(StepUntil([&] { return offer.UnlockedRewardsCount() == 1; }, 60 * 30));
    Step(2);
    EXPECT_EQ(screen._rewardViews[0]->_stateGroup->State(), static_cast<int>(EAdMultiRvRewardState::ReadyToTake));
    EXPECT_TRUE(screen._rewardViews[0]->IsPulsing());
    EXPECT_EQ(screen._rewardViews[1]->_stateGroup->State(), static_cast<int>(EAdMultiRvRewardState::WaitAd));
    EXPECT_EQ(screen._rewardViews[1]->_countText->Text().substr(0, 4), "00:0") << "the ad cooldown in place of the amount";
    EXPECT_TRUE(screen._refreshTimerGO->ActiveSelf());
    EXPECT_EQ(screen._adButtonState->State(), static_cast<int>(UiAdMultiRvScreen::EAdButtonState::Locked));
    EXPECT_EQ(Button().IndicatorValue(), 1) << "a reward waits to be taken";

    applied.clear();
    screen._rewardViews[0]->_button.Require().OnClick().Invoke();
    Step();
    EXPECT_TRUE(applied.empty()) << "paid the next frame";
    Step();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].source, shell::ESource::Ad);
    EXPECT_EQ(applied[0].ad, shell::EAdId::AdMultiRv);
    EXPECT_EQ(screen._rewardViews[0]->_stateGroup->State(), static_cast<int>(EAdMultiRvRewardState::Taken));
    EXPECT_FALSE(screen._rewardViews[0]->IsPulsing());
    EXPECT_EQ(Button().IndicatorValue(), 0) << "nothing to do during the cooldown";

    // The no-ads purchase unlocks the rest: an owner sees no paid refresh, and the views that
    // became ready pulse in step.
    Game().IsNoAdsFullPurchased = true;
    Signals().Get<features::NoAdsFullPurchasedEvent>().Add();
    Step(10);
    EXPECT_EQ(offer.State(), shell::EAdMultiRvState::AllUnlocked);
    EXPECT_EQ(screen._adButtonState->State(), static_cast<int>(UiAdMultiRvScreen::EAdButtonState::Locked));
    EXPECT_TRUE(screen._rewardViews[1]->IsPulsing());
    EXPECT_DOUBLE_EQ(screen._rewardViews[1]->PulseAnimCurrTime(), screen._rewardViews[4]->PulseAnimCurrTime());
    EXPECT_FLOAT_EQ(screen._progressBarMask->FillAmount(), 1);
}

// A saved reward the screen cannot show (the config check keeps such rewards out of the sets)
// is logged once and drawn without an amount; the rest of the row is drawn.
TEST_F(AdMultiRvSceneTest, ARewardWithoutADisplayIsLoggedOnceAndShownWithoutAnAmount) {
    RelocateTo(1);
    Game().AdMultiRv->Rewards[2] = shell::RewardHolder(shell::RewardNoAds{});
    auto& screen = Screen<UiAdMultiRvScreen>();
    for (int i = 0; i < 2; ++i) {
        Button()._button.Require().OnClick().Invoke();
        Step(3);
        ASSERT_TRUE(screen.IsShown());
        CloseAnyScreen();
    }
    EXPECT_EQ(launch->LoggedCount("[Error][DM_LOG:: Mixed] failed extract reward display for NoAds"), 1);
    EXPECT_EQ(screen._rewardViews[2]->_countText->Text(), "");
    EXPECT_NE(screen._rewardViews[0]->_countText->Text(), "");
}

TEST_F(AdMultiRvSceneTest, TheGoldChainsIconOpensItsScreenAndAVideoPaysTheFirstRewardAndClosesIt) {
    auto& chain = Service<features::AdProgressiveService>();
    ASSERT_TRUE(chain.IsActive());
    ui::UiIconsPanel& column = Panels().OffersRightPanel.Require();
    column.Show(shell::EIconId::AdProgressiveGold, false);
    Step(30);
    Signals().Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::AdProgressiveGold;
    Step(3);
    auto& screen = Screen<features::UiAdProgressiveGoldScreen>();
    ASSERT_TRUE(screen.IsShown());
    EXPECT_FLOAT_EQ(screen._progressBarMask->FillAmount(), 0);

    // Closed while its video is asked for: the request is withdrawn with it.
    screen._adButton->OnClick().Invoke();
    CloseAnyScreen();
    EXPECT_FALSE(screen._adButton->IsLoading());

    column.Show(shell::EIconId::AdProgressiveGold, false);
    Step(30);
    Signals().Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::AdProgressiveGold;
    Step(3);
    ASSERT_TRUE(screen.IsShown());
    applied.clear();
    WatchWith(screen._adButton.Require());
    ASSERT_TRUE(StepUntil([&] { return chain.RewardsTakenCount() == 1; }, 60 * 30));
    Step(3);
    EXPECT_FALSE(screen.IsShown()) << "each paid reward closes the screen";
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].ad, shell::EAdId::AdGoldProgressive);

    // A cooldown ending with the screen open switches the chain to the current area at once.
    Game().Area = 3;
    column.Show(shell::EIconId::AdProgressiveGold, false);
    Step(30);
    Signals().Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::AdProgressiveGold;
    Step(3);
    ASSERT_TRUE(screen.IsShown());
    Signals().Get<shell::OfflineTimePassedEvent>().Add().Secs = chain.SecsLeft() + 1;
    Step(3);
    EXPECT_EQ(chain.RewardsTakenCount(), 0);
    EXPECT_EQ(chain.AreaOfRewards(), 3);
    EXPECT_FLOAT_EQ(screen._progressBarMask->FillAmount(), 0) << "redrawn";
}

class AdProgressiveGoldQaSceneTest : public ShippedSceneTest {
protected:
    void SetUp() override { Launch({.preset = ESettingsPreset::Debug}); }
};

// The QA console's action puts the gold chain's timed icon up on the right column.
TEST_F(AdProgressiveGoldQaSceneTest, TheConsoleActionPutsTheChainsIconUp) {
    ui::UiIconsPanel& column = launch->game->MainPanels().OffersRightPanel.Require();
    ASSERT_FALSE(column.IsShown(shell::EIconId::AdProgressiveGold));
    ClickConsole("Offers", "Show progressive gold offer");
    Step(3);
    EXPECT_TRUE(column.IsShown(shell::EIconId::AdProgressiveGold));
}

}  // namespace
}  // namespace tapcast::root::test
