/*
 * Pins the numeric values and names of the shell's id enums and the functions that map one enum to
 * another. The first tests look up sampled members by name and number and compare the member
 * counts. The rest feed tables of rows, mostly the values at the edges of each group, through
 * StuffIdAndTypeExt and OfferIdExtensions. Mappings without an answer come in two forms, an empty
 * optional or an out_of_range exception, and the tables show which function uses which.
 */
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/shell/types/EAbMode.h"
#include "game/shell/types/EAdId.h"
#include "game/shell/types/EAdSkipTicketId.h"
#include "game/shell/types/EDonateId.h"
#include "game/shell/types/EIconId.h"
#include "game/shell/types/EOfferId.h"
#include "game/shell/types/ERewardDisplayId.h"
#include "game/shell/types/ESource.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EStuffSpecialOfferId.h"
#include "game/shell/types/EStuffType.h"
#include "game/shell/types/ETaskType.h"
#include "game/shell/types/EUpgradeId.h"
#include "game/shell/types/OfferIdExtensions.h"
#include "game/shell/types/StuffIdAndTypeExt.h"

namespace tapcast::shell {
namespace {

struct NamedValue {
    std::string_view name;
    int value;
};

// Checks a sample of members in both directions, name to value and value to name, together with
// the total count. The sample does not have to be complete: a member inserted in the middle shifts
// the later values and changes the count, so either check can catch it.
template <class E>
void ExpectMembers(std::initializer_list<NamedValue> cases, std::size_t count) {
    EXPECT_EQ(plix::EnumEntries<E>().size(), count) << plix::EnumTypeName<E>();
    for (const NamedValue& c : cases) {
        const auto parsed = plix::EnumParse<E>(c.name);
        // Must stop here when the name is unknown, because the next line dereferences the
        // optional. It leaves only this function, so the calls for the other enums still run.
        ASSERT_TRUE(parsed.has_value()) << plix::EnumTypeName<E>() << "." << c.name;
        EXPECT_EQ(static_cast<int>(*parsed), c.value) << plix::EnumTypeName<E>() << "." << c.name;
        EXPECT_EQ(plix::EnumToString(static_cast<E>(c.value)), c.name);
    }
}

// Values written in saves and configuration assets; the product names are store ids.
TEST(IdsTables, EnumValuesAndNames) {
    // The samples sit at the group edges: Ab17Support is 5 and Ab17IntersHard is 11, right before
    // Ab18Support at 12. The last value is 16, and counting from 0 that makes 17 members.
    ExpectMembers<EAbMode>({{"Ab16Support", 0}, {"Ab16IntersHard", 4}, {"Ab17Support", 5}, {"Ab17IntersHard", 11},
                            {"Ab18Support", 12}, {"Ab18SupTrailer", 13}, {"Ab18Main", 14}, {"Ab18IntersHard", 16}},
                           17);
    ExpectMembers<EStuffId>({{"House", 0}, {"Statue", 4}, {"Cam", 5}, {"Light", 8}, {"Clothes", 9}, {"Watch", 11},
                             {"Skill0", 12}, {"Skill4", 16}},
                            17);
    ExpectMembers<EStuffType>({{"Property", 0}, {"Skill", 3}}, 4);
    ExpectMembers<EStuffSpecialOfferId>({{"Garden", 2}, {"Backyard", 3}, {"Camera", 5}, {"Haircut", 10},
                                         {"Charisma", 12}, {"Emotionality", 16}},
                                        17);
    ExpectMembers<EUpgradeId>({{"PassiveIncome0", 0}, {"HoldMax", 8}, {"FireboostMult", 11}, {"PiggyMax", 15}}, 16);
    ExpectMembers<ETaskType>({{"GetMoney", 0}, {"UnlockStuff", 10}, {"UpStuffOfType", 13}}, 14);
    ExpectMembers<EAdId>({{"Interstitial", 0}, {"AdMultiRv", 7}, {"Audio", 12}, {"AdDelayedAreaRelocate", 18}}, 19);
    ExpectMembers<EOfferId>({{"Gift", 0}, {"GameRestart", 7}, {"AdNoAdsInter", 14}, {"DonateTriple", 18}}, 19);
    // The samples fit groups of a fixed size. Eight Money groups of three fill 5 to 28, nine
    // Special groups of three fill 34 to 60, and four Triple groups of four fill 68 to 83. A
    // product added inside a group would move the values after it.
    ExpectMembers<EDonateId>({{"ShopGoldA", 0}, {"ShopGoldD", 3}, {"ShopPiggy", 4}, {"Money1A", 5}, {"Money1C", 7},
                              {"Money2A", 8}, {"Money8C", 28}, {"NoAdsInter", 29}, {"NoAdsFullNoDiscount", 31},
                              {"StarterPack", 32}, {"Welcome", 33}, {"Special1", 34}, {"Special1a", 35},
                              {"Special1b", 36}, {"Special2", 37}, {"Special9b", 60}, {"NoAdsInterNew", 61},
                              {"NoAdsFullNoDiscountNew", 63}, {"AdSkipTicket_1", 64}, {"AdSkipTicket_4", 67},
                              {"Triple1_A", 68}, {"Triple1_All", 71}, {"Triple2_A", 72}, {"Triple4_All", 83}},
                             84);
    // The names repeat those in EDonateId but the numbers start at 0 instead of 64, so converting
    // between the two enums takes more than a cast.
    ExpectMembers<EAdSkipTicketId>({{"AdSkipTicket_1", 0}, {"AdSkipTicket_4", 3}}, 4);
    ExpectMembers<ESource>({{"None", 0}, {"Gift", 4}, {"QA", 14}, {"Race", 19}, {"StreamerCompetition", 20}}, 21);
    ExpectMembers<ERewardDisplayId>({{"Money", 0}, {"Rewind0", 7}, {"RandomSupply", 10}}, 11);
    ExpectMembers<EIconId>({{"Gift", 0}, {"AdNoAdsCumulative", 18}, {"Promo", 19}, {"StreamerCompetition", 25}}, 26);
}

TEST(IdsTables, ShippedAbModeIsAb18Main) { EXPECT_EQ(DefaultAbMode, EAbMode::Ab18Main); }

// The names differ between the enums, for example the value 2 is called Garden among the offers,
// so the pairing is by number. The size check comes first because the loop indexes both lists with
// one counter.
TEST(IdsTables, SpecialOfferNamesShareTheStuffValues) {
    const auto& stuffs = plix::EnumEntries<EStuffId>();
    const auto& offers = plix::EnumEntries<EStuffSpecialOfferId>();
    ASSERT_EQ(stuffs.size(), offers.size());
    for (std::size_t i = 0; i < stuffs.size(); ++i)
        EXPECT_EQ(static_cast<int>(stuffs[i].value), static_cast<int>(offers[i].value)) << offers[i].name;
}

TEST(IdsTables, StuffGroups) {
    struct Row {
        EStuffId id;
        EStuffType type;
        int index;
        std::string_view screen;
    };
    // Each group appears with its first and last id. The index is the id minus the first id of its
    // group: Light is 8 and Equipment starts at 5, so its index is 3.
    const Row rows[] = {
        {EStuffId::House, EStuffType::Property, 0, "UiStuffsPropertiesScreen"},
        {EStuffId::Statue, EStuffType::Property, 4, "UiStuffsPropertiesScreen"},
        {EStuffId::Cam, EStuffType::Equipment, 0, "UiStuffsEquipmentsScreen"},
        {EStuffId::Light, EStuffType::Equipment, 3, "UiStuffsEquipmentsScreen"},
        {EStuffId::Clothes, EStuffType::Style, 0, "UiStuffsStyleScreen"},
        {EStuffId::Watch, EStuffType::Style, 2, "UiStuffsStyleScreen"},
        {EStuffId::Skill0, EStuffType::Skill, 0, "UiStuffsSkillsScreen"},
        {EStuffId::Skill4, EStuffType::Skill, 4, "UiStuffsSkillsScreen"},
    };
    for (const Row& r : rows) {
        // Names the row in the output, as the four checks below share their source lines across
        // all rows.
        SCOPED_TRACE(plix::EnumToString(r.id));
        EXPECT_EQ(StuffIdAndTypeExt::ToType(r.id), r.type);
        EXPECT_EQ(StuffIdAndTypeExt::ToIndexInType(r.id), r.index);
        EXPECT_EQ(StuffIdAndTypeExt::GetScreenTypeName(r.id), r.screen);
        // Get is the inverse of the two calls above: type and index together lead back to the same
        // id.
        EXPECT_EQ(StuffIdAndTypeExt::Get(r.type, r.index), r.id);
    }

    int total = 0;
    for (int t = 0; t < StuffIdAndTypeExt::TypesCount; ++t) {
        const auto type = static_cast<EStuffType>(t);
        // Both ends of the range belong to the group, hence the +1 below: Equipment runs from 5 to
        // 8 and holds 4 ids.
        const auto [first, last] = StuffIdAndTypeExt::GetRange(type);
        EXPECT_EQ(StuffIdAndTypeExt::CountInType(type), static_cast<int>(last) - static_cast<int>(first) + 1);
        total += StuffIdAndTypeExt::CountInType(type);
    }
    // The groups hold 5, 4, 3 and 5 ids, 17 in all. A single gap or overlap between the ranges
    // would break this sum even where each count matches its own range.
    EXPECT_EQ(total, StuffIdAndTypeExt::IdsCount);
    EXPECT_EQ(StuffIdAndTypeExt::CountInType(EStuffType::Property), 5);
    EXPECT_EQ(StuffIdAndTypeExt::CountInType(EStuffType::Equipment), 4);
    EXPECT_EQ(StuffIdAndTypeExt::CountInType(EStuffType::Style), 3);
    EXPECT_EQ(StuffIdAndTypeExt::CountInType(EStuffType::Skill), 5);
}

// Get adds the index to the first id of the group and does not look at the group's end. Style
// starts at 9, so index 5 gives 14, which is Skill2 in the next group. A caller has to keep the
// index below CountInType for a meaningful id.
TEST(IdsTables, GetDoesNotCheckTheIndex) {
    EXPECT_EQ(StuffIdAndTypeExt::Get(EStuffType::Equipment, 3), EStuffId::Light);
    EXPECT_EQ(StuffIdAndTypeExt::Get(EStuffType::Style, 5), EStuffId::Skill2);
}

// Runs the call and expects out_of_range with the argument's name in single quotes somewhere in
// the message, so the test does not depend on the rest of the wording. Another exception type is
// not caught here and fails the test that called.
void ExpectOutOfRangeNaming(const std::function<void()>& call, std::string_view argName) {
    try {
        call();
        ADD_FAILURE() << "no failure for " << argName;
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("'" + std::string(argName) + "'"), std::string::npos) << e.what();
    }
}

// Tries both ends: 17 is one past Skill4 and 4 is one past the last type, while -1 lies below the
// first value. In contrast to the index, the type passed to Get is checked.
TEST(IdsTables, GroupFunctionsRefuseValuesOutsideTheEnum) {
    ExpectOutOfRangeNaming([] { StuffIdAndTypeExt::ToType(static_cast<EStuffId>(17)); }, "stuff");
    ExpectOutOfRangeNaming([] { StuffIdAndTypeExt::ToIndexInType(static_cast<EStuffId>(-1)); }, "stuff");
    ExpectOutOfRangeNaming([] { StuffIdAndTypeExt::GetScreenTypeName(static_cast<EStuffId>(40)); }, "stuff");
    ExpectOutOfRangeNaming([] { StuffIdAndTypeExt::CountInType(static_cast<EStuffType>(4)); }, "type");
    ExpectOutOfRangeNaming([] { StuffIdAndTypeExt::GetRange(static_cast<EStuffType>(-1)); }, "type");
    ExpectOutOfRangeNaming([] { StuffIdAndTypeExt::Get(static_cast<EStuffType>(4), 0); }, "type");
}

TEST(IdsTables, OfferThatSellsAProduct) {
    // The rows test the borders of each span. Money1A (5) and Money8C (28) belong to DonateMoney,
    // while ShopPiggy (4) and NoAdsInter (29) on either side have no offer. A similar name is no
    // proof of a link: EOfferId has DonateNoAdsInter, yet the NoAdsInter product maps to nothing.
    const std::pair<EDonateId, std::optional<EOfferId>> rows[] = {
        {EDonateId::ShopGoldA, std::nullopt},
        {EDonateId::ShopPiggy, std::nullopt},
        {EDonateId::Money1A, EOfferId::DonateMoney},
        {EDonateId::Money8C, EOfferId::DonateMoney},
        {EDonateId::NoAdsInter, std::nullopt},
        {EDonateId::NoAdsFull, std::nullopt},
        {EDonateId::StarterPack, EOfferId::DonateStarterPack},
        {EDonateId::Welcome, EOfferId::DonateWelcome},
        {EDonateId::Special1, EOfferId::DonateSpecial},
        {EDonateId::Special5a, EOfferId::DonateSpecial},
        {EDonateId::Special9b, EOfferId::DonateSpecial},
        {EDonateId::NoAdsInterNew, std::nullopt},
        {EDonateId::AdSkipTicket_4, std::nullopt},
        {EDonateId::Triple1_A, EOfferId::DonateTriple},
        {EDonateId::Triple4_All, EOfferId::DonateTriple},
    };
    for (const auto& [donate, offer] : rows)
        EXPECT_EQ(StuffIdAndTypeExt::ToOfferId(donate), offer) << plix::EnumToString(donate);
}

TEST(IdsTables, TripleTrackProduct) {
    // A, B and C of a track lead to the All product of the same track. All itself gives an empty
    // result and not itself, so a caller can tell a part from the whole bundle. AdSkipTicket_4
    // (67) sits directly before Triple1_A (68) and checks the lower border.
    const std::pair<EDonateId, std::optional<EDonateId>> rows[] = {
        {EDonateId::Triple1_A, EDonateId::Triple1_All}, {EDonateId::Triple1_C, EDonateId::Triple1_All},
        {EDonateId::Triple2_B, EDonateId::Triple2_All}, {EDonateId::Triple3_A, EDonateId::Triple3_All},
        {EDonateId::Triple4_C, EDonateId::Triple4_All}, {EDonateId::Triple1_All, std::nullopt},
        {EDonateId::Triple2_All, std::nullopt},         {EDonateId::Triple4_All, std::nullopt},
        {EDonateId::AdSkipTicket_4, std::nullopt},      {EDonateId::Money1A, std::nullopt},
    };
    for (const auto& [donate, main] : rows)
        EXPECT_EQ(StuffIdAndTypeExt::ToTripleMainDonateId(donate), main) << plix::EnumToString(donate);
}

TEST(IdsTables, OfferIconsAndPlacements) {
    // An empty field means that the conversion throws, unlike ToOfferId above, which returns an
    // empty optional.
    struct Row {
        EOfferId offer;
        std::optional<EIconId> icon;
        std::optional<EAdId> ad;
    };
    // Icon names do not always follow the offer: AdFireboost uses Fireboost, AdGoldProgressive
    // uses AdProgressiveGold and AdNoAdsInter uses AdNoAdsCumulative. The mapping therefore cannot
    // be derived from the names.
    const Row rows[] = {
        {EOfferId::Gift, EIconId::Gift, std::nullopt},
        {EOfferId::AdMoney, EIconId::AdMoney, EAdId::AdMoney},
        {EOfferId::AdFireboost, EIconId::Fireboost, EAdId::AdFireboost},
        {EOfferId::AdGold, EIconId::AdGold, EAdId::AdGold},
        {EOfferId::AdSupply, EIconId::AdSupply, EAdId::AdSupply},
        {EOfferId::AdPassiveBoost, EIconId::AdPassiveBoost, EAdId::AdPassiveBoost},
        {EOfferId::AdTapBoost, EIconId::AdTapBoost, EAdId::AdTapBoost},
        {EOfferId::GameRestart, EIconId::GameRestart, std::nullopt},
        {EOfferId::DonatePiggyFull, EIconId::DonatePiggyFull, std::nullopt},
        {EOfferId::DonateNoAdsInter, EIconId::DonateNoAdsInter, std::nullopt},
        {EOfferId::DonateMoney, std::nullopt, std::nullopt},
        {EOfferId::DonateStarterPack, EIconId::DonateStarterPack, std::nullopt},
        {EOfferId::DonateWelcome, EIconId::DonateWelcome, std::nullopt},
        {EOfferId::AdGoldProgressive, EIconId::AdProgressiveGold, EAdId::AdGoldProgressive},
        {EOfferId::AdNoAdsInter, EIconId::AdNoAdsCumulative, EAdId::AdNoAdsInter},
        {EOfferId::DonateSpecial, std::nullopt, std::nullopt},
        {EOfferId::AdMoneyBubbleGold, std::nullopt, std::nullopt},
        {EOfferId::Race, std::nullopt, std::nullopt},
        {EOfferId::DonateTriple, std::nullopt, std::nullopt},
    };
    // Ties the table to the enum: an offer added without a row here makes the sizes differ and
    // fails the test.
    EXPECT_EQ(std::size(rows), plix::EnumEntries<EOfferId>().size());
    for (const Row& r : rows) {
        // Needed above all for the throwing rows, whose failures are reported from inside the
        // shared helper and would not show which offer was tried.
        SCOPED_TRACE(plix::EnumToString(r.offer));
        if (r.icon) {
            EXPECT_EQ(OfferIdExtensions::ToIcon(r.offer), *r.icon);
        } else {
            ExpectOutOfRangeNaming([&] { OfferIdExtensions::ToIcon(r.offer); }, "id");
        }
        if (r.ad) {
            EXPECT_EQ(OfferIdExtensions::ToAd(r.offer), *r.ad);
        } else {
            ExpectOutOfRangeNaming([&] { OfferIdExtensions::ToAd(r.offer); }, "id");
        }
    }
}

}  // namespace
}  // namespace tapcast::shell
