/*
 * Checks the random helpers: weighted index picks, uniform picks, and picks that remove the
 * element they return. Each test that needs repeatable draws passes in a generator with a fixed
 * seed, so a failure comes back on the next run. Properties are checked over many draws, either as
 * the set of values seen or as counts near the expected share, and edge cases such as empty input
 * are checked by exception.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/shell/helpers/ArraysHelper.h"
#include "game/shell/helpers/RandomHelper.h"
#include "game/shell/models/ESupplyId.h"
#include "platform/random/Random.h"

namespace tapcast::shell {
namespace {

// One generator serves all the draws, so the sequence depends only on the chances, the number of
// draws and the seed. Seeding inside the loop would repeat the same pick each time.
std::vector<int> PickIdxs(std::vector<float> chances, int draws, std::uint64_t seed) {
    platform::Random random(seed);
    std::vector<int> picks;
    for (int i = 0; i < draws; ++i) picks.push_back(RandomHelper::GetRandomIdxByChances(chances, random));
    return picks;
}

TEST(HelpersRandomTest, WeightedPickNeverTakesAZeroChanceBeforeTheLast) {
    struct Case {
        std::vector<float> chances;
        std::set<int> allowed;
    };
    // In the row {3, 0, 0, 1} only indices 0 and 3 have weight, so 1 and 2 must not turn up in
    // 2000 draws. With all weights at zero the last index is the answer, even though its own
    // chance is zero.
    const std::vector<Case> cases = {
        {{0, 1, 0}, {1}},
        {{0, 0, 2}, {2}},
        {{3, 0, 0, 1}, {0, 3}},
        {{0, 0, 0}, {2}},  // nothing to weigh: the fallback takes the last
    };
    for (const Case& c : cases) {
        for (int idx : PickIdxs(c.chances, 2000, 11))
            ASSERT_TRUE(c.allowed.contains(idx)) << "index " << idx << " of " << c.chances.size();
    }
}

TEST(HelpersRandomTest, WeightedPickFollowsTheWeights) {
    // Seeded, so the counts are the same on every run; the margins only say the weights
    // are followed, not how this stream happens to fall.
    std::map<int, int> counts;
    // The weights add up to 10, so over 10000 draws they should give about 1000, 3000 and 6000
    // picks.
    for (int idx : PickIdxs({1, 3, 6}, 10000, 5)) ++counts[idx];
    EXPECT_NEAR(counts[0], 1000, 150);
    EXPECT_NEAR(counts[1], 3000, 250);
    EXPECT_NEAR(counts[2], 6000, 300);
}

TEST(HelpersRandomTest, PicksReplayBySeed) {
    EXPECT_EQ(PickIdxs({1, 2, 3, 4}, 50, 99), PickIdxs({1, 2, 3, 4}, 50, 99));
    EXPECT_NE(PickIdxs({1, 2, 3, 4}, 50, 99), PickIdxs({1, 2, 3, 4}, 50, 100));

    // Pops until the list is empty, so the result is a full ordering of the eight numbers and the
    // comparison covers each draw, including the one from a list of a single element.
    auto pops = [](std::uint64_t seed) {
        platform::Random random(seed);
        std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
        std::vector<int> order;
        while (!list.empty()) order.push_back(RandomHelper::PopRandom(list, random));
        return order;
    };
    EXPECT_EQ(pops(3), pops(3));
}

TEST(HelpersRandomTest, SingleChanceDrawsNothingAndEmptyChancesFail) {
    platform::Random random(4);
    // The twin starts from the same seed and is not handed to the helper. If the pick had consumed
    // a number, the two generators would be one step apart and their next values would differ.
    platform::Random twin(4);
    EXPECT_EQ(RandomHelper::GetRandomIdxByChances(std::vector<float>{5}, random), 0);
    EXPECT_EQ(random.NextUInt(), twin.NextUInt());

    // Caught by hand because the message is checked as well as the type. Empty chances give
    // invalid_argument here, while the uniform picks below give out_of_range for an empty
    // collection.
    try {
        RandomHelper::GetRandomIdxByChances({}, random);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "chances length must not be 0");
    }
}

TEST(HelpersRandomTest, UniformPicksLeaveOrRemoveAsTheySay) {
    platform::Random random(6);
    const std::array<int, 3> array = {10, 20, 30};
    std::vector<int> list = {10, 20, 30};
    std::set<int> seen;
    // 200 rounds with two picks each over three values make a missing value practically
    // impossible, and the list must come out unchanged because GetRandom does not remove.
    for (int i = 0; i < 200; ++i) {
        seen.insert(RandomHelper::GetRandom(array, random));
        seen.insert(ArraysHelper::GetRandom(list, random));
    }
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
    EXPECT_EQ(list, (std::vector<int>{10, 20, 30}));

    std::vector<std::string> names = {"a", "b", "c", "d"};
    const std::string popped = RandomHelper::PopRandom(names, random);
    EXPECT_EQ(names.size(), 3u);
    // The popped name depends on the stream, so the expected remainder is built from it instead of
    // being written out.
    std::vector<std::string> expectedRest;
    for (const char* n : {"a", "b", "c", "d"})
        if (popped != n) expectedRest.emplace_back(n);
    EXPECT_EQ(names, expectedRest);  // the others keep their order
}

TEST(HelpersRandomTest, PicksFromEmptyCollectionsThrow) {
    std::vector<int> empty;
    // These calls leave out the generator argument, which the helpers allow.
    EXPECT_THROW(RandomHelper::GetRandom(empty), std::out_of_range);
    EXPECT_THROW(ArraysHelper::GetRandom(empty), std::out_of_range);
    EXPECT_THROW(RandomHelper::PopRandom(empty), std::out_of_range);
}

TEST(HelpersRandomTest, TryPopRandomExcept) {
    using E = ESupplyId;
    struct Case {
        std::vector<E> list;
        E except;
        bool expectedOk;
        E expectedResult;
        std::vector<E> expectedRest;
    };
    // When nothing differs from the excepted value, the call returns false and the list stays
    // whole; an empty list is the same case. In the third row Rewind1 is the only candidate, and
    // both copies of Rewind0 stay behind.
    const std::vector<Case> cases = {
        {{E::Rewind0, E::Rewind0}, E::Rewind0, false, E{}, {E::Rewind0, E::Rewind0}},
        {{E::UnlimitedHold, E::Rewind0}, E::Rewind0, true, E::UnlimitedHold, {E::Rewind0}},
        {{E::Rewind0, E::Rewind1, E::Rewind0}, E::Rewind0, true, E::Rewind1, {E::Rewind0, E::Rewind0}},
        {{}, E::Rewind0, false, E{}, {}},
    };
    for (const Case& c : cases) {
        platform::Random random(8);
        std::vector<E> list = c.list;
        // The rows that return false expect E{} in this variable, so the caller gets the default
        // value along with the refusal.
        E result = E::Fireboost;
        EXPECT_EQ(RandomHelper::TryPopRandomExcept(list, c.except, result, random), c.expectedOk);
        EXPECT_EQ(result, c.expectedResult);
        EXPECT_EQ(list, c.expectedRest);
    }

    // Every differing element can come out, and only those.
    platform::Random random(9);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Rebuilt on each round, since a successful call removes an element and would soon run the
        // list out of candidates.
        std::vector<int> list = {0, 1, 0, 2, 3, 0};
        int result = -1;
        ASSERT_TRUE(RandomHelper::TryPopRandomExcept(list, 0, result, random));
        seen.insert(result);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

}  // namespace
}  // namespace tapcast::shell
