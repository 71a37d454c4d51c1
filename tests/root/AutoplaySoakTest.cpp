// The autoplay bot over the game's own scene and shipped data: hours of hands-off play in
// simulated time, a quit, a start from that save and another hour. Nothing may throw or log an
// error, the clock must keep running, subscribers must grow and area 3 must come within three
// hours.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/ad-boosts/Services/AdBoostsService.h"
#include "features/ad-offers-core/UI/UiAdOfferScreens.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/no-ads-full/UI/UiNoAdsFullBanner.h"
#include "features/no-ads-full/UI/UiNoAdsFullScreen.h"
#include "features/no-ads-inter/UI/UiNoAdsInterScreen.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"
#include "features/area/Services/AreaService.h"
#include "features/gold/Services/GoldService.h"
#include "features/qa-auto-test/QaAutoTest.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/supplies/Services/SuppliesService.h"
#include "features/tasks/Services/TasksService.h"
#include "features/tasks/UI/UiTasksScreen.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/root/ui/UiContext.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "tests/root/ShippedLaunchSupport.h"

namespace tapcast::root::test {
namespace {

constexpr double kHour = 3600;

// The screens of the no-ads products the bot meets, and the interstitials shown.
struct Meetings {
    int noAdsFull = 0;
    int noAdsFullAfterOffline = 0;  // opened after an offline income screen
    int noAdsInter = 0;
    int interstitials = 0;
};

class MeetingsRecorder final : public plix::IPlixRunSystem {
public:
    explicit MeetingsRecorder(Meetings& meetings) : _meetings(&meetings) {}
    void Run() override {
        for (const shell::ScreenShownEvent& e : _shown) {
            if (e.ScreenType == shell::ScreenType::Of<features::UiOfflineIncomeScreen>()) _afterOffline = true;
            if (e.ScreenType == shell::ScreenType::Of<features::UiNoAdsInterScreen>()) ++_meetings->noAdsInter;
            if (e.ScreenType != shell::ScreenType::Of<features::UiNoAdsFullScreen>()) continue;
            ++_meetings->noAdsFull;
            if (_afterOffline) ++_meetings->noAdsFullAfterOffline;
            _afterOffline = false;
        }
        for (const features::AdWatchedEvent& e : _adWatched)
            if (e.Id == shell::EAdId::Interstitial) ++_meetings->interstitials;
    }

private:
    plix::Pool<shell::ScreenShownEvent> _shown{this};
    plix::Pool<features::AdWatchedEvent> _adWatched{this};
    Meetings* _meetings;
    bool _afterOffline = false;
};

std::function<void(GameStartup&)> Recording(Meetings& meetings) {
    return [&meetings](GameStartup& s) {
        RegisterAtLastFreeMainPlace(s.SystemsRegistry(), [&meetings] { return std::make_unique<MeetingsRecorder>(meetings); });
    };
}

// What a save carries of the play, read through the services.
struct Progress {
    int area = 0;
    int gold = 0;
    int stage = 0;
    std::vector<int> levels;
    std::vector<int> upgrades;
    std::vector<int> supplies;
    std::vector<int> taskLvls;  // rewards taken per task kind

    static Progress Of(StartupLaunch& launch) {
        shell::ServicesContext& services = launch.startup->Context().Services();
        Progress p;
        p.area = services.Get<features::AreaService>().Area();
        p.gold = services.Get<features::GoldService>().Gold();
        p.stage = services.Get<features::SubsService>().Stage();
        const auto& stuffs = services.Get<features::StuffsService>();
        for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i)
            p.levels.push_back(stuffs.GetStuffLvl(static_cast<shell::EStuffId>(i)));
        const auto& upgrades = services.Get<features::UpgradesService>();
        for (int i = 0; i < upgrades.IdsCount(); ++i) p.upgrades.push_back(upgrades.GetLvl(static_cast<shell::EUpgradeId>(i)));
        const auto& supplies = services.Get<features::SuppliesService>();
        for (int i = 0; i < supplies.IdsCount(); ++i) p.supplies.push_back(supplies.GetCount(static_cast<shell::ESupplyId>(i)));
        const auto& tasks = services.Get<features::TasksService>();
        for (int i = 0; i < features::TasksService::kTypesCount; ++i)
            p.taskLvls.push_back(tasks.GetTaskLvl(static_cast<shell::ETaskType>(i)));
        return p;
    }
    friend bool operator==(const Progress&, const Progress&) = default;
};

// The player looks at the tasks screen now and then (a screen after which interstitials
// may come), as the bot never opens one itself.
void LookAtTasks(StartupLaunch& launch) {
    plix::PlixSignalsContext& signals = launch.startup->Context().PlixSignals();
    const shell::ScreenType tasks = shell::ScreenType::Of<features::UiTasksScreen>();
    signals.Get<shell::ScreenShowCmd>().Add().ScreenType = tasks;
    launch.host.StepFrames(5);
    signals.Get<shell::ScreenHideCmd>().Add().ScreenType = tasks;
    launch.host.StepFrames(5);
}

// Plays `hours` of game time with the bot, in ten-minute steps; checks the clock, the
// subscribers' growth each hour, at most one rating popup per area played in and, when asked,
// area 3 within three hours.
// Counts into `gifts` the gift rewards the game applies on the way.
void Autoplay(StartupLaunch& launch, double hours, bool needArea3, int& gifts) {
    features::QaAutoTest* bot = features::QaAutoTest::Inst();
    ASSERT_NE(bot, nullptr);
    bot->IsBuyAllDonates = true;  // the simulated store answers every purchase the bot asks for
    bot->Run();
    shell::ServicesContext& services = launch.startup->Context().Services();
    auto& subs = services.Get<features::SubsService>();
    auto& area = services.Get<features::AreaService>();
    auto& boosts = services.Get<features::AdBoostsService>();
    const int areaAtStart = area.Area();
    const int popupsAtStart = launch.sdk.RatePopupCount();
    float subsAtHour = subs.Subs();
    int stageAtHour = subs.Stage();
    double area3At = -1;
    const double end = hours * kHour;
    // A reward command lives from its frame to the next one's first system: seen once a frame.
    std::uint64_t countedFrame = launch.host.FrameCount();
    const auto countGifts = [&] {
        if (launch.host.FrameCount() == countedFrame) return;
        countedFrame = launch.host.FrameCount();
        for (const features::RewardApplyCmd& cmd : launch.startup->Context().PlixSignals().Get<features::RewardApplyCmd>())
            gifts += cmd.Source == shell::ESource::Gift ? 1 : 0;
    };
    launch.host.StepFrames(1);  // the start command is taken
    ASSERT_TRUE(bot->IsRunning());
    while (bot->RunSecs() < end) {
        const double until = bot->RunSecs() + 600;
        const std::uint64_t before = launch.host.FrameCount();
        launch.host.StepUntil(
            [&] {
                countGifts();
                return bot->RunSecs() >= until;
            },
            600 * 60);
        LookAtTasks(launch);
        ASSERT_GT(launch.host.TimeScale(), 0) << "the clock stopped at " << bot->Summary();
        ASSERT_LT(launch.host.FrameCount() - before, 600u * 60u) << "ten minutes did not pass: " << bot->Summary();
        if (area3At < 0 && area.Area() >= 3) area3At = bot->RunSecs();
        // Both ad boosts run throughout: one that just ran out is watched again within frames.
        const auto bothBoosts = [&] {
            countGifts();
            return boosts.IsPassiveBoostGoing() && boosts.IsTapBoostGoing();
        };
        EXPECT_TRUE(bothBoosts() || launch.host.StepUntil(bothBoosts, 120)) << "an ad boost is off at " << bot->Summary();
        if (static_cast<long>(bot->RunSecs()) % static_cast<long>(kHour) < 600) {
            EXPECT_TRUE(subs.Subs() > subsAtHour || subs.Stage() > stageAtHour)
                << "no subscriber came in the hour up to " << bot->Summary();
            subsAtHour = subs.Subs();
            stageAtHour = subs.Stage();
        }
    }
    EXPECT_LE(launch.sdk.RatePopupCount() - popupsAtStart, area.Area() - areaAtStart + 1)
        << "more rating popups than areas played in, up to " << bot->Summary();
    if (needArea3) {
        EXPECT_TRUE(area3At >= 0 && area3At <= 3 * kHour) << "area 3 reached at " << area3At << " s";
    }
    bot->Stop();
    launch.host.StepFrames(1);
    EXPECT_FALSE(bot->IsRunning());
    EXPECT_EQ(launch.host.TimeScale(), 1);
}

void PrintSummaries(const StartupLaunch& launch) {
    for (const std::string& line : launch.LogLines("Debug"))
        if (line.starts_with("autoplay: ")) std::printf("%s\n", line.c_str());
}

TEST(AutoplaySoakTest, SixHoursThenAQuitAndAnotherHourFromTheSave) {
    tapcast::testing::TempDir dir;
    Progress saved;
    {
        Troubles troubles;
        Meetings meetings;
        ShippedLaunch run(dir.path(), Recording(meetings), ESettingsPreset::Debug);
        StartupLaunch& launch = run.launch;
        launch.KeepScenes();  // the bot reads the story through itself
        ASSERT_TRUE(Started(launch));
        ASSERT_TRUE(launch.startup->IsNewGame());
        int gifts = 0;
        Autoplay(launch, 6, true, gifts);
        // Every scene up to the one that lets the player into area 3 was played.
        EXPECT_GE(launch.startup->Context().Models().Game->NarrativeSceneIdx, 5);
        PrintSummaries(launch);
        std::printf("no-ads screen met %d times (%d after offline income), no-interstitials screen %d, interstitials %d\n",
                    meetings.noAdsFull, meetings.noAdsFullAfterOffline, meetings.noAdsInter, meetings.interstitials);
        EXPECT_GT(meetings.noAdsFull, 0) << "the no-ads screen opens by itself";
        EXPECT_GT(meetings.noAdsFullAfterOffline, 0) << "and again after an offline income screen";
        EXPECT_GT(meetings.noAdsInter, 0) << "the pacing offers the no-interstitials screen";
        // The gift before the notification permission is taken once, and the request follows.
        EXPECT_EQ(gifts, 1);
        EXPECT_EQ(launch.device.PermissionRequestCount(), 1);
        EXPECT_EQ(troubles.Of(launch), std::vector<std::string>{});
        saved = Progress::Of(launch);
        EXPECT_GE(saved.area, 3);
        int tasksRewarded = 0;
        for (int n : saved.taskLvls) tasksRewarded += n;
        std::printf("tasks rewarded: %d\n", tasksRewarded);
        EXPECT_GT(tasksRewarded, 0) << "the bot takes every completed task's reward";
        // The special and money offers' screens came up, and the bot bought them there.
        const auto& bought = launch.startup->Context().Models().Game->DonatesPurchased;
        const auto boughtOf = [&](std::string_view prefix) {
            return std::count_if(bought.begin(), bought.end(),
                                 [prefix](const auto& id) { return plix::EnumToString(id.Val()).starts_with(prefix); });
        };
        EXPECT_GT(boughtOf("Special"), 0) << "no special offer bought";
        EXPECT_GT(boughtOf("Money"), 0) << "no money offer bought";
        // The welcome offer, the starter pack and a triple offer came up and were bought there.
        EXPECT_GT(boughtOf("Welcome"), 0) << "the welcome offer was not bought";
        EXPECT_GT(boughtOf("StarterPack"), 0) << "the starter pack was not bought";
        EXPECT_GT(boughtOf("Triple"), 0) << "no triple offer bought";
        std::printf("triple offers bought: %d\n", static_cast<int>(boughtOf("Triple")));
        launch.host.Pause(true);  // the quit path's save
    }
    {
        Troubles troubles;
        ShippedLaunch run(dir.path(), {}, ESettingsPreset::Debug);
        StartupLaunch& launch = run.launch;
        ASSERT_TRUE(Started(launch));
        ASSERT_FALSE(launch.startup->IsNewGame());
        EXPECT_TRUE(Progress::Of(launch) == saved) << "the save did not load back as it was left";
        int gifts = 0;
        Autoplay(launch, 1, false, gifts);
        PrintSummaries(launch);
        EXPECT_EQ(gifts, 0) << "a gift again though the request is done";
        EXPECT_EQ(troubles.Of(launch), std::vector<std::string>{});
        // From here on the player owns both no-ads products.
        launch.startup->Context().Models().Game->IsNoAdsFullPurchased = true;
        launch.startup->Context().Models().Game->IsNoAdsInterPurchased = true;
        launch.host.Pause(true);
    }
    Troubles troubles;
    Meetings meetings;
    ShippedLaunch run(dir.path(), Recording(meetings), ESettingsPreset::Debug);
    StartupLaunch& launch = run.launch;
    launch.KeepScenes();
    ASSERT_TRUE(Started(launch));
    int gifts = 0;
    Autoplay(launch, 1, false, gifts);
    EXPECT_EQ(gifts, 0);
    EXPECT_EQ(troubles.Of(launch), std::vector<std::string>{});
    EXPECT_EQ(meetings.interstitials, 0);
    EXPECT_EQ(meetings.noAdsFull, 0);
    EXPECT_EQ(meetings.noAdsInter, 0);
    EXPECT_FALSE(launch.ui->Get<features::UiAdMoneyScreen>()._noAdsFullBanner.Require().Owner().ActiveSelf()) << "no banner";
}

}  // namespace
}  // namespace tapcast::root::test
