// Interstitial pacing over the game's own scene and shipped data: the rules in their order
// with their reasons, one try a frame however many busy screens closed, none for other
// screens, a shown interstitial counted and announced (which restarts the cool-down), and a
// show the network refuses counting nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/ads-inters/Services/AdsIntersService.h"
#include "features/ads-inters/Systems/AdsIntersSystem.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/ad-boosts/UI/UiAdBoostScreen.h"
#include "features/tasks/UI/UiTasksScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/Pool.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/ConfigExtra.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/random/Random.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/AdSceneTestSupport.h"

namespace tapcast::root::test {
namespace {

using features::AdsIntersService;
using shell::EAdId;

// Gathers the ids of watched ads in order, repeats included, so the list's size tells how many
// were announced and an empty list that none was.
class Recorder final : public plix::IPlixRunSystem {
public:
    explicit Recorder(std::vector<EAdId>& watched) : _watched(&watched) {}
    void Run() override {
        for (const auto& e : _adWatched) _watched->push_back(e.Id);
    }

private:
    plix::Pool<features::AdWatchedEvent> _adWatched{this};
    std::vector<EAdId>* _watched;
};

class AdsIntersSceneTest : public AdSceneTest {
protected:
    // Launching already runs frames and closes screens with the recorder in place, so the list is
    // emptied afterwards and the tests count from zero.
    void SetUp() override {
        Launch(InstantFillingNetwork(), 3);
        watched.clear();
    }
    std::unique_ptr<plix::IPlixSystem> MakeRecorder() override { return std::make_unique<Recorder>(watched); }

    // Hands out the live config, not a copy: what a test writes here is what the pacing service is
    // then judged against.
    shell::ConfigExtra& Extra() const { return *Context().Configs().Extra; }
    // Opens the screen and closes it again through the screen manager.
    void OpenAndClose(shell::ScreenType type) {
        // A failed assertion inside ShowScreen leaves that helper alone, so the hide command below
        // is still sent.
        ShowScreen(type);
        Pool<shell::ScreenHideCmd>().Add().ScreenType = type;
        Step(3);
    }
    // Past the first delays and the cool-down.
    void PastTheDelays() {
        // Both clocks stand at 1000 with the last ad at 0, so 1000 seconds count as passed for the
        // delays and the cool-down alike. This works while the shipped lengths are no greater than
        // that, which the "all pass" case confirms.
        Game().GameSecsFromGameStart = 1000;
        Game().RealSecsFromGameStart = 1000;
        Game().LastAdGameTime = 0;
    }

    std::vector<EAdId> watched;
};

TEST_F(AdsIntersSceneTest, TheRulesDecideInOrderAndNameTheFirstThatFails) {
    auto& pacing = Service<AdsIntersService>();
    // Kept by value, because the cases below write into the live config and model.
    const shell::ConfigExtra shipped = Extra();
    const shell::ModelGame saved = Game();
    struct Case {
        const char* name;
        std::function<void(shell::ConfigExtra&, shell::ModelGame&)> set;
        bool allowed;
        // Compared as exact text, so rewording a reason in the service means changing it here too.
        std::string reason;
    };
    // Each case starts from a state where all rules pass and then alters it. Some break two rules
    // at once, and the reason expected is that of the earlier one, which pins the order: config,
    // purchases, first delays, cool-down.
    const std::vector<Case> cases = {
        {"all pass", [](auto&, auto&) {}, true, "can be shown"},
        {"both flags off",
         [](shell::ConfigExtra& c, shell::ModelGame& g) {
             c.IsInterAdOnAfterInGameTime = false;
             c.IsInterAdOnAfterRealTime = false;
             g.IsNoAdsFullPurchased = true;  // the first rule decides
         },
         false, "not available in config"},
        {"no-interstitials owned", [](auto&, shell::ModelGame& g) { g.IsNoAdsInterPurchased = true; }, false, "disabled by purchase"},
        {"no-ads-full owned", [](auto&, shell::ModelGame& g) { g.IsNoAdsFullPurchased = true; }, false, "disabled by purchase"},
        {"any purchase, only no-ads products counting",
         [](shell::ConfigExtra& c, shell::ModelGame& g) {
             // The same purchase is made in this case and the next; this flag alone turns it from
             // harmless into one that disables interstitials.
             c.AdsDisableOnlyOnNoAdsIAP = true;
             g.DonatesPurchased.emplace_back(shell::EDonateId{});
         },
         true, "can be shown"},
        {"any purchase, every purchase counting",
         [](shell::ConfigExtra& c, shell::ModelGame& g) {
             c.AdsDisableOnlyOnNoAdsIAP = false;
             g.DonatesPurchased.emplace_back(shell::EDonateId{});
             g.GameSecsFromGameStart = 1;  // the purchase rule comes before the delays
         },
         false, "disabled by purchase"},
        {"game time below its first delay",
         [](shell::ConfigExtra& c, shell::ModelGame& g) {
             g.GameSecsFromGameStart = c.InterAdFirstDelayInGameSecs - 1;
             g.RealSecsFromGameStart = 0;  // its flag is off
         },
         false, "IsInterAdOnAfterInGameTime"},
        {"only the real-time flag: the game-time delay is ignored",
         [](shell::ConfigExtra& c, shell::ModelGame& g) {
             c.IsInterAdOnAfterInGameTime = false;
             c.IsInterAdOnAfterRealTime = true;
             // With the last ad at 0, this meets the cool-down exactly, so nothing but the
             // game-time delay could still object, and its flag is off.
             g.GameSecsFromGameStart = c.InterAdCdSecs;
         },
         true, "can be shown"},
        {"real time below its first delay",
         [](shell::ConfigExtra& c, shell::ModelGame& g) {
             // The game-time flag stays on as shipped and its delay is met at 1000, yet the answer
             // is no: with both flags on, both delays must have passed.
             c.IsInterAdOnAfterRealTime = true;
             g.RealSecsFromGameStart = c.InterAdFirstDelayInRealSecs - 1;
         },
         false, "IsInterAdOnAfterRealTime"},
        {"a fresh game past the first delay still waits the cool-down",
         [](shell::ConfigExtra& c, shell::ModelGame& g) {
             // The last ad time of 0 counts as an ad shown at the very start, so one second short
             // of the cool-down is refused even with no first delay.
             c.InterAdFirstDelayInGameSecs = 0;
             g.GameSecsFromGameStart = c.InterAdCdSecs - 1;
         },
         false, "InterAdCdSecs"},
        {"the cool-down passes at its length",
         [](shell::ConfigExtra& c, shell::ModelGame& g) {
             // The time passed is (500 + InterAdCdSecs) - 500, exactly the cool-down, and that is
             // enough: the bound is inclusive.
             g.LastAdGameTime = 500;
             g.GameSecsFromGameStart = 500 + c.InterAdCdSecs;
         },
         true, "can be shown"},
        {"an ad just watched",
         [](auto&, shell::ModelGame& g) { g.LastAdGameTime = static_cast<float>(g.GameSecsFromGameStart) - 1; }, false,
         "InterAdCdSecs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: restore the shipped values, lift the delays, then let the case
        // overwrite what it needs. Otherwise one case's changes would leak into the next.
        Extra() = shipped;
        Game() = saved;
        PastTheDelays();
        c.set(Extra(), Game());
        const AdsIntersService::Decision decision = pacing.ShouldBeShown();
        EXPECT_EQ(decision.Allowed, c.allowed);
        EXPECT_EQ(decision.Reason, c.reason);
        // CanBeShown is held to these two checks alone. It may differ from Allowed, which also
        // weighs the delays and the cool-down.
        EXPECT_EQ(pacing.CanBeShown(), pacing.IsAvailableInConfig() && pacing.AreAdsEnabled());
    }
    Extra() = shipped;
    Game() = saved;
}

TEST_F(AdsIntersSceneTest, ClosingABusyScreenShowsOneCountedInterstitialAndStartsTheCoolDown) {
    auto& pacing = Service<AdsIntersService>();
    const shell::ScreenType tasks = shell::ScreenType::Of<features::UiTasksScreen>();
    ASSERT_TRUE(features::AdsIntersSystem::IsTriggerScreen(tasks));
    // Done before the first screen closes, so that the zero count for the other screen is due to
    // the screen and not to a delay.
    PastTheDelays();

    // Another screen never shows one.
    const shell::ScreenType boost = shell::ScreenType::Of<features::UiAdPassiveBoostScreen>();
    ASSERT_FALSE(features::AdsIntersSystem::IsTriggerScreen(boost));
    OpenAndClose(boost);
    EXPECT_EQ(pacing.WatchedCount(), 0);
    EXPECT_TRUE(watched.empty());

    // A show the network refuses counts nothing and leaves the cool-down.
    ads->ScriptShow(platform::AdFormat::Interstitial, {.outcome = platform::AdShowOutcome::Failed});
    OpenAndClose(tasks);
    EXPECT_EQ(pacing.WatchedCount(), 0);
    EXPECT_TRUE(watched.empty());
    // Still 0, so the cool-down cannot block the next try.
    EXPECT_EQ(Game().LastAdGameTime, 0);

    Step(5);  // the next interstitial loads
    // Read before the screen opens, since the helper runs several frames; the tolerance of 1 below
    // covers the time they take.
    const double gameSecs = Game().GameSecsFromGameStart;
    OpenAndClose(tasks);
    EXPECT_EQ(pacing.WatchedCount(), 1);
    EXPECT_EQ(watched, std::vector<EAdId>{EAdId::Interstitial});
    EXPECT_NEAR(Game().LastAdGameTime, gameSecs, 1) << "stamped with the game time of the show";

    // Within the cool-down, none.
    Step(5);
    // The same steps showed an interstitial a moment ago. The frames stepped first give the next
    // one time to load, so the cool-down is what holds it back.
    OpenAndClose(tasks);
    EXPECT_EQ(pacing.WatchedCount(), 1);

    // Two busy screens reported closed in one frame: one try.
    Game().LastAdGameTime = 0;
    Step(5);
    // Posts the events directly instead of closing screens, so both are in the pool before the
    // next frame runs.
    for (const shell::ScreenType type : {tasks, features::AdsIntersSystem::kTriggerScreens[0]})
        Pool<shell::ScreenHiddenEvent>().Add().ScreenType = type;
    Step(2);
    // One more than before, where a try for each event could have made it 3.
    EXPECT_EQ(pacing.WatchedCount(), 2);
    EXPECT_EQ(watched.size(), 2u);
}

}  // namespace
}  // namespace tapcast::root::test
