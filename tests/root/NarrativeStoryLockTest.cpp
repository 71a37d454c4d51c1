// The story's locks as the screens show them, over a scenes config in the game's own scene: a
// row that a coming scene locks shows the scene's missing targets and a tap on one opens its
// stuffs screen; the area screen's relocate button, story-locked, shows the missing targets and
// its tap opens the first one's stuffs screen.

#include <gtest/gtest.h>

#include <vector>

#include "features/area/Services/AreaService.h"
#include "features/area/UI/UiAreaPanel.h"
#include "features/area/UI/UiAreaScreen.h"
#include "features/area/UI/UiAreaScreenRelocButton.h"
#include "features/money/Services/MoneyService.h"
#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/stuffs/UI/UiStuffItem.h"
#include "features/stuffs/UI/UiStuffItemParts.h"
#include "features/stuffs/UI/UiStuffItemPurchaser.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "platform/scene/Image.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "tests/root/StuffsScreensTestSupport.h"

namespace tapcast::root::test {
namespace {

using features::Condition;
using features::ConfigScene;
using features::SceneConditions;
using shell::EStuffId;

SceneConditions Items(std::vector<Condition> all) {
    SceneConditions c;
    c.All = std::move(all);
    return c;
}

// One scene ahead of the player, with these targets and locks.
StuffsGame WithScene(const std::filesystem::path& folder, SceneConditions targets, SceneConditions locks) {
    return StuffsGame(folder, [&](shell::ConfigsContext& c) {
        c.Narrative->SetScenes({ConfigScene{"scene_0", targets, locks}});
    });
}

TEST(NarrativeStoryLockTest, ARowTheComingSceneLocksShowsItsMissingTargetsAndATapOpensTheirScreen) {
    tapcast::testing::TempDir dir;
    // Car may not rise past level 1 until Skill2 and House reach level 3.
    StuffsGame game = WithScene(dir.path(), Items({{EStuffId::Skill2, 3}, {EStuffId::House, 3}}),
                                Items({{EStuffId::Car, 2}}));
    ASSERT_TRUE(game.Start());
    ASSERT_EQ(game.Service<features::NarrativeService>().GetTargStuffsLeft(),
              (std::vector<EStuffId>{EStuffId::Skill2, EStuffId::House}));
    game.GiveMoney(1e6f);
    game.Step(2);
    game.Tap(game.Toggle(shell::EStuffType::Property).Owner());
    ASSERT_EQ(game.ShownScreen(), game.Screen(shell::EStuffType::Property).Type());

    features::UiStuffItem& car = game.Row(EStuffId::Car);
    EXPECT_TRUE(car._purchaser->IsNarrativeLock());
    EXPECT_EQ(car._locker->Locks(), (std::vector<EStuffId>{EStuffId::Skill2, EStuffId::House}));
    EXPECT_FALSE(game.Row(EStuffId::Road)._purchaser->IsNarrativeLock()) << "a row the scene does not lock";
    const int carLvl = game.Lvl(EStuffId::Car);
    game.Tap(car._button->Owner());
    EXPECT_EQ(game.Lvl(EStuffId::Car), carLvl) << "a story-locked row bought a level";

    // The first missing target is a skill: its screen opens.
    game.Tap(car._locker->_buttons[0]->Owner());
    EXPECT_EQ(game.ShownScreen(), game.Screen(shell::EStuffType::Skill).Type());

    // Once the targets are met the lock goes: the scene may start.
    game.Game().Stuffs[static_cast<std::size_t>(EStuffId::Skill2)].Lvl = 3;
    game.Game().Stuffs[static_cast<std::size_t>(EStuffId::House)].Lvl = 3;
    EXPECT_TRUE(game.Restart([](shell::ModelGame&) {}));
    EXPECT_TRUE(game.Service<features::NarrativeService>().GetTargStuffsLeft().empty());
}

TEST(NarrativeStoryLockTest, TheAreaScreensStoryLockShowsTheMissingTargetsAndATapOpensTheFirstOnesScreen) {
    tapcast::testing::TempDir dir;
    SceneConditions area1Locked;
    area1Locked.IsAreaChange = true;
    area1Locked.Area = 1;
    StuffsGame game = WithScene(dir.path(), Items({{EStuffId::Mic, 5}, {EStuffId::Hair, 4}}), area1Locked);
    ASSERT_TRUE(game.Start());
    auto& areas = game.Service<features::AreaService>();
    ASSERT_TRUE(game.Service<features::NarrativeService>().IsAreaLocked());
    // Money past the relocation's price.
    game.GiveMoney(1.1f * areas.TotalMoneyInArea() - areas.CurrSpentMoney() - game.Game().Money);
    game.Step(2);
    game.Pool<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiAreaScreen>();
    game.Step(3);
    ASSERT_EQ(game.ShownScreen(), shell::ScreenType::Of<features::UiAreaScreen>());

    auto& screen = game.launch.ui->Get<features::UiAreaScreen>();
    features::UiAreaScreenRelocButton& reloc = screen.Panel()._relocButton.Require();
    EXPECT_TRUE(reloc._storyLockTextGO.Require().ActiveSelf());
    const std::vector<EStuffId> shown = {EStuffId::Mic, EStuffId::Hair};
    for (std::size_t i = 0; i < reloc._stuffsImages.size(); ++i) {
        const platform::scene::Image& icon = reloc._stuffsImages[i].Require();
        ASSERT_EQ(icon.Owner().ActiveSelf(), i < shown.size()) << i;
        if (i < shown.size()) {
            EXPECT_EQ(icon.Sprite(), game.Context().Assets().Stuffs->GetStuffIcon(shown[i])) << i;
        }
    }
    game.Tap(reloc.Owner());
    EXPECT_EQ(game.ShownScreen(), game.Screen(shell::EStuffType::Equipment).Type()) << "Mic's screen";
    EXPECT_EQ(game.Game().Area, 0) << "a story lock relocates nothing";
}

}  // namespace
}  // namespace tapcast::root::test
