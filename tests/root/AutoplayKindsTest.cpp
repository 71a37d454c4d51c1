// The autoplay bot's kinds in the game's own Main group over the shipped data: the equipment
// reserve, an empty priority list, the release preset where nothing acts; and a check that
// every screen the game's code names is in the game's scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "features/ad-boosts/Services/AdBoostsService.h"
#include "features/area/Services/AreaService.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/tasks/Events/TaskCreatedEvent.h"
#include "features/tasks/Services/TasksService.h"
#include "features/game-restart/UI/UiGameRestartScreen.h"
#include "features/gift/UI/UiGiftScreen.h"
#include "features/money/Services/MoneyService.h"
#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "game/shell/models/RewardKinds.h"
#include "features/promo/UI/UiPromoScreen.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/types/ConfigExtra.h"
#include "features/qa-auto-test/QaAutoTest.h"
#include "features/short-offers/Commands/ShortOfferCreateCmd.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/types/ESource.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "tests/root/ShippedLaunchSupport.h"
#include "features/race/Commands/CreateFirstRaceCmd.h"
#include "features/race/Commands/RaceForceFinish.h"
#include "features/race/Commands/StartRaceCmd.h"
#include "features/race/Services/RaceService.h"
#include "features/race/UI/UiRaceScreen.h"
#include "game/root/ui/UiContext.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

namespace fs = std::filesystem;

// A started game whose bot has only the kinds a test switches on.
struct BotGame {
    explicit BotGame(ESettingsPreset preset = ESettingsPreset::Debug) : run(dir.path(), {}, preset) {
        EXPECT_TRUE(Started(run.launch));
        bot = features::QaAutoTest::Inst();
        if (bot == nullptr) return;
        bot->UseAutoTap = false;
        bot->UseStuffsPurchase = false;
        bot->UseSuppliesPurchase = false;
        bot->UseAutoOffline = false;
        bot->IsAutoTakeSubsRewards = false;
        bot->TestSpeed = 1;
    }
    shell::ServicesContext& Services() { return run.launch.startup->Context().Services(); }
    shell::ModelGame& Game() { return *run.launch.startup->Context().Models().Game; }
    int Levels() {
        int sum = 0;
        auto& stuffs = Services().Get<features::StuffsService>();
        for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) sum += stuffs.GetStuffLvl(static_cast<shell::EStuffId>(i));
        return sum;
    }
    void Frames(int n) { run.launch.host.StepFrames(static_cast<std::uint64_t>(n)); }
    // Until screens may open (the start-up's own have had their turn).
    void WaitForScreens() {
        const auto& screens = Services().Get<shell::ScreensService>();
        EXPECT_TRUE(run.launch.host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60));
    }
    // Changes the balance as a payment does, so the purchasing states follow in the next frame.
    void SetMoney(double money) {
        auto& service = Services().Get<features::MoneyService>();
        service.Change(static_cast<float>(money - service.Money()), false, shell::ESource::None,
                       run.launch.startup->Context().Plix().Signals().Get<shell::MoneyChangedEvent>());
        Frames(1);
    }

    tapcast::testing::TempDir dir;
    ShippedLaunch run;
    features::QaAutoTest* bot = nullptr;
};

double AverageNextPrice(shell::ServicesContext& services) {
    auto& costs = services.Get<features::StuffsCostService>();
    double sum = 0;
    for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) sum += costs.GetNextLvlCost(static_cast<shell::EStuffId>(i));
    return sum / shell::StuffIdAndTypeExt::IdsCount;
}

// The balance at the reserve (one average next-level price) buys nothing; above it by the
// cheapest price, one purchase goes through; a reserve of 0 spends the whole balance.
TEST(AutoplayKindsTest, EquipmentIsBoughtOnlyAboveTheReserve) {
    struct Case {
        int reserve;
        double overReserve;  // money above the reserve, in multiples of the cheapest price
        bool buys;
    };
    const Case cases[] = {{1, 0, false}, {1, 1.01, true}, {0, 1.01, true}, {0, 0.5, false}, {3, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("reserve " + std::to_string(c.reserve) + ", over " + std::to_string(c.overReserve));
        BotGame game;
        ASSERT_NE(game.bot, nullptr);
        game.bot->UseStuffsPurchase = true;
        game.bot->UseStuffsPurchaseBulk = false;
        game.bot->StuffsCountReserve = c.reserve;
        game.bot->StuffsPurchaseStrat = features::StuffsPurchasingStrat::Cheapest;
        auto& costs = game.Services().Get<features::StuffsCostService>();
        auto& states = game.Services().Get<features::StuffsPurchasingStateService>();
        // Money enough for every next step first, so every item that can be bought reads ready
        // (not so much that a float balance loses the small one set after it).
        game.SetMoney(1e5);
        double cheapest = 1e30;
        for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) {
            const auto id = static_cast<shell::EStuffId>(i);
            if (states.IsPurchaseReady(id)) cheapest = std::min(cheapest, static_cast<double>(costs.GetNextLvlCost(id)));
        }
        ASSERT_LT(cheapest, 1e30);
        game.SetMoney(AverageNextPrice(game.Services()) * c.reserve + cheapest * c.overReserve);
        const int levels = game.Levels();
        game.bot->Run();
        game.Frames(1);
        EXPECT_EQ(game.Levels() > levels, c.buys);
    }
}

// CustomPriorities walks its list; an empty one buys nothing, however much gold there is.
TEST(AutoplayKindsTest, AnEmptyPriorityListBuysNothing) {
    BotGame game;
    ASSERT_NE(game.bot, nullptr);
    game.bot->UseSuppliesPurchase = true;
    game.bot->UseAdBoosts = false;  // the boosts' videos pay task rewards in gold
    game.bot->SuppliesPurchaseStrat = features::SuppliesPurchasingStrat::CustomPriorities;
    game.bot->SuppliesPriorityList.clear();
    game.Game().Gold = 100000;
    game.bot->Run();
    game.Frames(30);
    EXPECT_EQ(game.Game().Gold, 100000);
    game.bot->SuppliesPriorityList.push_back({features::ElementType::Upgrade, shell::EUpgradeId::PassiveIncome0, {}});
    game.Frames(2);
    EXPECT_LT(game.Game().Gold, 100000);
    EXPECT_GT(game.Services().Get<features::UpgradesService>().GetLvl(shell::EUpgradeId::PassiveIncome0), 0);
}

// As on a device: the release preset has no bot settings, and --autoplay's start does nothing.
TEST(AutoplayKindsTest, NothingActsInTheReleasePreset) {
    BotGame game(ESettingsPreset::Release);
    EXPECT_EQ(game.bot, nullptr);
    game.SetMoney(1e9);
    const int levels = game.Levels();
    game.Frames(120);
    EXPECT_EQ(game.Levels(), levels);
    EXPECT_EQ(game.run.launch.host.TimeScale(), 1);
}

// The bot's start and stop set and restore the time scale, and the summary line names where
// the game stands.
TEST(AutoplayKindsTest, StartAndStopSetTheTimeScaleAndWriteTheSummary) {
    BotGame game;
    ASSERT_NE(game.bot, nullptr);
    game.bot->TestSpeed = 10;
    game.bot->Run();
    game.Frames(1);
    EXPECT_EQ(game.run.launch.host.TimeScale(), 10);
    EXPECT_TRUE(game.bot->IsRunning());
    game.Frames(60 * 61);  // past ten minutes of game time
    game.bot->Stop();
    game.Frames(1);
    EXPECT_EQ(game.run.launch.host.TimeScale(), 1);
    EXPECT_FALSE(game.bot->IsRunning());
    std::vector<std::string> summaries;
    for (const std::string& line : game.run.launch.LogLines("Debug"))
        if (line.starts_with("autoplay: ")) summaries.push_back(line);
    ASSERT_EQ(summaries.size(), 3u);  // started, the ten-minute line, the stop
    EXPECT_TRUE(std::regex_match(summaries[1], std::regex("autoplay: 00:10:00 area 0 money \\S+ gold \\d+ subs \\S+ stage \\d+ levels \\d+ acts Speed 1 Tap \\d+ "
                                                      "StuffsPurchase \\d+ SuppliesPurchase \\d+ TasksComplete \\d+ Relocation \\d+ "
                                                      "ScreenHide \\d+ DonatePurchase \\d+ Offline \\d+ Boosts \\d+ RewardsTake \\d+ "
                                                      "AdOffersPickup \\d+")))
        << summaries[1];
}

// The ad offers kind takes a timed offer as its watched video when the first entry of its kind
// with a chance above 0 says so; a chance of 0 before it is passed over.
TEST(AutoplayKindsTest, TimedAdOffersAreTakenByTheFirstPositiveChanceOfTheirKind) {
    BotGame game;
    ASSERT_NE(game.bot, nullptr);
    game.bot->UseAdOffersPickup = true;
    game.bot->AdOffersPickupProbabilities = {{shell::EOfferId::AdGold, 0}, {shell::EOfferId::AdGold, 1}, {shell::EOfferId::AdMoney, 0}};
    game.bot->Run();
    game.Frames(1);
    plix::PlixSignalsContext& signals = game.run.launch.startup->Context().Plix().Signals();
    auto& ui = game.run.launch.game->MainPanels();
    const int gold = game.Game().Gold;
    for (const shell::EOfferId id : {shell::EOfferId::AdGold, shell::EOfferId::AdMoney}) {
        auto& cmd = signals.Get<features::ShortOfferCreateCmd>().Add();
        cmd.Id = id;
        cmd.Duration = 30;
    }
    game.Frames(4);
    EXPECT_GT(game.Game().Gold, gold) << "the gold offer was not taken";
    EXPECT_FALSE(ui.OffersRightPanel->IsShown(shell::EIconId::AdGold));
    EXPECT_TRUE(ui.OffersRightPanel->IsShown(shell::EIconId::AdMoney)) << "an offer of chance 0 was taken";
}

// The race popup is closed as its close button does: an offer is left to run out, a lost
// race goes into its cooldown.
TEST(AutoplayKindsTest, TheRacePopupIsClosedAsItsCloseButtonDoes) {
    BotGame game;
    ASSERT_NE(game.bot, nullptr);
    game.bot->Run();
    game.Frames(1);
    GameContext& context = game.run.launch.startup->Context();
    auto& race = game.Services().Get<features::RaceService>();
    auto& popup = game.run.launch.ui->Get<features::UiRaceScreen>();
    context.Plix().Signals().Get<features::CreateFirstRaceCmd>().Add();
    ASSERT_TRUE(game.run.launch.host.StepUntil([&] { return race.GetState() == shell::ERaceState::Start; }, 600));
    EXPECT_TRUE(game.run.launch.host.StepUntil([&] { return !popup.IsShown(); }, 10)) << "the offer stays up";
    EXPECT_EQ(race.GetState(), shell::ERaceState::Start);

    // Lost behind the bot's back: the popup comes with the decision only from the icon, so
    // it is asked for as the icon's tap does.
    context.Plix().Signals().Get<features::StartRaceCmd>().Add();
    game.Frames(2);
    ASSERT_EQ(race.GetState(), shell::ERaceState::ActiveRace);
    race.SetBotUpgrades(race.GetPlayerUpgrades() + 5);
    context.Plix().Signals().Get<features::RaceForceFinish>().Add();
    game.Frames(2);
    ASSERT_EQ(race.GetState(), shell::ERaceState::Lose);
    context.Plix().Signals().Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::Race;
    EXPECT_TRUE(game.run.launch.host.StepUntil([&] { return race.GetState() == shell::ERaceState::Cooldown; }, 30));
    EXPECT_TRUE(game.run.launch.host.StepUntil([&] { return !popup.IsShown(); }, 10));
}

// The gift offer is taken: the bot taps its icon until the gift screen shows, then closes it,
// which pays the plain gift once.
TEST(AutoplayKindsTest, TheGiftIsTakenOnceWhenItsOfferOpens) {
    BotGame game;
    ASSERT_NE(game.bot, nullptr);
    ASSERT_TRUE(game.bot->IsAutoTakeGifts);
    game.bot->UseAdBoosts = false;
    game.WaitForScreens();
    game.bot->Run();
    game.Frames(1);
    GameContext& context = game.run.launch.startup->Context();
    auto& cmd = context.Plix().Signals().Get<features::ShortOfferCreateCmd>().Add();
    cmd.Id = shell::EOfferId::Gift;
    cmd.Duration = 1e9f;
    std::vector<float> gifts;
    bool shown = false;
    for (int i = 0; i < 120; ++i) {
        game.Frames(1);
        shown = shown || game.run.launch.ui->Get<features::UiGiftScreen>().IsShown();
        for (const features::RewardApplyCmd& e : context.Plix().Signals().Get<features::RewardApplyCmd>())
            if (e.Source == shell::ESource::Gift) gifts.push_back(dynamic_cast<const shell::RewardMoneyFixed&>(*e.Reward).Amount);
    }
    EXPECT_TRUE(shown);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_GT(gifts[0], 0);
    EXPECT_FALSE(game.run.launch.ui->Get<features::UiGiftScreen>().IsShown());
    EXPECT_FALSE(game.run.launch.game->MainPanels().OffersRightPanel.Require().IsShown(shell::EIconId::Gift));
}

// The start finds the welcome offer running, a taps task open and both ad boosts off: in its
// frame it asks for the offer, completes the task and watches both boosts.
TEST(AutoplayKindsTest, TheStartBuysTheRunningOfferCompletesTheTapsTaskAndWatchesBothBoosts) {
    BotGame game;
    ASSERT_NE(game.bot, nullptr);
    game.bot->IsBuyAllDonates = true;
    game.bot->IsAutoTakeTasksRewards = false;  // the completed task stays in its slot
    game.WaitForScreens();
    auto& offers = game.Services().Get<features::DonateOffersService>();
    const auto running = [&] {
        std::vector<shell::EDonateId> ids;
        for (const features::DonateOfferDesc& desc : offers.ActiveOffers()) {
            const shell::EDonateOfferState state = offers.GetState(desc);
            if (state == shell::EDonateOfferState::Going || state == shell::EDonateOfferState::LastChance)
                ids.push_back(desc.DonateId);
        }
        return ids;
    };
    // The welcome offer opens a minute into the area and runs from its first show.
    ASSERT_TRUE(game.run.launch.host.StepUntil([&] { return !running().empty(); }, 60 * 120));
    const std::vector<shell::EDonateId> toBuy = running();
    // A taps task in slot 0, made as the tasks' creation makes one.
    auto& tasks = game.Services().Get<features::TasksService>();
    tasks.SetupNew(0, shell::ETaskType::TapsCount);
    game.run.launch.startup->Context().Plix().Signals().Get<features::TaskCreatedEvent>().Add().Slot = 0;
    game.Frames(1);
    ASSERT_LT(tasks.GetProgress(0), tasks.GetTargetProgress(0));
    auto& boosts = game.Services().Get<features::AdBoostsService>();
    ASSERT_FALSE(boosts.IsPassiveBoostGoing() || boosts.IsTapBoostGoing());

    game.bot->Run();
    game.Frames(1);
    EXPECT_EQ(game.bot->Acts(features::EQaAutoTestKind::DonatePurchase), static_cast<long long>(toBuy.size()));
    EXPECT_EQ(game.bot->Acts(features::EQaAutoTestKind::TasksComplete), 1);
    EXPECT_EQ(game.bot->Acts(features::EQaAutoTestKind::Boosts), 2);
    game.Frames(30);
    EXPECT_GE(tasks.GetProgress(0), tasks.GetTargetProgress(0));
    EXPECT_TRUE(boosts.IsPassiveBoostGoing() && boosts.IsTapBoostGoing());
    const auto& bought = game.Game().DonatesPurchased;
    for (shell::EDonateId id : toBuy)
        EXPECT_TRUE(std::any_of(bought.begin(), bought.end(), [id](const auto& b) { return b.Val() == id; }))
            << plix::EnumToString(id);
}

// From a save at the end of the content, with the bot running, the promo is answered as its
// later button does and the restart offer follows.
TEST(AutoplayKindsTest, FromASaveAtTheEndThePromoIsAnsweredAndTheRestartOfferFollows) {
    tapcast::testing::TempDir dir;
    {
        ShippedLaunch first(dir.path(), {}, ESettingsPreset::Debug);
        ASSERT_TRUE(Started(first.launch));
        GameContext& context = first.launch.startup->Context();
        shell::ModelGame& model = *context.Models().Game;
        model.NarrativeSceneIdx = context.Configs().Narrative->ScenesCount();
        model.Area = context.Configs().Area->Count - 1;
        model.Money = 1e30f;
        first.launch.host.StepFrames(2);
        first.launch.host.Pause(true);  // the quit path's save
    }
    ShippedLaunch run(dir.path(), {}, ESettingsPreset::Debug);
    ASSERT_TRUE(Started(run.launch));
    GameContext& context = run.launch.startup->Context();
    ASSERT_EQ(context.Services().Get<features::AreaService>().Area(), context.Configs().Area->Count - 1);
    features::QaAutoTest* bot = features::QaAutoTest::Inst();
    ASSERT_NE(bot, nullptr);
    bot->Run();
    auto& screens = context.Services().Get<shell::ScreensService>();
    bool promoShown = false;
    const float delay = context.Configs().Extra->PromoDelayBeforeRestart;
    EXPECT_TRUE(run.launch.host.StepUntil(
        [&] {
            promoShown = promoShown || run.launch.ui->Get<features::UiPromoScreen>().IsShown();
            return screens.ShownScreenType() == shell::ScreenType::Of<features::UiGameRestartScreen>();
        },
        static_cast<std::uint64_t>(60 * (delay + 30))))
        << "no restart offer";
    EXPECT_TRUE(promoShown);
}

// Screens whose features come with later work: the code already names them.
const std::set<std::string> kScreensStillToCome = {};

// Every screen class the game's code names in a screen type (ScreenType::Of<...>) is in the
// game's scene, but for the list of those still to come.
TEST(AutoplayKindsTest, EveryScreenTheCodeNamesIsInTheGamesScene) {
    std::set<std::string> named;
    const std::regex of(R"(ScreenType::Of<(?:[A-Za-z_]+::)*([A-Za-z_]+)>)");
    for (const char* folder : {"features", "ui", "game", "world"}) {
        for (const auto& entry : fs::recursive_directory_iterator(RepoData().parent_path() / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator it(text.begin(), text.end(), of), end; it != end; ++it) {
                const std::string name = (*it)[1].str();
                if (name.starts_with("Ui")) named.insert(name);  // not a template's parameter
            }
        }
    }
    ASSERT_FALSE(named.empty());
    BotGame game;
    std::set<std::string> registered;
    for (const shell::ScreenType type : game.run.launch.ui->ScreenTypes()) registered.insert(std::string(type.Name()));
    for (const std::string& name : named) {
        if (kScreensStillToCome.contains(name)) {
            EXPECT_FALSE(registered.contains(name)) << name << " is in the scene now: take it off the list";
        } else {
            EXPECT_TRUE(registered.contains(name)) << name << " is named by the code but not in the game's scene";
        }
    }
}

}  // namespace
}  // namespace tapcast::root::test
