// The autoplay bot over the game's own scene and shipped data: hours of hands-off play in
// simulated time, a quit, a start from that save and another hour, then one more with both
// no-ads products, in which the console stops the bot and runs it again. Nothing may throw or
// log an error, the clock must keep running, subscribers must grow, area 3 must come within
// three hours and every kind of the bot must act. At the end the analytics events file, the
// saved counters and the QA reports of the relocations must agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/ad-boosts/Services/AdBoostsService.h"
#include "features/ad-offers-core/UI/UiAdOfferScreens.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/no-ads-full/UI/UiNoAdsFullBanner.h"
#include "features/no-ads-full/UI/UiNoAdsFullScreen.h"
#include "features/no-ads-inter/UI/UiNoAdsInterScreen.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"
#include "features/area/Services/AreaService.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "features/qa-auto-test/Systems/QaAutoTestSystems.h"
#include "features/short-offers/Commands/ShortOfferCreateCmd.h"
#include "features/tap-hold/Events/TapHoldInputEvent.h"
#include "features/tap-hold/Services/TapHoldService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "ui/icons/IconTappedEvent.h"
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
#include "game/shell/screens/ScreensService.h"
#include "game/root/PlixContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "tests/root/ShippedLaunchSupport.h"

namespace tapcast::root::test {
namespace {

constexpr double kHour = 3600;

using features::EQaAutoTestKind;
using Acts = std::array<long long, features::QaAutoTest::kKindsCount>;

// What the soak sees of each frame's signals once the game's systems ran: the screens of the
// no-ads products the bot meets, the interstitials shown, the relocations, the hold releases
// and the taps on the gift icon.
struct Meetings {
    int noAdsFull = 0;
    int noAdsFullAfterOffline = 0;  // opened after an offline income screen
    int noAdsInter = 0;
    int interstitials = 0;
    std::vector<int> relocatedTo;  // the area entered, per relocation
    int holdReleases = 0;
    int giftTaps = 0;
};

class MeetingsRecorder final : public plix::IPlixRunSystem {
public:
    MeetingsRecorder(Meetings& meetings, GameStartup& startup) : _meetings(&meetings), _startup(&startup) {}
    void Run() override {
        if (!_relocated->IsEmpty())
            _meetings->relocatedTo.push_back(_startup->Context().Services().Get<features::AreaService>().Area());
        for (const features::TapHoldInputEvent& e : _tapHold) _meetings->holdReleases += e.IsHolding ? 0 : 1;
        for (const ui::IconTappedEvent& e : _iconTapped) _meetings->giftTaps += e.Id == shell::EIconId::Gift ? 1 : 0;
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
    plix::Pool<shell::AreaRelocatedEvent> _relocated{this};
    plix::Pool<features::TapHoldInputEvent> _tapHold{this};
    plix::Pool<ui::IconTappedEvent> _iconTapped{this};
    Meetings* _meetings;
    GameStartup* _startup;
    bool _afterOffline = false;
};

std::function<void(GameStartup&)> Recording(Meetings& meetings) {
    return [&meetings](GameStartup& s) {
        RegisterAtLastFreeMainPlace(s.SystemsRegistry(), [&meetings, &s] { return std::make_unique<MeetingsRecorder>(meetings, s); });
    };
}

Acts ActsOf(const features::QaAutoTest& bot) {
    Acts acts{};
    for (const auto& kind : plix::EnumEntries<EQaAutoTestKind>()) acts[static_cast<std::size_t>(kind.value)] = bot.Acts(kind.value);
    return acts;
}
long long Of(const Acts& acts, EQaAutoTestKind kind) { return acts[static_cast<std::size_t>(kind)]; }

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

// The task kinds the shipped bot completes at once.
bool IsCompletedByTheBot(shell::ETaskType kind) {
    return kind == shell::ETaskType::TapsCount || kind == shell::ETaskType::AdPassiveBoost || kind == shell::ETaskType::AdTapBoost;
}

features::QaAutoTestRewardsTakeSystem& RewardsKind(StartupLaunch& launch) {
    for (plix::IPlixSystem* system : launch.startup->Context().Plix().Groups().GetGroup(shell::ESystemsGroupId::Main).GetAllSystems())
        if (auto* rewards = dynamic_cast<features::QaAutoTestRewardsTakeSystem*>(system)) return *rewards;
    throw std::logic_error("no rewards kind in the Main group");
}

// The console's run: the start completes the open tasks of the kinds the bot completes,
// watches each boost that is off (with no-ads owned both run for good) and asks for every
// running purchase offer, in the start's frame.
void ConsoleRun(StartupLaunch& launch, const char* when) {
    features::QaAutoTest& bot = *features::QaAutoTest::Inst();
    shell::ServicesContext& services = launch.startup->Context().Services();
    auto& boosts = services.Get<features::AdBoostsService>();
    auto& tasks = services.Get<features::TasksService>();
    auto& offers = services.Get<features::DonateOffersService>();
    int openTasks = 0;
    for (int slot = 0; slot < tasks.SlotsCount(); ++slot) {
        if (!tasks.IsSlotFilled(slot) || tasks.GetProgress(slot) >= tasks.GetTargetProgress(slot)) continue;
        openTasks += IsCompletedByTheBot(tasks.GetTaskType(slot)) ? 1 : 0;
    }
    int runningOffers = 0;
    for (const features::DonateOfferDesc& desc : offers.ActiveOffers()) {
        const shell::EDonateOfferState state = offers.GetState(desc);
        runningOffers += state == shell::EDonateOfferState::Going || state == shell::EDonateOfferState::LastChance ? 1 : 0;
    }
    const int boostsOff = (boosts.IsPassiveBoostGoing() ? 0 : 1) + (boosts.IsTapBoostGoing() ? 0 : 1);
    std::printf("%s: %d open task(s) of the bot's kinds, %d running purchase offer(s), %d boost(s) off\n", when, openTasks,
                runningOffers, boostsOff);
    const Acts before = ActsOf(bot);
    ASSERT_TRUE(ClickConsole(launch.scene, "Autoplay", "Run"));
    launch.host.StepFrames(1);
    ASSERT_TRUE(bot.IsRunning());
    EXPECT_EQ(launch.host.TimeScale(), bot.TestSpeed);
    const Acts started = ActsOf(bot);
    EXPECT_EQ(Of(started, EQaAutoTestKind::Speed) - Of(before, EQaAutoTestKind::Speed), 1);
    EXPECT_EQ(Of(started, EQaAutoTestKind::Boosts) - Of(before, EQaAutoTestKind::Boosts), boostsOff);
    EXPECT_EQ(Of(started, EQaAutoTestKind::TasksComplete) - Of(before, EQaAutoTestKind::TasksComplete), openTasks);
    EXPECT_EQ(Of(started, EQaAutoTestKind::DonatePurchase) - Of(before, EQaAutoTestKind::DonatePurchase), runningOffers);
    // (a boost that runs out meanwhile is watched again a frame later)
    EXPECT_TRUE(launch.host.StepUntil([&] { return boosts.IsPassiveBoostGoing() && boosts.IsTapBoostGoing(); }, 10));
    for (int slot = 0; slot < tasks.SlotsCount(); ++slot) {
        if (tasks.IsSlotFilled(slot) && IsCompletedByTheBot(tasks.GetTaskType(slot))) {
            EXPECT_GE(tasks.GetProgress(slot), tasks.GetTargetProgress(slot)) << "slot " << slot;
        }
    }
}

// The purchase offers whose product holds no-ads-full come from area 4 on, so the ad kinds
// act before a player who buys every offer can own no-ads.
void ExpectNoAdsFullBundlesFromArea4(StartupLaunch& launch) {
    const shell::ConfigsContext& configs = launch.startup->Context().Configs();
    int bundles = 0;
    for (const auto& offer : configs.Donates->Offers()) {
        features::DonateProduct product;
        if (!configs.DonatesProducts->TryGetProduct(offer->DonateId.Val(), product) ||
            product.Product.IAPContentType != modules::IAPContentType::BundleWithNoAdsFull)
            continue;
        ++bundles;
        EXPECT_GE(offer->Area, 4) << plix::EnumToString(offer->DonateId.Val());
    }
    EXPECT_GT(bundles, 0);
}

// Plays `hours` of game time with the bot, in ten-minute steps; checks the clock, the
// subscribers' growth each hour, at most one rating popup per area played in and, when asked,
// area 3 within three hours; a player who comes to own no-ads does so from area 4 on, once
// the ad kinds have acted. `halfway`, when given, runs once after the step that passes half
// the time. Counts into `gifts` the gift rewards the game applies on the way.
void Autoplay(StartupLaunch& launch, double hours, bool needArea3, int& gifts, const std::function<void()>& halfway = {}) {
    features::QaAutoTest* bot = features::QaAutoTest::Inst();
    ASSERT_NE(bot, nullptr);
    bot->IsBuyAllDonates = true;  // the simulated store answers every purchase the bot asks for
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
    const shell::ModelGame& game = *launch.startup->Context().Models().Game;
    bool noAdsOwned = game.IsNoAdsFullPurchased;
    // A reward command lives from its frame to the next one's first system: seen once a frame.
    std::uint64_t countedFrame = launch.host.FrameCount();
    const auto countGifts = [&] {
        if (launch.host.FrameCount() == countedFrame) return;
        countedFrame = launch.host.FrameCount();
        if (!noAdsOwned && game.IsNoAdsFullPurchased) {
            noAdsOwned = true;
            EXPECT_GE(area.Area(), 4) << "no-ads owned at " << bot->Summary();
            EXPECT_GT(bot->Acts(EQaAutoTestKind::Boosts), 0) << "no-ads owned before the boosts kind acted";
            EXPECT_GT(bot->Acts(EQaAutoTestKind::AdOffersPickup), 0) << "no-ads owned before an ad offer was taken";
        }
        for (const features::RewardApplyCmd& cmd : launch.startup->Context().PlixSignals().Get<features::RewardApplyCmd>())
            gifts += cmd.Source == shell::ESource::Gift ? 1 : 0;
    };
    ConsoleRun(launch, "at the start");
    if (::testing::Test::HasFatalFailure()) return;
    bool isHalfwayDone = !halfway;
    while (bot->RunSecs() < end) {
        if (!isHalfwayDone && bot->RunSecs() >= end / 2) {
            isHalfwayDone = true;
            halfway();
            if (::testing::Test::HasFatalFailure()) return;
        }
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
    ASSERT_TRUE(ClickConsole(launch.scene, "Autoplay", "Stop"));
    launch.host.StepFrames(1);
    EXPECT_FALSE(bot->IsRunning());
    EXPECT_EQ(launch.host.TimeScale(), 1);
}

// The console's stop while the bot takes a gift, then, a minute later, its run: the stop lets
// the hold go, sets the time scale to 1 and leaves the gift (not tapped again after the run).
void StopAndRun(StartupLaunch& launch, const Meetings& seen) {
    features::QaAutoTest& bot = *features::QaAutoTest::Inst();
    shell::ServicesContext& services = launch.startup->Context().Services();
    features::QaAutoTestRewardsTakeSystem& rewards = RewardsKind(launch);
    auto& tapHold = services.Get<features::TapHoldService>();

    features::ShortOfferCreateCmd& gift = launch.startup->Context().PlixSignals().Get<features::ShortOfferCreateCmd>().Add();
    gift.Id = shell::EOfferId::Gift;
    gift.Duration = 600;
    ASSERT_TRUE(launch.host.StepUntil([&] { return rewards.IsGiftActive(); }, 3)) << "the bot does not take the gift";
    const int releases = seen.holdReleases;
    ASSERT_TRUE(ClickConsole(launch.scene, "Autoplay", "Stop"));
    launch.host.StepFrames(1);
    EXPECT_FALSE(bot.IsRunning());
    EXPECT_EQ(launch.host.TimeScale(), 1);
    EXPECT_EQ(seen.holdReleases - releases, 1) << "the hold is let go once";
    EXPECT_FALSE(rewards.IsGiftActive()) << "the gift is still being taken";

    // A minute of the stopped game: nothing of the bot's acts, the battery fills, the boosts end.
    const Acts stopped = ActsOf(bot);
    const int giftTaps = seen.giftTaps;
    PlaySeconds(launch, 60);
    EXPECT_EQ(ActsOf(bot), stopped) << "the stopped bot acted";
    EXPECT_EQ(tapHold.Ratio(), 0) << "the battery did not fill: the hold went on";
    // The gift's screen, if it opened, is the player's to close (it pays the plain gift).
    for (int i = 0; i < 4; ++i) {
        const shell::ScreenType shown = services.Get<shell::ScreensService>().ShownScreenType();
        if (shown.IsNull()) break;
        launch.startup->Context().PlixSignals().Get<shell::ScreenHideCmd>().Add().ScreenType = shown;
        launch.host.StepFrames(5);
    }

    ConsoleRun(launch, "the console's run");
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(seen.giftTaps, giftTaps) << "the gift left at the stop is tapped again";
}

// The reports' heads as the game log got them, in order.
std::vector<std::string> QaReports(const StartupLaunch& launch) {
    std::vector<std::string> reports;
    for (const std::string& line : launch.LogLines("QaReport"))
        if (line.starts_with("Отчет по району ")) reports.push_back(line.substr(0, line.find('\n')));
    return reports;
}

// The analytics events file against the saved counters of a game played from new, the
// relocations seen and the QA reports logged.
void CrossCheck(const std::filesystem::path& eventsFile, const shell::ModelsContext& models,
                const features::ConfigDonatesProducts& products, const std::vector<int>& relocatedTo,
                const std::vector<std::string>& reports) {
    int adWatched = 0;
    int offersShown = 0;
    std::vector<int> areaChanged;
    double donatedUsd = 0;
    int donatesDone = 0;
    std::ifstream in(eventsFile);
    ASSERT_TRUE(in.good()) << eventsFile;
    int n = 0;
    for (std::string text; std::getline(in, text);) {
        ++n;
        nlohmann::json line;
        try {
            line = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& e) {
            ADD_FAILURE() << "line " << n << " does not parse: " << e.what() << "\n" << text;
            continue;
        }
        if (line.value("kind", "") != "event") continue;
        const std::string name = line.value("name", "");
        const nlohmann::json params = line.value("params", nlohmann::json::object());
        if (name == "ad_watched") ++adWatched;
        if (name == "ad_offer" && params.value("action", "") == "shown") ++offersShown;
        if (name == "area_changed") areaChanged.push_back(params.at("new_area").get<int>());
        if (name == "donate_action" && params.value("action", "") == "done") {
            shell::EDonateId id{};
            double usd = 0;
            EXPECT_TRUE(plix::EnumTryParse(params.value("product", ""), id) && products.TryGetFallbackPriceUsd(id, usd))
                << "line " << n << ": no price for " << params.dump();
            donatedUsd += usd;
            ++donatesDone;
        }
    }
    std::printf("events: %d lines, %d ad_watched, %d ad_offer shown, %zu area_changed, %d purchases for %.2f USD\n", n,
                adWatched, offersShown, areaChanged.size(), donatesDone, donatedUsd);
    EXPECT_EQ(adWatched, models.Analytics->AdWatchedCountTotal);
    EXPECT_EQ(offersShown, models.Analytics->OffersTotalShownCount);
    EXPECT_GT(donatesDone, 0);
    EXPECT_NEAR(donatedUsd, models.Analytics->DonatedUsdTotal, 1e-4 * donatedUsd + 0.01);
    ASSERT_EQ(areaChanged.size(), relocatedTo.size());
    ASSERT_EQ(reports.size(), relocatedTo.size());
    for (std::size_t i = 0; i < relocatedTo.size(); ++i) {
        SCOPED_TRACE("relocation " + std::to_string(i + 1));
        EXPECT_EQ(relocatedTo[i], static_cast<int>(i) + 1);
        EXPECT_EQ(areaChanged[i], relocatedTo[i] + 1);
        EXPECT_EQ(reports[i], "Отчет по району " + std::to_string(relocatedTo[i] - 1));
    }
}

void PrintSummaries(const StartupLaunch& launch) {
    for (const std::string& line : launch.LogLines("Debug"))
        if (line.starts_with("autoplay: ")) std::printf("%s\n", line.c_str());
}

TEST(AutoplaySoakTest, SixHoursThenAQuitAndAnotherHourFromTheSave) {
    tapcast::testing::TempDir dir;
    Progress saved;
    Acts acts{};  // of every launch
    const auto addActs = [&acts](const features::QaAutoTest& bot) {
        for (std::size_t i = 0; i < acts.size(); ++i) acts[i] += ActsOf(bot)[i];
    };
    std::vector<int> relocatedTo;
    std::vector<std::string> reports;
    {
        Troubles troubles;
        Meetings meetings;
        ShippedLaunch run(dir.path(), Recording(meetings), ESettingsPreset::Debug);
        StartupLaunch& launch = run.launch;
        launch.KeepScenes();  // the bot reads the story through itself
        ASSERT_TRUE(Started(launch));
        ASSERT_TRUE(launch.startup->IsNewGame());
        ExpectNoAdsFullBundlesFromArea4(launch);
        int gifts = 0;
        Autoplay(launch, 6, true, gifts);
        addActs(*features::QaAutoTest::Inst());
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
        relocatedTo = meetings.relocatedTo;
        reports = QaReports(launch);
        launch.host.Pause(true);  // the quit path's save
    }
    {
        Troubles troubles;
        Meetings meetings;
        ShippedLaunch run(dir.path(), Recording(meetings), ESettingsPreset::Debug);
        StartupLaunch& launch = run.launch;
        ASSERT_TRUE(Started(launch));
        ASSERT_FALSE(launch.startup->IsNewGame());
        EXPECT_TRUE(Progress::Of(launch) == saved) << "the save did not load back as it was left";
        int gifts = 0;
        Autoplay(launch, 1, false, gifts);
        addActs(*features::QaAutoTest::Inst());
        PrintSummaries(launch);
        EXPECT_EQ(gifts, 0) << "a gift again though the request is done";
        relocatedTo.insert(relocatedTo.end(), meetings.relocatedTo.begin(), meetings.relocatedTo.end());
        const std::vector<std::string> more = QaReports(launch);
        reports.insert(reports.end(), more.begin(), more.end());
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
    Autoplay(launch, 1, false, gifts, [&] { StopAndRun(launch, meetings); });
    addActs(*features::QaAutoTest::Inst());
    PrintSummaries(launch);
    EXPECT_EQ(gifts, 0) << "a gift of the game's own (the one at the console's stop is paid outside the counted play)";
    EXPECT_EQ(troubles.Of(launch), std::vector<std::string>{});
    EXPECT_EQ(meetings.interstitials, 0);
    EXPECT_EQ(meetings.noAdsFull, 0);
    EXPECT_EQ(meetings.noAdsInter, 0);
    EXPECT_FALSE(launch.ui->Get<features::UiAdMoneyScreen>()._noAdsFullBanner.Require().Owner().ActiveSelf()) << "no banner";

    std::string line = "acts of the soak:";
    for (const auto& kind : plix::EnumEntries<EQaAutoTestKind>()) {
        line += " " + std::string(kind.name) + " " + std::to_string(Of(acts, kind.value));
        EXPECT_GT(Of(acts, kind.value), 0) << kind.name << " never acted";
    }
    std::printf("%s\n", line.c_str());
    relocatedTo.insert(relocatedTo.end(), meetings.relocatedTo.begin(), meetings.relocatedTo.end());
    const std::vector<std::string> more = QaReports(launch);
    reports.insert(reports.end(), more.begin(), more.end());
    launch.host.Pause(true);  // the counters as saved
    CrossCheck(launch.sdk.EventsFile(), launch.startup->Context().Models(), *launch.startup->Context().Configs().DonatesProducts,
               relocatedTo, reports);
}

}  // namespace
}  // namespace tapcast::root::test
