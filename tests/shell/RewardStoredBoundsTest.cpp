/*
 * Pins down how stored reward values are checked while decoding, with two different outcomes. A
 * negative count or a `_type` that disagrees with the kind throws, and the throw carries up
 * through nested rewards and the whole save. An id with no enum member is milder: that field falls
 * back to its default and the rest of the reward still loads.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardHolder.h"
#include "game/shell/models/RewardJson.h"
#include "game/shell/models/RewardKinds.h"
#include "platform/serializer/BinarySerializer.h"

namespace tapcast::shell {
namespace {

using nlohmann::json;

// What a save says of a reward is checked before anything applies it.
TEST(RewardStoredBounds, NegativeCountsAndForeignKindsAreRefused) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The kind name decides the type and `_type` has to repeat its number: RewardGoldFixed is 5,
    // so a stored 1 is refused. The last two rows put the bad value inside a combined reward to
    // show that nested entries get the same checks.
    const Case cases[] = {
        {R"({"kind": "RewardSupplyFixed", "Id": 2, "Count": -3})", "RewardSupplyFixed.Count -3 must not be negative"},
        {R"({"kind": "RewardStuff", "Id": 3, "Count": -1})", "RewardStuff.Count -1 must not be negative"},
        {R"({"kind": "RewardAdSkipTicketFixed", "TicketCount": -2})", "TicketCount -2 must not be negative"},
        {R"({"kind": "RewardGoldFixed", "_type": 1, "Amount": 5})", "RewardGoldFixed._type 1 does not match the kind 5"},
        {R"({"kind": "RewardCombinedFixed", "_nesteds": [{"kind": "RewardStuff", "Id": 5, "Count": -4}]})",
         "RewardStuff.Count -4"},
        {R"({"kind": "RewardCombined", "_configs": null, "_nesteds": [{"kind": "RewardSupplyAd", "_type": 0}]})",
         "RewardSupplyAd._type 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)json::parse(c.text).get<RewardHolder>();
            ADD_FAILURE() << "decoded";
        } catch (const std::runtime_error& e) {
            // Only a fragment is matched, so the wording around the field name and value can
            // change freely.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// An id that no member has is a stored enum like any other: logged (by the record reader) and
// the field keeps its default.
TEST(RewardStoredBounds, IdsOutsideTheirTablesTakeTheirDefaults) {
    // 7 is one past Rewind2, which is 6. Count is still read as 1, so one unknown id does not
    // discard its neighbours.
    const auto supply = json::parse(R"({"kind": "RewardSupplyFixed", "Id": 7, "Count": 1})").get<RewardHolder>();
    ASSERT_NE(supply.As<RewardSupplyFixed>(), nullptr);
    EXPECT_EQ(supply.As<RewardSupplyFixed>()->Id, RewardSupplyFixed{}.Id);
    EXPECT_EQ(supply.As<RewardSupplyFixed>()->Count, 1);
    const auto shop = json::parse(R"({"kind": "RewardSupplyShop", "Id": -1})").get<RewardHolder>();
    EXPECT_EQ(shop.As<RewardSupplyShop>()->Id, RewardSupplyShop{}.Id);
    // 17 is one past Emotionality, which is 16.
    const auto stuff = json::parse(R"({"kind": "RewardStuff", "Id": 17, "Count": 1})").get<RewardHolder>();
    EXPECT_EQ(stuff.As<RewardStuff>()->Id, RewardStuff{}.Id);
}

TEST(RewardStoredBounds, InRangeValuesAndAbsentFieldsStillLoad) {
    // The accepted side of each limit: id 6 where 7 is unknown, and a count of 0, since only
    // values below zero are refused.
    const auto supply = json::parse(R"({"kind": "RewardSupplyFixed", "Id": 6, "Count": 0})").get<RewardHolder>();
    ASSERT_NE(supply.As<RewardSupplyFixed>(), nullptr);
    EXPECT_EQ(supply.As<RewardSupplyFixed>()->Id, ESupplyId::Rewind2);
    const auto stuff = json::parse(R"({"kind": "RewardStuff", "Id": 16, "Count": 2})").get<RewardHolder>();
    EXPECT_EQ(stuff.As<RewardStuff>()->Id, EStuffSpecialOfferId::Emotionality);
    // A save that never wrote `_type` takes the kind's own.
    const auto gold = json::parse(R"({"kind": "RewardGoldFixed", "Amount": 3})").get<RewardHolder>();
    EXPECT_EQ(gold.As<RewardGoldFixed>()->_type, ERewardType::GoldFixed);
}

TEST(RewardStoredBounds, ASaveHoldingABadRewardIsRefusedAsAWhole) {
    ModelsContext models;
    // Fills in the sub-models, so that the JSON has a Game object to receive the altered task
    // list.
    models.FixNulls();
    json stored = models;
    // Edited as JSON, after encoding, so the negative count is first met by the decoder.
    stored["Game"]["Tasks"] = json::parse(R"([{"Reward": {"kind": "RewardSupplyFixed", "Id": 2, "Count": -3}}])");
    std::string error;
    // Deserialize turns the decoding error into a null result and puts the text in error. Nothing
    // partial comes back, so a caller cannot go on with a save that lacks just the bad reward.
    EXPECT_EQ(platform::Deserialize<ModelsContext>(platform::SerializeBinary(stored), &error), nullptr);
    EXPECT_NE(error.find("must not be negative"), std::string::npos) << error;
}

}  // namespace
}  // namespace tapcast::shell
