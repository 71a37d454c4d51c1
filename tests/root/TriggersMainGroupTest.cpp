// A trigger rule in the game's own Main group over the shipped data, met by playing: an And
// of the area half done and the house at level 5. No client ships a rule yet, so the test adds
// the create command as one would, and reads the done event as one would.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/triggers/Configs/ConfigTriggerKinds.h"
#include "features/triggers/Services/TriggersService.h"
#include "game/shell/models/ModelGame.h"
#include "tests/root/TriggersTestSupport.h"

namespace tapcast::root::test {
namespace {

using shell::EStuffId;

TEST(TriggersMainGroupTest, AnAndOfAreaProgressAndAnItemLevelCompletesFromRealPlay) {
    auto half = std::make_shared<features::ConfigTriggerAreaProgress>();
    half->_trigger.Progress = 0.5f;
    auto house = std::make_shared<features::ConfigTriggerItemUpgrade>();
    house->_trigger.StuffId = EStuffId::House;
    house->_trigger.ItemUnlockLevel = 5;
    features::TriggerAnd both;
    both._configs = {half, house};

    IdleLoopHarness h;
    h.Start();
    h.RunUntilStartupSwitchEnded();
    const std::int32_t owner = h.Service<features::TriggersService>().BuildToken();
    const std::int32_t areaRule = owner + 1;  // the And draws its nested tokens in list order
    const std::int32_t houseRule = owner + 2;
    CreateTrigger(h, owner, both, true);

    // Every progress event of the nested rules, with what its source said in that frame.
    struct Seen {
        double progress;
        double source;
    };
    std::vector<Seen> area, level;
    bool done = false;
    int frames = 0;
    for (; frames < 32 * 60 * 30 && !done; ++frames) {
        h.CloseShownScreen();
        // The player buys the house up to level 5, then whatever is cheapest.
        const bool houseReady = h.Purchasing().IsPurchaseReady(EStuffId::House);
        if (h.Stuffs().GetStuffLvl(EStuffId::House) < 5 && houseReady) h.Buy(EStuffId::House);
        else if (const std::optional<EStuffId> cheapest = h.CheapestAffordableStep(); cheapest && frames % 8 == 0)
            h.Buy(*cheapest);
        h.Step();
        for (const features::TriggerProgressChangedEvent& e : h.Signals().Get<features::TriggerProgressChangedEvent>()) {
            if (e.Token == areaRule) area.push_back({e.CurrProgress, h.Area().CachedProgress()});
            if (e.Token == houseRule) level.push_back({e.CurrProgress, static_cast<double>(h.Stuffs().GetStuffLvl(EStuffId::House))});
        }
        done = DoneNext(h, owner);
    }
    ASSERT_TRUE(done) << "not done after " << frames << " frames; area progress " << h.Area().CachedProgress()
                      << ", house level " << h.Stuffs().GetStuffLvl(EStuffId::House);
    EXPECT_GE(h.Area().CachedProgress(), 0.5f);
    EXPECT_GE(h.Stuffs().GetStuffLvl(EStuffId::House), 5);
    // Each kind read its source at its place: the area progress of the frame's money changes,
    // the house's level after each of its purchases.
    // The first event of each is its evaluation at creation, at 0.
    ASSERT_GE(area.size(), 2u);
    ASSERT_GE(level.size(), 2u);
    EXPECT_EQ(area.front().progress, 0);
    EXPECT_EQ(level.front().progress, 0);
    area.erase(area.begin());
    level.erase(level.begin());
    for (const Seen& s : area) EXPECT_FLOAT_EQ(static_cast<float>(s.progress), static_cast<float>(s.source));
    for (const Seen& s : level) EXPECT_EQ(s.progress, s.source);
    EXPECT_GE(area.back().progress, 0.5);
    EXPECT_GE(level.back().progress, 5);
    EXPECT_GT(frames, 32) << "met by play, not at creation";
    EXPECT_FALSE(h.Game().TriggerByToken.contains(owner)) << "a done savable rule leaves the save";
}

}  // namespace
}  // namespace tapcast::root::test
