// The ad-for-equipment offer over the game's own scene and shipped data: which purchases
// propose it (level bounds, area and progress, affordability), its time standing while the
// item's screen shows and running out otherwise, the free raise from the row's video button
// in the frame of the video, the cool-down (its own length for owners of no-ads-full), and
// a new launch beginning Ready.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "features/ad-stuff/Events/AdStuffAppliedEvent.h"
#include "features/ad-stuff/Events/AdStuffStartedEvent.h"
#include "features/ad-stuff/Events/AdStuffTimeoutEvent.h"
#include "features/ad-stuff/Services/AdStuffService.h"
#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/area/Services/AreaService.h"
#include "features/money/Services/MoneyService.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/stuffs/UI/UiStuffItem.h"
#include "features/stuffs/UI/UiStuffsScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/Pool.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/random/Random.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/AdSceneTestSupport.h"
#include "ui/panels/HudScreenTypes.h"

namespace tapcast::root::test {
namespace {

using features::AdStuffService;
using shell::EStuffId;
using EState = AdStuffService::EState;

struct AppliedRecord {
    EStuffId id;
    int before;
    int after;
    std::uint64_t frame;
};

struct FrameRecord {
    int started = 0;
    int timeouts = 0;
    std::vector<AppliedRecord> applied;
    std::vector<std::pair<features::StuffPurchasedEvent, std::uint64_t>> purchased;
    void Clear() { *this = {}; }
};

class Recorder final : public plix::IPlixRunSystem {
public:
    Recorder(FrameRecord& record, const platform::FrameHost& host) : _record(&record), _host(&host) {}
    void Run() override {
        const std::uint64_t frame = _host->FrameCount();
        _record->started += _started->Count();
        _record->timeouts += _timeout->Count();
        for (const auto& e : _applied) _record->applied.push_back({e.StuffId, e.LvlBefore, e.LvlAfter, frame});
        for (const auto& e : _purchased) _record->purchased.emplace_back(e, frame);
    }

private:
    plix::Pool<features::AdStuffStartedEvent> _started{this};
    plix::Pool<features::AdStuffTimeoutEvent> _timeout{this};
    plix::Pool<features::AdStuffAppliedEvent> _applied{this};
    plix::Pool<features::StuffPurchasedEvent> _purchased{this};
    FrameRecord* _record;
    const platform::FrameHost* _host;
};

constexpr EStuffId kStuff = EStuffId::House;

class AdStuffSceneTest : public AdSceneTest {
protected:
    void SetUp() override { Relaunch(); }
    void Relaunch() {
        Launch(InstantRewardedNetwork(), 9);
        record.Clear();
    }
    std::unique_ptr<plix::IPlixSystem> MakeRecorder() override { return std::make_unique<Recorder>(record, launch->host); }

    features::ConfigStuffs& Config() const { return *Context().Configs().Stuffs; }
    void SetMoney(float money) {
        Service<features::MoneyService>().Change(money - Game().Money, false, shell::ESource::QA, Pool<shell::MoneyChangedEvent>());
        Step(2);
    }
    // Free levels for the item, reported as every purchase is.
    void GiftLvls(int count) {
        auto& cmd = Pool<features::StuffPurchaseCmd>().Add();
        cmd.Id = kStuff;
        cmd.LvlCount = count;
        cmd.isIAPPurchase = true;
        Step(2);
    }
    int Lvl() const { return Service<features::StuffsService>().GetStuffLvl(kStuff); }
    int LvlsTillTier() const { return Service<features::StuffsService>().GetStuffNextTierLvl(kStuff) - Lvl(); }
    void OnlyLvlsTillTier(int lvls) {
        Config().PurchaseForAdLvlsTillNextTierMin = lvls;
        Config().PurchaseForAdLvlsTillNextTierMax = lvls;
    }
    shell::ScreenType StuffScreenType() const {
        return ui::kStuffsScreens.at(static_cast<std::size_t>(shell::StuffIdAndTypeExt::ToType(kStuff)));
    }
    features::UiStuffsScreen& StuffScreen() const { return dynamic_cast<features::UiStuffsScreen&>(launch->ui->Get(StuffScreenType())); }

    FrameRecord record;
};

TEST_F(AdStuffSceneTest, PurchasesProposeTheOfferWhichRunsOutOrRaisesTheItemForAVideo) {
    ASSERT_TRUE(Config().IsPurchaseForAdAvailable) << "the shipped data offers it";
    auto& offer = Service<AdStuffService>();
    ASSERT_EQ(offer.State(), EState::Ready);
    auto& area = Service<features::AreaService>();
    Config().PurchaseForAdStartArea = area.Area();
    Config().PurchaseForAdStartAreaProgress = 0;
    Config().PurchaseForAdFullIncomeSecsThreshold = 0;
    Config().PurchaseForAdSecsToDenyWhenClosed = 2;
    Config().PurchaseForAdIntervalSecs = 3;
    Config().PurchaseForAdIntervalSecsAfterNoAdsFull = 8;
    Config().IsDelayedUpgradesFeatureEnabled = false;  // a tier reached for free is reached at once
    SetMoney(1e12f);

    // To level 3 of a tier of 10: 7 levels to go, outside the bounds of 6.
    const int inTier = Lvl() % 10;
    ASSERT_LT(inTier, 3);
    OnlyLvlsTillTier(6);
    GiftLvls(3 - inTier);
    ASSERT_EQ(LvlsTillTier(), 7);
    EXPECT_EQ(offer.State(), EState::Ready) << "7 levels to go is outside [6, 6]";

    struct Gate {
        const char* name;
        std::function<void()> set;
    };
    const std::vector<Gate> gates = {
        {"an area below the start area", [&] { Config().PurchaseForAdStartArea = area.Area() + 1; }},
        {"the start area below its progress",
         [&] {
             Config().PurchaseForAdStartArea = area.Area();
             Config().PurchaseForAdStartAreaProgress = area.CachedProgress() + 0.5f;
         }},
        {"levels the player cannot afford up to the tier",
         [&] {
             Config().PurchaseForAdStartAreaProgress = 0;
             SetMoney(0);
         }},
    };
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.name);
        gate.set();
        OnlyLvlsTillTier(LvlsTillTier() - 1);  // the bounds the next level meets
        GiftLvls(1);
        EXPECT_EQ(offer.State(), EState::Ready);
        EXPECT_EQ(record.started, 0);
    }

    // All conditions met: 3 levels to go inside [3, 3].
    SetMoney(1e12f);
    OnlyLvlsTillTier(LvlsTillTier() - 1);
    GiftLvls(1);
    ASSERT_EQ(offer.State(), EState::Going);
    EXPECT_EQ(offer.StuffId(), kStuff);
    EXPECT_EQ(record.started, 1);
    const auto dto = Service<features::StuffsPurchasingStateService>().GetStuffPurchasingState(kStuff);
    EXPECT_TRUE(features::Extension::Has(dto.State, features::EStuffPurchasingState::AdPurchase));

    // The item's screen shown: the offer's time stands; closed, it runs out once.
    ShowScreen(StuffScreenType());
    StepSecs(4);
    EXPECT_EQ(offer.State(), EState::Going) << "time stands while the item's screen shows";
    CloseAnyScreen();
    StepSecs(2.5);
    EXPECT_EQ(offer.State(), EState::Cooldown);
    EXPECT_EQ(record.timeouts, 1);
    StepSecs(3.5);
    EXPECT_EQ(offer.State(), EState::Ready) << "after the cool-down";
    EXPECT_EQ(record.timeouts, 1);

    // A new offer, taken through the row's video button: the item reaches its next tier in
    // the frame of the video.
    OnlyLvlsTillTier(LvlsTillTier() - 1);
    GiftLvls(1);
    ASSERT_EQ(offer.State(), EState::Going);
    const int before = Lvl();
    const int tier = Service<features::StuffsService>().GetStuffNextTierLvl(kStuff);
    ShowScreen(StuffScreenType());
    record.Clear();
    Game().IsNoAdsFullPurchased = true;  // the cool-down that begins now is the owners' one
    ads->ScriptShow(platform::AdFormat::Rewarded, {.outcome = platform::AdShowOutcome::Watched});
    features::UiStuffItem& row = StuffScreen().GetItem(shell::StuffIdAndTypeExt::ToIndexInType(kStuff));
    row._purchaseForAdButton.Require().OnClick().Invoke();
    ASSERT_TRUE(launch->host.StepUntil([&] { return !record.applied.empty(); }, 60 * 60));
    Step(2);
    ASSERT_EQ(record.applied.size(), 1u);
    EXPECT_EQ(record.applied[0].id, kStuff);
    EXPECT_EQ(record.applied[0].before, before);
    EXPECT_EQ(record.applied[0].after, tier);
    EXPECT_EQ(Lvl(), tier);
    ASSERT_FALSE(record.purchased.empty());
    EXPECT_EQ(record.purchased.back().first.LvlAfter, tier);
    EXPECT_EQ(record.purchased.back().second, record.applied[0].frame) << "raised in the frame of the video";
    EXPECT_EQ(offer.State(), EState::Cooldown);
    CloseAnyScreen();
    StepSecs(5);
    EXPECT_EQ(offer.State(), EState::Cooldown) << "the owners' cool-down is 8 s";

    // Nothing of the offer is saved: a launch during the cool-down begins Ready.
    Close();
    Relaunch();
    EXPECT_EQ(Service<AdStuffService>().State(), EState::Ready);
}

}  // namespace
}  // namespace tapcast::root::test
