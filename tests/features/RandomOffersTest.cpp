// The random offers' bag and intervals: draws never repeat the last offer, a bag of only the
// last offer starts over, a one-offer or empty configuration still ends its draw, and the
// interval follows the area's progress, the last area's table serving the areas past it.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/random-offers/Systems/RandomOffersCreateSystem.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "platform/random/Random.h"

namespace tapcast::features::test {
namespace {

using shell::EOfferId;
using Pool = std::vector<ConfigAdOffers::OfferAndCountPair>;

constexpr EOfferId A = EOfferId::AdMoney;
constexpr EOfferId B = EOfferId::AdGold;

// {A: 3, B: 1}: any first draw; after an A the bag [A, A, B] must give B, then [A, A] gives A,
// then [A] holds only the last offer: the bag starts over as [A, A, A, B] and gives B.
TEST(RandomOffersBagTest, ThreeToOneGoesAsTheBagAllowsWhateverTheSeed) {
    const Pool pool = {{A, 3}, {B, 1}};
    int sequencesFromA = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        platform::Random random(seed);
        RandomOffersBag bag(pool, random);
        const std::optional<EOfferId> first = bag.GetNextOfferId();
        ASSERT_TRUE(first.has_value());
        ASSERT_EQ(bag.Left().size(), 3u);
        if (*first != A) continue;
        ++sequencesFromA;
        EXPECT_EQ(bag.GetNextOfferId(), B);
        EXPECT_EQ(bag.GetNextOfferId(), A);
        EXPECT_EQ(bag.Left(), std::vector<EOfferId>{A});
        EXPECT_EQ(bag.GetNextOfferId(), B) << "the bag of only A starts over and skips A";
        EXPECT_EQ(bag.Left(), (std::vector<EOfferId>{A, A, A}));
    }
    EXPECT_GT(sequencesFromA, 0) << "no seed began with A";
}

TEST(RandomOffersBagTest, AThousandDrawsOfTheShippedPoolNeverRepeatAndFollowItsWeights) {
    const char* root = std::getenv("TAPCAST_SOURCE_DIR");
    const std::string folder = std::string(root != nullptr ? root : ".") + "/data/configs/Ab18Main/";
    std::ifstream areaFile(folder + "ConfigArea.json");
    std::ifstream adsFile(folder + "ConfigAdOffers.json");
    const auto areas = ConfigArea::FromJson(nlohmann::json::parse(areaFile), "ConfigArea.json");
    const auto config = ConfigAdOffers::FromJson(nlohmann::json::parse(adsFile), "ConfigAdOffers.json", areas->Count);
    platform::Random random(2024);
    RandomOffersBag bag(config->OffersPool, random);
    std::map<EOfferId, int> counts;
    std::optional<EOfferId> last;
    for (int i = 0; i < 1000; ++i) {
        const std::optional<EOfferId> id = bag.GetNextOfferId();
        ASSERT_TRUE(id.has_value());
        ASSERT_NE(id, last) << "draw " << i << " repeated " << plix::EnumToString(*id);
        ++counts[*id];
        last = id;
    }
    int weights = 0;
    for (const auto& entry : config->OffersPool) weights += entry.Count;
    for (const auto& entry : config->OffersPool)
        EXPECT_NEAR(counts[entry.Id] / 1000.0, entry.Count / static_cast<double>(weights), 0.05) << plix::EnumToString(entry.Id);
}

TEST(RandomOffersBagTest, AConfigurationOfOneOfferGivesItAndAnEmptyOneGivesNothing) {
    platform::Random random(3);
    const Pool one = {{A, 2}, {B, 0}};
    RandomOffersBag single(one, random);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(single.GetNextOfferId(), A);

    const Pool none = {{A, 0}, {B, -1}};
    RandomOffersBag empty(none, random);
    EXPECT_EQ(empty.GetNextOfferId(), std::nullopt);
    EXPECT_EQ(empty.GetNextOfferId(), std::nullopt);
}

TEST(RandomOffersIntervalTest, TheIntervalFollowsTheProgressAndTheLastAreaServesTheRest) {
    ConfigAdOffers config;
    config.IntervalsByAreas = {{{{0, 60}, {0.5f, 120}, {1, 240}}}, {{{0.2f, 30}, {0.6f, 50}}}};
    struct Case {
        int area;
        float progress;
        float secs;
    };
    const Case cases[] = {
        {0, 0.25f, 90},  {0, 0.75f, 180}, {0, 1.2f, 240},  // the worked example
        {0, 0, 60},      {0, 0.5f, 120},                    // a pair's own progress
        {1, 0.1f, 30},   {1, 0.4f, 40},   {1, 0.9f, 50},    // before, between, after the pairs
        {5, 0.4f, 40},   {-1, 0.25f, 90},                   // past the table: the last area; below: the first
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RandomOffersCreateSystem::GetNextGenTime(config, c.area, c.progress), c.secs)
            << "area " << c.area << " progress " << c.progress;
}

}  // namespace
}  // namespace tapcast::features::test
