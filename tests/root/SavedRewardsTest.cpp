// A reward kept in the save names its assets by id; the next start of the game finds them
// among the mode's assets, so the prize comes back whole.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/rewards/Configs/RewardAssets.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/root/StartupTestSupport.h"

namespace tapcast::root::test {
namespace {

TEST(SavedRewardsTest, ASavedCombinedRewardComesBackWithTheModesAssetsAndAnUnknownIdIsDropped) {
    tapcast::testing::TempDir dir;
    {
        StartupLaunch first(dir.path());
        ASSERT_TRUE(first.RunStartup());
        ASSERT_FALSE(first.startup->HasFailed()) << first.startup->Failure();
        shell::ModelGame& game = *first.startup->Context().Models().Game;
        game.Gold = 77;
        // A prize of assets of two configs of the mode, and one asset a later version retired.
        shell::RewardCombined prize;
        prize._configs = std::vector<shell::ConfigRewardRef>{
            {"ad_gold", nullptr}, {"retired_prize", nullptr}, {"ad_boost_tap", nullptr}, {"SubsStageReward", nullptr}};
        // Carried by a multi-reward video's saved rewards (a task slot keeps only fixed
        // money or gold).
        game.AdMultiRv.emplace();
        game.AdMultiRv->Rewards.push_back(shell::RewardHolder(std::move(prize)));
        first.host.Pause(true);
    }
    StartupLaunch second(dir.path());
    ASSERT_TRUE(second.RunStartup());
    ASSERT_FALSE(second.startup->HasFailed()) << second.startup->Failure();
    shell::ModelGame& game = *second.startup->Context().Models().Game;
    EXPECT_EQ(game.Gold, 77) << "the rest of the save is kept";
    ASSERT_TRUE(game.AdMultiRv.has_value());
    ASSERT_EQ(game.AdMultiRv->Rewards.size(), 1u);
    auto* back = game.AdMultiRv->Rewards[0].As<shell::RewardCombined>();
    ASSERT_NE(back, nullptr);

    const shell::ConfigsContext& configs = second.startup->Context().Configs();
    const auto& nesteds = back->Nesteds();
    ASSERT_EQ(nesteds.size(), 3u) << "the retired asset's entry is dropped, the others kept";
    EXPECT_EQ(nesteds[0], configs.AdOffers->AdGoldReward->GetInst());
    EXPECT_EQ(nesteds[1], configs.AdOffers->AdBoostTapReward->GetInst());
    EXPECT_EQ(nesteds[2], configs.Subs->Reward());
    EXPECT_TRUE(second.Logged("\"retired_prize\"")) << "the unknown id is logged";

    auto& rewards = second.startup->Context().Services().Get<features::RewardsService>();
    EXPECT_GT(rewards.ExtractGold(back), 0) << "the prize pays its gold";
}

}  // namespace
}  // namespace tapcast::root::test
