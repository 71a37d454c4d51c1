/*
 * Checks how a tier upgrade that was bought but held back counts down, is shortened and at last
 * hands over its levels. The fixture builds services from small test configs and runs four systems
 * over one shared signal context, a quarter second per frame. A test sets its postponements first,
 * then calls Start, buys across a tier boundary and plays frames, reading the outcome from copied
 * signals, the service's timer and the saved record. The last test leaves the fixture aside and
 * walks the shipped config files through areas and tiers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Commands/StuffDecreaseUpgradeTimerCmd.h"
#include "features/stuffs/Systems/StuffsDelayedUpgradeSystem.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/services/ShellServices.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "game/shell/time/TimeSystem.h"
#include "platform/frame/FrameHost.h"
#include <nlohmann/json.hpp>
#include "tests/features/StuffsWorld.h"

namespace tapcast::features::test {
namespace {

using shell::EStuffId;
using std::chrono::seconds;

// What the systems added in one frame.
struct PostponedFrame {
    // Copies, taken before the frame's end clears the signals, so tests can read them afterwards.
    std::vector<StuffPurchasedEvent> purchased;
    std::vector<StuffPostponedUpgradeCmd> reports;
};

// The equipment purchases with the postponement countdown and the time system, in their
// main-group order, in frames of a quarter second. Cam postpones its tier upgrades: 60 s in
// area 0 (unless a test asks for another length), one video takes 10 s off.
class PostponedUpgradesTest : public ::testing::Test {
public:
    // A quarter is exact in binary, so sums of frames hit whole seconds without drift: four frames
    // are one second.
    static constexpr double kDelta = 0.25;

    PostponedUpgradesTest() : host(Frames()) {
        host.MakeCurrent();
        SetSmallStuffsConfigs(contexts.Configs());
        contexts.Configs().Upgrades = NeutralUpgradesConfig();
        shell::RegisterShellServices(registry);
        RegisterStuffsNeighbours(registry);
        registry.Register<StuffsService>();
        registry.Register<StuffsIncomeService>();
        registry.Register<StuffsCostService>();
        registry.Register<StuffsPurchasingStateService>();
        Postpone(EStuffId::Cam, 60);
        // No test tops this up, so it has to cover the purchases a test makes.
        Game().Money = 10000;
    }

    static platform::FrameHostSettings Frames() {
        platform::FrameHostSettings settings;
        settings.simulatedDelta = kDelta;
        return settings;
    }

    shell::ModelGame& Game() { return *contexts.Models().Game; }
    // Valid after Start: until then services is null, while Game and Record already work on the
    // model.
    StuffsService& Stuffs() { return services->Get<StuffsService>(); }
    shell::ModelStuffDelayedUpgrade& Record(EStuffId id) { return Game().StuffDelayedUpgrades[static_cast<std::size_t>(id)]; }

    // Adds one entry to the list and hands the whole list to the config again. An item that
    // already has an entry gets a second one, so a test that wants another length for Cam clears
    // pairs first. Call it before Start, which builds the services from these configs.
    void Postpone(EStuffId id, float secs) {
        ConfigStuffs::ConfigDelayedStuffUpgradePair pair;
        pair.StuffId = id;
        pair.Config.TierUpgradeDurationBase = secs;
        pair.Config.TierUpgradeDurationLevelK = {1};
        // Area 0 has factor 1, as has the level factor, so the wait there is the base itself: 60
        // stays 60 s.
        pair.Config.TierUpgradeDurationAreaK = {1, 2, 3};
        pair.Config.RVDecreaseDurationBase = 10;
        pair.Config.RVViewDurationDecreaseAmountK = {1};
        pairs.push_back(pair);
        contexts.Configs().Stuffs->SetDelayedUpgradesConfig(pairs);
        contexts.Configs().Stuffs->IsDelayedUpgradesFeatureEnabled = true;
    }

    // Creates the services from the configs as they stand now, then gives the systems their
    // signals before Init. The cases that share one fixture call it a single time.
    void Start() {
        services =
            std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, contexts.Configs(), contexts.Models());
        plix::PlixInjector injector(signals);
        systemsContext = std::make_unique<shell::test::ServicesOnlyContextForSystems>(*services);
        systemsContext->configs = &contexts.Configs();
        for (plix::IPlixSystem* s : std::initializer_list<plix::IPlixSystem*>{&delayed, &purchase, &purchasingState, &time})
            injector.Inject(*s);
        delayed.Init(*systemsContext);
        purchase.Init(*systemsContext);
        purchasingState.Init(*systemsContext);
        time.Init(*systemsContext);
    }

    // One frame: the clock steps first, then the test's signals go in, so the four systems find
    // them in the same frame. The running order is part of what is tested, and results are
    // gathered before OnFrameEnd empties the signals.
    PostponedFrame Frame(const std::function<void(plix::PlixSignalsContext&)>& add = {}) {
        host.Step();
        if (add) add(signals);
        delayed.Run();
        purchase.Run();
        purchasingState.Run();
        time.Run();
        PostponedFrame frame;
        for (const auto& e : signals.Get<StuffPurchasedEvent>()) frame.purchased.push_back(e);
        for (const auto& e : signals.Get<StuffPostponedUpgradeCmd>()) frame.reports.push_back(e);
        signals.OnFrameEnd();
        return frame;
    }

    // Frames until `secs` of play have passed; their reports and purchases merged.
    PostponedFrame Play(double secs) {
        // Runs whole frames, rounding up: 299 s is 1196 frames and 1.25 s is 5.
        PostponedFrame all;
        for (double t = 0; t < secs; t += kDelta) {
            PostponedFrame f = Frame();
            all.purchased.insert(all.purchased.end(), f.purchased.begin(), f.purchased.end());
            all.reports.insert(all.reports.end(), f.reports.begin(), f.reports.end());
        }
        return all;
    }

    // Takes one frame itself, on top of the seconds it reports as spent away.
    void Away(float secs) {
        Frame([secs](plix::PlixSignalsContext& s) { s.Get<shell::OfflineTimePassedEvent>().Add().Secs = secs; });
    }

    // Buys one level of an item one level below its tier boundary (4 -> 5): postponed.
    void BuyAcrossTheBoundary(EStuffId id) {
        // The level is written straight into the model, also pulling an item back to 4 after an
        // earlier upgrade, so the purchasing states must be recalculated before the purchase is
        // judged.
        Game().Stuffs[static_cast<std::size_t>(id)].Lvl = 4;
        services->Get<StuffsPurchasingStateService>().ForceUpdateAllStates();
        // The frame's result is dropped, so whatever this purchase reports is not among the
        // reports a test counts later.
        Frame([id](plix::PlixSignalsContext& s) { s.Get<StuffPurchaseCmd>().Add().Id = id; });
        ASSERT_GT(Stuffs().GetPostponedUpgradeTimer(id), 0);
        // The level staying at 4 shows that the bought level is held, not given. A failed ASSERT
        // here leaves this helper but not the calling test.
        ASSERT_EQ(Stuffs().GetStuffLvl(id), 4);
    }

    // A video request of the item's row that ended with (or without) its reward.
    PostponedFrame Video(EStuffId id, bool paid) {
        // Request and reward arrive in the same frame; without the reward the request stands
        // alone.
        return Frame([id, paid](plix::PlixSignalsContext& s) {
            s.Get<StuffDecreaseUpgradeTimerCmd>().Add().Id = id;
            if (paid) s.Get<AdWatchedEvent>().Add().Id = shell::EAdId::AdStuffDelayedUpgrade;
        });
    }

    // Members are destroyed in reverse order, so the contexts and the registry outlive the
    // services made from them, and the services outlive systemsContext.
    platform::FrameHost host;
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::vector<ConfigStuffs::ConfigDelayedStuffUpgradePair> pairs;
    std::unique_ptr<shell::ServicesContext> services;
    plix::PlixSignalsContext signals;
    StuffsDelayedUpgradeSystem delayed;
    StuffsPurchaseSystem purchase;
    StuffsPurchasingStateSystem purchasingState;
    shell::TimeSystem time;
    std::unique_ptr<shell::test::ServicesOnlyContextForSystems> systemsContext;
};

// Recalculates the item's state first, since a stored one may predate the last change, then tests
// one flag of the combined state.
bool IsDelayed(StuffsPurchasingStateService& state, EStuffId id) {
    state.ForceUpdateState(id);
    return Extension::Has(state.GetStuffPurchasingState(id).State, EStuffPurchasingState::DelayedUpgrade);
}

TEST_F(PostponedUpgradesTest, HeldLevelsArriveAtTheStepThatCountsTheLastSecond) {
    // Drops the constructor's 60 s entry for Cam, which would otherwise stand beside the new one.
    pairs.clear();
    Postpone(EStuffId::Cam, 300);
    Start();
    BuyAcrossTheBoundary(EStuffId::Cam);
    EXPECT_EQ(Stuffs().GetPostponedUpgradeTimer(EStuffId::Cam), 300);
    EXPECT_TRUE(IsDelayed(services->Get<StuffsPurchasingStateService>(), EStuffId::Cam));

    PostponedFrame played = Play(299);
    EXPECT_TRUE(played.purchased.empty());
    // One second before the end nothing has been handed over; the four frames after this must
    // bring the level, the purchase event and the report together.
    EXPECT_EQ(Stuffs().GetPostponedUpgradeTimer(EStuffId::Cam), 1);
    played = Play(1);
    ASSERT_EQ(played.purchased.size(), 1u);
    EXPECT_EQ(played.purchased[0].LvlBefore, 4);
    EXPECT_EQ(played.purchased[0].LvlAfter, 5);
    EXPECT_EQ(Stuffs().GetStuffLvl(EStuffId::Cam), 5);
    EXPECT_FALSE(IsDelayed(services->Get<StuffsPurchasingStateService>(), EStuffId::Cam));
    ASSERT_EQ(played.reports.size(), 1u);
    const StuffPostponedUpgradeCmd& report = played.reports[0];
    EXPECT_FALSE(report.IsActive);
    EXPECT_EQ(report.Id, EStuffId::Cam);
    EXPECT_EQ(report.LvlMilestone, 5);
    EXPECT_EQ(report.RVsCount, 0);
    EXPECT_EQ(report.UpgradeDurationConfig, seconds(300));
    // No video was used, so the actual duration equals the configured one.
    EXPECT_EQ(report.UpgradeDurationActual, seconds(300));
    // After the end the record keeps its item id and everything else is back to zero.
    EXPECT_EQ(Record(EStuffId::Cam), (shell::ModelStuffDelayedUpgrade{EStuffId::Cam, 0, 0, 0, 0}));
}

TEST_F(PostponedUpgradesTest, TimeAwayCountsOnce) {
    pairs.clear();
    Postpone(EStuffId::Cam, 300);
    Start();
    BuyAcrossTheBoundary(EStuffId::Cam);
    Away(100);
    Frame();
    // 300 - 100 leaves 200; counting the absence twice would leave 100. The tolerance of 1 allows
    // for a second counted in the frames around it.
    EXPECT_NEAR(Stuffs().GetPostponedUpgradeTimer(EStuffId::Cam), 200, 1);
    Play(2);
    EXPECT_NEAR(Stuffs().GetPostponedUpgradeTimer(EStuffId::Cam), 198, 1);
}

TEST_F(PostponedUpgradesTest, VideosShortenItAndTheEndReportCountsThem) {
    Start();
    BuyAcrossTheBoundary(EStuffId::Cam);
    Video(EStuffId::Cam, true);
    Frame([](plix::PlixSignalsContext& s) {
        s.Get<StuffDecreaseUpgradeTimerCmd>().Add().Id = EStuffId::Cam;
        // A spent ticket shortens the wait just as a watched video does: 60 - 10 - 10 = 40.
        s.Get<AdSkipTicketUsedEvent>().Add().Id = shell::EAdId::AdStuffDelayedUpgrade;
    });
    EXPECT_EQ(Stuffs().GetPostponedUpgradeTimer(EStuffId::Cam), 40);
    // One second more than the 40 left, so the end surely falls inside.
    const PostponedFrame played = Play(41);
    ASSERT_EQ(played.reports.size(), 1u);
    EXPECT_EQ(played.reports[0].RVsCount, 2);
    EXPECT_EQ(played.reports[0].UpgradeDurationConfig, seconds(60));
    EXPECT_EQ(played.reports[0].UpgradeDurationActual, seconds(40));
    EXPECT_EQ(Stuffs().GetStuffLvl(EStuffId::Cam), 5);

    // The next postponement of the item counts its videos from 0.
    BuyAcrossTheBoundary(EStuffId::Cam);
    EXPECT_EQ(Stuffs().GetPostponedUpgradeTimer(EStuffId::Cam), 60);
    EXPECT_EQ(Record(EStuffId::Cam).RVsCount, 0);
}

// Each way a postponement can fall due before its clock: it is consumed at the next step,
// at most about a second later, with the held levels on top of the level it then has.
TEST_F(PostponedUpgradesTest, APostponementDueEarlyIsConsumedAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(PostponedUpgradesTest&)> makeDue;
        int lvlAfter;
    };
    const Case cases[] = {
        {"shortened to its end",
         [](PostponedUpgradesTest& t) {
             // Six videos of 10 s use up the whole 60 s.
             for (int i = 0; i < 6; ++i) t.Video(EStuffId::Cam, true);
         },
         5},
        {"a gift of levels",
         [](PostponedUpgradesTest& t) {
             t.Frame([](plix::PlixSignalsContext& s) {
                 StuffPurchaseCmd& gift = s.Get<StuffPurchaseCmd>().Add();
                 gift.Id = EStuffId::Cam;
                 // The two gift levels are added to level 4 and the held one comes on top: 4 + 2 +
                 // 1 = 7.
                 gift.LvlCount = 2;
                 gift.isIAPPurchase = true;
             });
         },
         7},
        {"the no-ads-full purchase",
         [](PostponedUpgradesTest& t) {
             for (int i = 0; i < 17; ++i) t.Stuffs().UpdateStuffLvlTimers(static_cast<EStuffId>(i));
         },
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PostponedUpgradesTest& t = *this;
        // The cases run in turn on one fixture; the purchase helper puts the level back to 4, so
        // the 7 of the gift case does not carry over.
        if (services == nullptr) Start();
        BuyAcrossTheBoundary(EStuffId::Cam);
        c.makeDue(t);
        EXPECT_EQ(Stuffs().GetPostponedUpgradeTimer(EStuffId::Cam), 0);
        // Five frames, one more than a second, so a one-second step is bound to occur.
        const PostponedFrame played = Play(1.25);
        ASSERT_EQ(played.reports.size(), 1u);
        EXPECT_EQ(Stuffs().GetStuffLvl(EStuffId::Cam), c.lvlAfter);
        // Nothing may stay pending, or the same levels could be handed over again.
        EXPECT_EQ(Record(EStuffId::Cam).PendingLevels, 0);
    }
}

// A video request that did not pay must not shorten the row whose video pays next.
TEST_F(PostponedUpgradesTest, AWatchedVideoShortensTheRowThatAskedForIt) {
    Postpone(EStuffId::Mic, 60);
    Start();
    BuyAcrossTheBoundary(EStuffId::Cam);
    BuyAcrossTheBoundary(EStuffId::Mic);
    Video(EStuffId::Cam, false);  // closed early
    Video(EStuffId::Mic, true);
    // The unpaid request leaves Cam at 60, and the reward one frame later takes Mic from 60 to 50.
    // These exact values need few frames in between, as enough extra ones would count a second
    // off.
    EXPECT_EQ(Stuffs().GetPostponedUpgradeTimer(EStuffId::Cam), 60);
    EXPECT_EQ(Stuffs().GetPostponedUpgradeTimer(EStuffId::Mic), 50);
    EXPECT_EQ(Record(EStuffId::Cam).RVsCount, 0);
    EXPECT_EQ(Record(EStuffId::Mic).RVsCount, 1);
}


// The shipped postponements: one entry per item, a wait in every area and tier, and a video
// that takes off a part of it, never all of it.
TEST(PostponedUpgradesShippedTest, EveryShippedPostponementWaitsAndVideosShortenIt) {
    // Without the variable the path is relative to the working directory, so the test must then
    // run from the source root.
    const char* root = std::getenv("TAPCAST_SOURCE_DIR");
    const std::string dir = std::string(root != nullptr ? root : ".") + "/data/configs/Ab18Main/";
    std::ifstream areaIn(dir + "ConfigArea.json");
    std::ifstream stuffsIn(dir + "ConfigStuffs.json");
    const auto area = ConfigArea::FromJson(nlohmann::json::parse(areaIn), "ConfigArea.json");
    const auto stuffs = ConfigStuffs::FromJson(nlohmann::json::parse(stuffsIn), "ConfigStuffs.json", area->Count);
    EXPECT_TRUE(stuffs->IsDelayedUpgradesFeatureEnabled);
    // The counts differ if the per-item view loses or merges a configured entry.
    ASSERT_EQ(stuffs->DelayedStuffUpgrades().size(), stuffs->DelayedUpgradesConfig().size());
    // Tiers count from 0 and the top level belongs to one too, hence the + 1: with 100 levels and
    // 25 per tier, 100 / 25 + 1 = 5, tiers 0 to 4.
    const int tiers = area->MaxLvl() / area->LvlsInTier + 1;
    for (const auto& [id, config] : stuffs->DelayedStuffUpgrades()) {
        for (int a = 0; a < area->Count; ++a) {
            for (int tier = 0; tier < tiers; ++tier) {
                SCOPED_TRACE(::testing::Message() << plix::EnumToString(id) << " area " << a << " tier " << tier);
                std::chrono::milliseconds wait{};
                std::chrono::milliseconds video{};
                ASSERT_EQ(config.CalculateTierUpgradeDuration(a, tier, wait),
                          ConfigDelayedStuffUpgrade::DelayCalculateResult::Success);
                ASSERT_EQ(config.CalculateRVDecreaseDuration(a, tier, video),
                          ConfigDelayedStuffUpgrade::DelayCalculateResult::Success);
                EXPECT_GE(wait, seconds(10));
                EXPECT_LE(wait, seconds(3600));
                EXPECT_GE(video, seconds(1));
                // Strictly less, so a single video cannot end a fresh wait.
                EXPECT_LT(video, wait);
            }
        }
    }
}

}  // namespace
}  // namespace tapcast::features::test
