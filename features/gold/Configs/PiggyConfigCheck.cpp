/*
 * Tests the piggy bank's numbers one after another and returns at the first misfit, so a caller
 * gets one problem at a time and has to check again after correcting it.
 */
#include "features/gold/Configs/PiggyConfigCheck.h"

#include <fmt/format.h>

#include "features/donate-offers-core/Configs/ConfigDonates.h"

namespace tapcast::features {

std::string CheckPiggyConfig(const ConfigDonates& config, int areasCount) {
    const ConfigDonates::ConfigPiggy& piggy = config.Piggy;
    if (piggy.PurchsBetweenFill < 1)
        return fmt::format("ConfigDonates.Piggy.PurchsBetweenFill must be at least 1, is {}", piggy.PurchsBetweenFill);
    // The last factor serves every later piggy bank, so one is enough.
    if (piggy.GoldMultsByNumber.empty()) return "ConfigDonates.Piggy.GoldMultsByNumber needs at least 1 entry, has none";
    // Equal values pass: a piggy may start right at its base maximum.
    if (piggy.GoldBase > piggy.GoldMaxBase)
        return fmt::format("ConfigDonates.Piggy.GoldBase {} is above GoldMaxBase {}: the piggy would never be full",
                           piggy.GoldBase, piggy.GoldMaxBase);
    // Too many entries fail as well as too few, so the table has to change together with the
    // number of areas.
    if (static_cast<int>(piggy.FillGoldsAndChancesByArea.size()) != areasCount)
        return fmt::format("ConfigDonates.Piggy.FillGoldsAndChancesByArea needs {} entries, one per area, has {}",
                           areasCount, piggy.FillGoldsAndChancesByArea.size());
    for (std::size_t area = 0; area < piggy.FillGoldsAndChancesByArea.size(); ++area) {
        float sum = 0;
        for (const auto& pair : piggy.FillGoldsAndChancesByArea[area].GoldAndChancePairs) {
            // Written as a negated comparison so that NaN is refused too, since it compares false
            // with everything.
            if (!(pair.Chance >= 0))
                return fmt::format("ConfigDonates.Piggy.FillGoldsAndChancesByArea[{}] has a negative chance", area);
            sum += pair.Chance;
        }
        // Single zero chances are fine: 0, 0 and 3 sum to 3 and pass. An area without pairs keeps
        // the sum at 0 and is refused here.
        if (!(sum > 0))
            return fmt::format("ConfigDonates.Piggy.FillGoldsAndChancesByArea[{}] needs a pair with a positive chance",
                               area);
    }
    return {};
}

}  // namespace tapcast::features
