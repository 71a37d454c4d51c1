// The QA model's per-area maps keep the order in which each key was first added, through the
// JSON form and the binary save, and a save stored sorted by key loads as stored.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shell/models/ModelQA.h"
#include "game/shell/models/ModelsContext.h"
#include "platform/serializer/BinarySerializer.h"

namespace tapcast::shell {
namespace {

using nlohmann::json;

template <class Map>
std::vector<typename Map::Entry> Entries(const Map& map) {
    return {map.begin(), map.end()};
}

ModelQA AddedOutOfKeyOrder() {
    ModelQA q;
    q.TasksMoneyRewardMap[ETaskType::UpStuff] = {1, 50};
    q.TasksMoneyRewardMap[ETaskType::GetMoney] = {2, 100.5f};
    q.TasksMoneyRewardMap[ETaskType::UpStuff].Count += 1;  // an update keeps its place
    q.TasksGoldRewardMap[ETaskType::SpendGold] = {1, 5};
    q.TasksGoldRewardMap[ETaskType::GetGold] = {1, 10};
    q.SuppliesDurationAreaMap[ESupplyId::Fireboost] = 30;
    q.SuppliesDurationAreaMap[ESupplyId::UnlimitedHold] = 60;
    q.SuppliesRewardAreaMap[ESupplyId::Rewind2] = {1, 9};
    q.SuppliesRewardAreaMap[ESupplyId::Rewind0] = {2, 3};
    return q;
}

TEST(QaModelOrder, FirstAddedOrderSurvivesJsonAndTheBinarySave) {
    ModelsContext root;
    root.QA = AddedOutOfKeyOrder();
    const std::vector<std::pair<ETaskType, TasksMoneyData>> money = {{ETaskType::UpStuff, {2, 50}},
                                                                     {ETaskType::GetMoney, {2, 100.5f}}};
    ASSERT_EQ(Entries(root.QA->TasksMoneyRewardMap), money);

    const json stored = root;
    EXPECT_EQ(stored["QA"]["SuppliesRewardAreaMap"], json::parse(R"([[6, {"Count": 1, "Money": 9.0}], [4, {"Count": 2, "Money": 3.0}]])"));
    const auto fromJson = stored.get<ModelsContext>();
    ASSERT_TRUE(fromJson.QA);
    EXPECT_EQ(*fromJson.QA, *root.QA);
    EXPECT_EQ(Entries(fromJson.QA->TasksMoneyRewardMap), money);

    std::string error;
    const auto fromBytes = platform::Deserialize<ModelsContext>(platform::Serialize(root), &error);
    ASSERT_NE(fromBytes, nullptr) << error;
    ASSERT_TRUE(fromBytes->QA);
    EXPECT_EQ(*fromBytes->QA, *root.QA);
    const std::vector<std::pair<ESupplyId, float>> durations = {{ESupplyId::Fireboost, 30}, {ESupplyId::UnlimitedHold, 60}};
    EXPECT_EQ(Entries(fromBytes->QA->SuppliesDurationAreaMap), durations);
}

TEST(QaModelOrder, StoredMapsLoadAsStored) {
    // The form of a save written while the maps were sorted by key; an unknown key is left
    // out and a repeated key takes the later value in the first place.
    const json stored = json::parse(R"({
        "ReportArea": 3,
        "TasksGoldRewardMap": [[0, {"Count": 1, "Gold": 4}], [2, {"Count": 3, "Gold": 30}], [99, {"Count": 1, "Gold": 1}]],
        "SuppliesDurationAreaMap": [[1, 10.5], [3, 20], [1, 12.5]]
    })");
    const auto q = stored.get<ModelQA>();
    EXPECT_EQ(q.ReportArea, 3);
    const std::vector<std::pair<ETaskType, TasksGoldData>> gold = {{ETaskType::GetMoney, {1, 4}}, {ETaskType::GetGold, {3, 30}}};
    EXPECT_EQ(Entries(q.TasksGoldRewardMap), gold);
    const std::vector<std::pair<ESupplyId, float>> durations = {{ESupplyId::TapIncomeBoost, 12.5f}, {ESupplyId::Fireboost, 20}};
    EXPECT_EQ(Entries(q.SuppliesDurationAreaMap), durations);
    EXPECT_TRUE(q.TasksMoneyRewardMap.empty());
}

}  // namespace
}  // namespace tapcast::shell
