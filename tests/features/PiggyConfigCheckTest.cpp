/*
 * Runs CheckPiggyConfig over a table of cases. Each case requests a config, changes at most one
 * field and expects either an empty string or a message naming that field.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "features/gold/Configs/PiggyConfigCheck.h"
#include "tests/features/PiggyTestConfigs.h"

namespace tapcast::features::test {
namespace {

TEST(PiggyConfigCheckTest, NamesTheFirstFieldThatDoesNotFit) {
    struct Case {
        const char* name;
        std::function<void(ConfigDonates&)> change;
        const char* field;  // nullptr: the config fits
    };
    // In the pairs the second number is the chance. The negative case uses 2 and -1, whose sum of
    // 1 is still positive, so checking the sum alone would miss it. A single factor of 0 fits;
    // just an empty list is refused.
    const Case cases[] = {
        {"the test config", [](ConfigDonates&) {}, nullptr},
        {"no fill period", [](ConfigDonates& c) { c.Piggy.PurchsBetweenFill = 0; }, "PurchsBetweenFill"},
        {"one bonus factor serves every piggy bank", [](ConfigDonates& c) { c.Piggy.GoldMultsByNumber = {0}; }, nullptr},
        {"no bonus factor", [](ConfigDonates& c) { c.Piggy.GoldMultsByNumber = {}; }, "GoldMultsByNumber"},
        {"base above the maximum", [](ConfigDonates& c) { c.Piggy.GoldBase = 101; }, "GoldBase"},
        {"an area short", [](ConfigDonates& c) { c.Piggy.FillGoldsAndChancesByArea.pop_back(); },
         "FillGoldsAndChancesByArea"},
        {"an area without pairs", [](ConfigDonates& c) { c.Piggy.FillGoldsAndChancesByArea[1] = {}; },
         "FillGoldsAndChancesByArea[1]"},
        {"only zero chances", [](ConfigDonates& c) { c.Piggy.FillGoldsAndChancesByArea[0] = {{{5, 0}}}; },
         "FillGoldsAndChancesByArea[0]"},
        {"a negative chance", [](ConfigDonates& c) { c.Piggy.FillGoldsAndChancesByArea[0] = {{{5, 2}, {6, -1}}}; },
         "FillGoldsAndChancesByArea[0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto config = PiggyDonatesConfig();
        c.change(*config);
        // The check is told there are 2 areas, so removing one entry leaves the list short.
        const std::string error = CheckPiggyConfig(*config, 2);
        if (c.field == nullptr) {
            EXPECT_EQ(error, "");
        } else {
            // Looks for the field path anywhere in the message, so the wording around it may
            // change freely.
            EXPECT_NE(error.find(std::string("ConfigDonates.Piggy.") + c.field), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace tapcast::features::test
