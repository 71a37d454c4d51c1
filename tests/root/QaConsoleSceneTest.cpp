// The QA console's money, equipment and area actions in the game's own scene of the debug
// preset, pressed through the console's buttons: what they add, and what the game's own rules
// make of it in the next frames.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/area/Services/AreaService.h"
#include "features/money/Services/MoneyService.h"
#include "features/qa-auto-test/QaAutoTest.h"
#include "features/qa/QaAreaProgress.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "features/stuffs/Services/StuffsService.h"
#include <nlohmann/json.hpp>

#include "framework/console/PlixConsoleTab.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/types/ESource.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/ShippedLaunchSupport.h"
#include "platform/scene/Label.h"
#include "ui/console/UiConsole.h"

namespace tapcast::root::test {
namespace {

struct QaGame {
    QaGame() : run(dir.path(), {}, ESettingsPreset::Debug) {
        EXPECT_TRUE(Started(run.launch));
        // The bot stands still: the console alone acts.
        if (features::QaAutoTest* bot = features::QaAutoTest::Inst()) {
            bot->UseAutoTap = bot->UseStuffsPurchase = bot->UseStuffsPurchaseBulk = bot->UseSuppliesPurchase = false;
            bot->UseAutoOffline = bot->IsAutoTakeSubsRewards = bot->IsAutoTakeTasksRewards = false;
            bot->UseAdOffersPickup = bot->UseAdBoosts = false;
        }
        console = run.launch.scene.FindComponent<ui::UiConsole>(true);
    }
    shell::ServicesContext& Services() { return run.launch.startup->Context().Services(); }
    plix::PlixSignalsContext& Signals() { return run.launch.startup->Context().Plix().Signals(); }
    void Frames(int n) { run.launch.host.StepFrames(static_cast<std::uint64_t>(n)); }
    void Click(std::string_view label) {
        const plix::PlixConsoleTabsHolder& tabs = console->Console().Tabs();
        for (std::size_t t = 0; t < tabs.TabCount(); ++t) {
            const auto* tab = dynamic_cast<const plix::PlixConsoleTab*>(tabs.TabAt(t).Page);
            if (tab == nullptr) continue;
            for (std::size_t i = 0; i < tab->ActionCount(); ++i)
                if (tab->ActionAt(i).Name == label) return tab->Click(i);
        }
        ADD_FAILURE() << "no button " << label;
    }
    float AreaPrice() {
        auto& area = Services().Get<features::AreaService>();
        return area.GetTotalMoneyInArea(area.Area());
    }

    tapcast::testing::TempDir dir;
    ShippedLaunch run;
    ui::UiConsole* console = nullptr;
};

TEST(QaConsoleSceneTest, MoneyActionsPayTheAreaPriceAsARewardFromQa) {
    QaGame game;
    ASSERT_NE(game.console, nullptr);
    auto& money = game.Services().Get<features::MoneyService>();
    const double before = money.Money();
    game.Click("+Money [0.5]");
    game.Click("+Money [0.5]");
    EXPECT_NEAR(money.Money() - before, game.AreaPrice(), game.AreaPrice() * 1e-5);
    std::vector<shell::ESource> sources;
    for (const shell::MoneyChangedEvent& e : game.Signals().Get<shell::MoneyChangedEvent>()) {
        sources.push_back(e.Source);
        EXPECT_TRUE(e.IsReward);
    }
    EXPECT_EQ(sources, (std::vector<shell::ESource>{shell::ESource::QA, shell::ESource::QA}));
}

TEST(QaConsoleSceneTest, PurchaseActionsBuyWhatTheBuyButtonsWould) {
    QaGame game;
    ASSERT_NE(game.console, nullptr);
    auto& stuffs = game.Services().Get<features::StuffsService>();
    // One item well into its tier, the rest as a new game has them.
    shell::ModelGame& model = *game.run.launch.startup->Context().Models().Game;
    const shell::EStuffId raised = static_cast<shell::EStuffId>(1);
    model.Stuffs[1].Lvl = 7;

    game.Click("Purchase all stuffs tier");
    auto& commands = game.Signals().Get<features::StuffPurchaseCmd>();
    ASSERT_EQ(commands.Count(), shell::StuffIdAndTypeExt::IdsCount);
    for (const features::StuffPurchaseCmd& cmd : commands) {
        SCOPED_TRACE(static_cast<int>(cmd.Id));
        EXPECT_FALSE(cmd.isIAPPurchase);
        const int expected = stuffs.GetStuffLvl(cmd.Id) == 0 ? 1 : stuffs.GetStuffLvlCountToNextTier(cmd.Id);
        EXPECT_EQ(cmd.LvlCount, expected);
        if (cmd.Id == raised) {
            EXPECT_GT(cmd.LvlCount, 1) << "level 7 counts to its tier's end";
        }
    }
    game.Frames(2);

    // With the area's price in hand, "once" buys every affordable item's next step.
    game.Click("+Money [0.5]");
    game.Click("+Money [0.5]");
    int levels = 0;
    for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) levels += stuffs.GetStuffLvl(static_cast<shell::EStuffId>(i));
    game.Frames(1);
    game.Click("Purchase all stuffs once");
    EXPECT_EQ(game.Signals().Get<features::StuffPurchaseCmd>().Count(), shell::StuffIdAndTypeExt::IdsCount);
    game.Frames(2);
    int after = 0;
    for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) after += stuffs.GetStuffLvl(static_cast<shell::EStuffId>(i));
    EXPECT_GT(after, levels);
}

TEST(QaConsoleSceneTest, NextAreaPaysTheAreaAndRelocates) {
    QaGame game;
    ASSERT_NE(game.console, nullptr);
    auto& area = game.Services().Get<features::AreaService>();
    ASSERT_EQ(area.Area(), 0);
    // The first press pays the whole area and asks in vain: nothing is bought yet.
    game.Click("Next area");
    game.Frames(2);
    EXPECT_EQ(area.Area(), 0);
    EXPECT_FALSE(area.IsPostponedRelocate());
    // That money buys the area out, a tier at a time; then the press relocates.
    for (int i = 0; i < 200 && !area.IsRelocAvailable(); ++i) {
        game.Click("Purchase all stuffs tier");
        game.Frames(2);
    }
    ASSERT_TRUE(area.IsRelocAvailable());
    game.Click("Next area");
    PlaySeconds(game.run.launch, 30);
    EXPECT_TRUE(area.Area() == 1 || area.IsPostponedRelocate()) << "area " << area.Area();
}

}  // namespace
}  // namespace tapcast::root::test

namespace tapcast::root::test {
namespace {

TEST(QaConsoleSceneTest, TheFpsCounterShowsOnlyInTheDebugPresetAndFirstAtItsSixtiethFrame) {
    {
        tapcast::testing::TempDir dir;
        ShippedLaunch run(dir.path(), {}, ESettingsPreset::Release);
        ASSERT_TRUE(Started(run.launch));
        EXPECT_FALSE(run.launch.scene.Find("Ui/QaFps")->ActiveSelf());
        EXPECT_EQ(run.launch.scene.FindComponent<ui::UiConsole>(true), nullptr) << "no console in a release build";
        EXPECT_FALSE(run.launch.scene.Find("Ui/BugCatcher")->ActiveSelf());
    }
    QaGame game;
    platform::scene::SceneObject* fps = game.run.launch.scene.Find("Ui/QaFps");
    ASSERT_NE(fps, nullptr);
    EXPECT_TRUE(fps->ActiveSelf());
    const auto* text = fps->GetComponentInChildren<platform::scene::Label>(true);
    ASSERT_NE(text, nullptr);
    // Every frame of this host lasts 1/60 s: once 60 more are measured the text reads 60.
    game.Frames(120);
    EXPECT_EQ(text->Text(), "60 <color=red>0%</color>");
}

}  // namespace
}  // namespace tapcast::root::test

namespace tapcast::root::test {
namespace {

namespace fs = std::filesystem;

// The shipped data with the top panel's readout flag switched on, copied whole (assets must lie
// inside their data folder), as a source folder the launch reads for the test's time.
class ReadoutOnSource {
public:
    ReadoutOnSource() : _previous(std::getenv("TAPCAST_SOURCE_DIR")) {
        const fs::path data = _dir.path() / "data";
        fs::copy(RepoData(), data, fs::copy_options::recursive);
        const fs::path file = data / "scene" / "MainPanels.json";
        nlohmann::json panels = nlohmann::json::parse(std::ifstream(file));
        panels["TopPanel"]["ShowAreaProgressDebug"] = true;
        std::ofstream(file) << panels.dump(2);
        ::setenv("TAPCAST_SOURCE_DIR", _dir.path().c_str(), 1);
    }
    ~ReadoutOnSource() {
        if (_previous) ::setenv("TAPCAST_SOURCE_DIR", _previous->c_str(), 1);
        else ::unsetenv("TAPCAST_SOURCE_DIR");
    }

private:
    tapcast::testing::TempDir _dir;
    std::optional<std::string> _previous;
};

TEST(QaConsoleSceneTest, TheAreaProgressReadoutShowsOnlyWhenThePanelsDataAsksAndFollowsTheProgress) {
    {
        QaGame game;
        EXPECT_FALSE(game.run.launch.scene.Find("Ui/MainPanels/TopPanel/QaAreaProgress")->ActiveSelf()) << "shipped off";
    }
    ReadoutOnSource source;
    QaGame game;
    platform::scene::SceneObject* readout = game.run.launch.scene.Find("Ui/MainPanels/TopPanel/QaAreaProgress");
    ASSERT_NE(readout, nullptr);
    EXPECT_TRUE(readout->ActiveSelf());
    const auto* text = readout->GetComponent<platform::scene::Label>();
    auto& area = game.Services().Get<features::AreaService>();
    EXPECT_EQ(text->Text(), features::QaAreaProgress::Format(area.CachedProgress()));
    // Buying moves the progress; the area button's next refresh (on a money change) writes it.
    game.Click("+Money [0.5]");
    game.Click("Purchase all stuffs tier");
    PlaySeconds(game.run.launch, 3);
    EXPECT_GT(area.CachedProgress(), 0);
    // The refresh reads the progress of its frame's money change, which the area service may
    // move again later in that frame.
    EXPECT_NEAR(std::stod(text->Text()), area.CachedProgress(), 0.01) << text->Text();
    EXPECT_EQ(text->Text().size(), std::string("0.500000").size());
}

}  // namespace
}  // namespace tapcast::root::test
