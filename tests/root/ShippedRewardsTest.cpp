// The shipped rewards pay what they stand for, in the game's own loop over the shipped
// configs: an ad's rewind pays a share of the area's price, an ad's money is minutes of
// income, and the stage reward taken with its video pays the multiple its screen offers.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/money/Configs/ConfigMoney.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/subscribers/Commands/SubsApplyStageRewardCmd.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "features/supplies/Services/SuppliesService.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "tests/root/IdleLoopHarness.h"

namespace tapcast::root {
namespace {

using shell::ESource;
using shell::ESupplyId;
using test::IdleLoopHarness;

constexpr double kFrame = 1.0 / 8;

// Money of one source over the frames until the reward given now is applied.
float PaidOver(IdleLoopHarness& game, ESource source, int frames = 3) {
    float paid = 0;
    for (int i = 0; i < frames; ++i) paid += game.Step().MoneyFrom(source);
    return paid;
}

TEST(ShippedRewardsTest, AnAdRewindPaysAShareOfTheAreaAndAnAdsMoneyIsMinutesOfIncome) {
    IdleLoopHarness game(kFrame);
    game.Start();
    game.RunUntilStartupSwitchEnded();
    auto& rewards = game.Service<features::RewardsService>();
    const features::ConfigAdOffers& ads = *game.Configs().AdOffers;

    // An ad's money, even after the most denials, is some minutes of the stable income.
    const auto* adMoney = dynamic_cast<shell::RewardMoneyAd*>(ads.AdMoneyReward->GetInst().get());
    ASSERT_NE(adMoney, nullptr);
    game.Game().AdMoneyDeniesCount = 1000;
    const float minutes = rewards.ExtractMoney(adMoney) / (game.Income().PassiveStable() * 60);
    EXPECT_GT(minutes, 0);
    EXPECT_LE(minutes, 10) << "one ad pays " << minutes << " minutes of passive income";
    game.Game().AdMoneyDeniesCount = 0;

    // Far into area 0, past the progress from which the ad pool may give the small rewind.
    for (auto& stuff : game.Game().Stuffs) stuff.Lvl = 45;
    game.Area().ForceUpdateAll();
    ASSERT_GE(game.Area().CachedProgress(), ads.SuppliesRewindAreaProgressThreshold);

    const auto* supply = dynamic_cast<const shell::RewardSupplyAd*>(ads.AdSupplyReward->GetInst().get());
    ASSERT_NE(supply, nullptr);
    auto& supplies = game.Service<features::SuppliesService>();
    for (int area = 0; area < game.Configs().Area->Count; ++area) {
        game.Game().Area = area;
        const float share = supplies.GetValueForAd(ESupplyId::Rewind0, supply->RewindValue, supply->RewindValuePerAreaStep);
        EXPECT_GT(share, 0) << "area " << area;
        EXPECT_LE(share, 1) << "area " << area;
    }
    game.Game().Area = 0;

    // The pool gives every supply it holds before it is filled again: the rewind comes.
    std::shared_ptr<shell::IRewardFixed> rewind;
    for (int draw = 0; draw < 64 && rewind == nullptr; ++draw) {
        auto fixed = rewards.MakeFixed(ads.AdSupplyReward->GetInst(), 1);
        const auto& drawn = dynamic_cast<const shell::RewardSupplyFixed&>(shell::AsReward(*fixed));
        if (drawn.Id == ESupplyId::Rewind0) rewind = fixed;
    }
    ASSERT_NE(rewind, nullptr) << "the ad pool never gave the small rewind";
    const float areaPrice = game.Area().TotalMoneyInArea();
    game.Add([rewind](plix::PlixSignalsContext& s) {
        features::RewardApplyCmd& cmd = s.Get<features::RewardApplyCmd>().Add();
        cmd.Reward = rewind;
        cmd.Source = ESource::Ad;
    });
    const float paid = PaidOver(game, ESource::Supplies);
    EXPECT_GT(paid, 0);
    EXPECT_LE(paid, areaPrice) << "a rewind paid more than the whole area";
}

TEST(ShippedRewardsTest, TheStageRewardTakenWithItsVideoPaysTheStatedMultiple) {
    IdleLoopHarness game(kFrame);
    game.Start();
    game.RunUntilStartupSwitchEnded();
    const features::ConfigSubs& subs = *game.Configs().Subs;
    ASSERT_TRUE(subs.IsActiveRvMultiplierSubsReward) << "the shipped screen offers the video";
    ASSERT_GT(subs.RvMultiForSubsReward, 1);
    auto& rewards = game.Service<features::RewardsService>();

    const auto take = [&](bool withVideo) {
        // What the screen shows, then what its button pays.
        const float shown = rewards.ExtractMoney(subs.Reward().get());
        game.Add([withVideo](plix::PlixSignalsContext& s) {
            s.Get<features::SubsApplyStageRewardCmd>().Add().enabledRvReward = withVideo;
        });
        const float paid = PaidOver(game, ESource::SubsStageReward);
        return std::make_pair(shown, paid);
    };
    const auto [shown, collected] = take(false);
    EXPECT_GT(shown, 0) << "the stage screen shows the reward's money";
    EXPECT_FLOAT_EQ(collected, shown);
    const auto [shownAgain, watched] = take(true);
    EXPECT_FLOAT_EQ(watched, static_cast<float>(subs.RvMultiForSubsReward) * shownAgain)
        << "the video's x" << subs.RvMultiForSubsReward << " pays " << watched / shownAgain << " times";
}

}  // namespace
}  // namespace tapcast::root
