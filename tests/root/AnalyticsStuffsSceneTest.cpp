// An equipment purchase tapped on its stuffs screen, over the game's own scene and shipped
// data, reports the level bought.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/UI/UiStuffItem.h"
#include "features/stuffs/UI/UiStuffItemButton.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "tests/root/AnalyticsEventsSupport.h"
#include "tests/root/StuffsScreensTestSupport.h"

namespace tapcast::root::test {
namespace {

// Buys a Cam level through real taps and compares the logged purchase events with the level change
// read from the game itself, so no level number is fixed in the test.
TEST(AnalyticsStuffsSceneTest, AnItemBoughtOnItsScreenReportsTheLevelBought) {
    tapcast::testing::TempDir dir;
    StuffsGame game(dir.path());
    ASSERT_TRUE(game.Start());
    AnalyticsEventsReader events(game.launch.sdk.EventsFile());
    const shell::EStuffId id = shell::EStuffId::Cam;
    game.Tap(game.Toggle(shell::StuffIdAndTypeExt::ToType(id)).Owner());
    // Twice the next level's cost plus one: a cost of 50 grants 101, leaving a margin over the
    // price.
    game.GiveMoney(game.Service<features::StuffsCostService>().GetNextLvlCost(id) * 2 + 1);
    game.Step(2);
    const int before = game.Lvl(id);
    game.Tap(game.Row(id)._button.Require().Owner());
    game.Step(2);
    // Stops here because with no level gained both lists below could be empty and compare equal.
    ASSERT_GT(game.Lvl(id), before) << "the tap bought nothing";
    std::vector<std::string> sent;
    for (const SentEvent& e : events.Next("stuff_purchased")) sent.push_back(e.params);
    std::vector<std::string> expected;
    // One event per level gained, in rising order: going from 3 to 5 expects 4, then 5.
    for (int lvl = before + 1; lvl <= game.Lvl(id); ++lvl) expected.push_back(R"({"stuff":"Cam","lvl":)" + std::to_string(lvl) + "}");
    EXPECT_EQ(sent, expected);
}

}  // namespace
}  // namespace tapcast::root::test
