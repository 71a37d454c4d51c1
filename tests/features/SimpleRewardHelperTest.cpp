/*
 * Checks the search for a reward by kind through nested combined rewards. Find calls the helper
 * with outputs that already hold junk and returns everything it wrote, so each test can compare
 * the reward, its direct parent and its index in that parent. One test walks a tree three lists
 * deep with empty slots; the other covers a start that matches by itself, a kind of reward that is
 * not entered, and null.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/shell/HelpersLogCapture.h"

#include "features/rewards/Configs/ConfigRewardAssets.h"
#include "features/rewards/Services/SimpleRewardHelper.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardKinds.h"

namespace tapcast::features {
namespace {

using shell::ERewardType;
using shell::RewardBase;
using shell::RewardCombined;

struct Found {
    bool ok = false;
    RewardBase* reward = nullptr;
    RewardCombined* parent = nullptr;
    int index = 0;
};

// Runs one search and hands back the result with all three outputs, on failure too. The stale
// object is static, so the junk pointers stay valid after the return, and it can't be mistaken for
// null or for a part of the tree.
Found Find(RewardBase* reward, ERewardType type) {
    static RewardCombined stale;
    Found f;
    f.reward = &stale;  // the outputs are reset whatever they held
    f.parent = &stale;
    f.index = 99;
    f.ok = SimpleRewardHelper::FindRewardOfType(reward, type, f.reward, f.parent, f.index);
    return f;
}

// gold, [money, [supply, gold, money]] with the inner list configured from assets, one of
// them missing; the search goes depth first in list order.
TEST(SimpleRewardHelperTest, FindsTheFirstRewardOfAKindDepthFirstWithItsParentAndIndex) {
    shell::testing::LogCapture log;  // the missing asset is logged once
    auto money = std::make_shared<shell::RewardMoneyFixed>();
    auto supplyAsset = std::make_shared<ConfigRewardSupplyShop>();
    supplyAsset->AssetId = "supply";
    auto goldAsset = std::make_shared<ConfigRewardGoldFixed>();
    goldAsset->AssetId = "gold";
    auto deepMoneyAsset = std::make_shared<ConfigRewardMoneyFixed>();
    deepMoneyAsset->AssetId = "deep_money";
    // The empty entry keeps its place in the list: supply is expected at index 1 and gold at 2,
    // not at 0 and 1.
    auto inner = std::make_shared<RewardCombined>();
    inner->_configs = std::vector<shell::ConfigRewardRef>{
        {"", nullptr}, {"", supplyAsset}, {"", goldAsset}, {"", deepMoneyAsset}};
    auto middle = std::make_shared<RewardCombined>(std::vector<std::shared_ptr<RewardBase>>{nullptr, inner});
    auto top = std::make_shared<RewardCombined>(
        std::vector<std::shared_ptr<RewardBase>>{std::make_shared<shell::RewardSubsFixed>(), money, middle});

    struct Case {
        const char* name;
        ERewardType type;
        RewardBase* reward;
        RewardCombined* parent;
        int index;
    };
    // Rewards are compared by address, so GetInst has to give the same object that the search
    // meets. MoneyFixed also exists deep in the inner list, but the money at index 1 of the top
    // comes earlier.
    const Case cases[] = {
        {"a direct part", ERewardType::MoneyFixed, money.get(), top.get(), 1},
        {"two levels down", ERewardType::GoldFixed, goldAsset->GetInst().get(), inner.get(), 2},
        {"past an empty slot", ERewardType::SupplyFixed, supplyAsset->GetInst().get(), inner.get(), 1},
        {"the top is a combined reward itself", ERewardType::Combined, top.get(), nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Found f = Find(top.get(), c.type);
        EXPECT_TRUE(f.ok);
        EXPECT_EQ(f.reward, c.reward);
        EXPECT_EQ(f.parent, c.parent);
        EXPECT_EQ(f.index, c.index);
    }

    // No part has this kind, so the search runs through the whole tree and must still replace the
    // junk with null, null and -1.
    const Found nested = Find(top.get(), ERewardType::FireboostFixed);
    EXPECT_FALSE(nested.ok);
    EXPECT_EQ(nested.reward, nullptr);
    EXPECT_EQ(nested.parent, nullptr);
    EXPECT_EQ(nested.index, -1);
}

TEST(SimpleRewardHelperTest, ARewardOfTheKindAtTheTopHasNoParentAndAnythingElseIsNotEntered) {
    auto gold = std::make_shared<shell::RewardGoldFixed>();
    Found f = Find(gold.get(), ERewardType::GoldFixed);
    EXPECT_TRUE(f.ok);
    EXPECT_EQ(f.reward, gold.get());
    EXPECT_EQ(f.parent, nullptr);
    EXPECT_EQ(f.index, -1);

    // A fixed combined reward is not searched; no reward finds nothing.
    shell::RewardCombinedFixed fixed({gold});
    // The casts give both elements one type, which the braced list needs. The fixed reward does
    // hold gold, so a search that entered it would succeed.
    for (RewardBase* reward : {static_cast<RewardBase*>(&fixed), static_cast<RewardBase*>(nullptr)}) {
        f = Find(reward, ERewardType::GoldFixed);
        EXPECT_FALSE(f.ok);
        EXPECT_EQ(f.reward, nullptr);
        EXPECT_EQ(f.parent, nullptr);
        EXPECT_EQ(f.index, -1);
    }
}

}  // namespace
}  // namespace tapcast::features
