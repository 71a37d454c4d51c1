// The autoplay bot's equipment rules: which item is the cheapest and how many levels fit.

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <vector>

#include "features/qa-auto-test/Systems/QaAutoTestSystems.h"

namespace tapcast::features {
namespace {

using Kind = QaAutoTestStuffsPurchaseSystem;

TEST(QaAutoTestRules, TheCheapestReadyItemWinsAndTheLaterOneOnATie) {
    struct Case {
        std::vector<double> prices;
        std::array<bool, 4> ready;  // the first prices.size() entries
        int expected;
    };
    const Case cases[] = {
        {{5, 3, 3, 9}, {true, true, true, true}, 2},      // a tie: the later id
        {{5, 1, 3, 9}, {true, false, true, true}, 2},     // a cheaper item that is not ready is passed over
        {{5, 5, 5}, {false, false, false, false}, -1},           // nothing ready
        {{7}, {true, false, false, false}, 0},
        {{0, 4, 0}, {true, true, true, false}, 2},               // free levels tie too
    };
    for (const Case& c : cases) {
        const std::span<const bool> ready(c.ready.data(), c.prices.size());
        EXPECT_EQ(Kind::PickCheapest(c.prices, ready), c.expected);
    }
}

TEST(QaAutoTestRules, BulkTakesTheLevelsThatFitUpToThePurchasableCount) {
    const auto priceOf = [](int lvl) { return 10.0 * lvl; };  // level 6 costs 60, 7 costs 70 ...
    struct Case {
        int lvl, purchasable;
        double money;
        int expected;
    };
    const Case cases[] = {
        {5, 3, 130, 2},   // money for exactly two further levels (60 + 70)
        {5, 3, 129, 1},
        {5, 1, 1000, 1},  // no more than the purchasing state offers
        {5, 0, 1000, 0},  // nothing purchasable
        {5, 3, 59, 0},
        {5, 10, 60 + 70 + 80, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kind::BulkLevels(c.lvl, c.purchasable, c.money, priceOf), c.expected)
            << c.lvl << " " << c.purchasable << " " << c.money;
}

}  // namespace
}  // namespace tapcast::features
