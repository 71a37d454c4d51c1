#pragma once
// The piggy bank's test configuration: a piggy of 100 in area 0 that starts at 10 and fills
// by 5 (7 in area 1) every 3 purchases, with bonus factors [0, 0.25].
// The maximum's factors per piggy number are left to each test.

#include <memory>

#include "features/donate-offers-core/Configs/ConfigDonates.h"

namespace tapcast::features::test {

inline std::shared_ptr<ConfigDonates> PiggyDonatesConfig() {
    auto donates = std::make_shared<ConfigDonates>();
    ConfigDonates::ConfigPiggy& piggy = donates->Piggy;
    piggy.GoldBase = 10;
    piggy.GoldMaxBase = 100;
    piggy.GoldMaxStepPerArea = 20;
    piggy.PurchsBetweenFill = 3;
    piggy.FillGoldsAndChancesByArea = {{{{5, 1}}}, {{{7, 1}}}};
    piggy.GoldMultsByNumber = {0, 0.25f};
    piggy.FillsBetweenNotif = 0;
    return donates;
}

}  // namespace tapcast::features::test
