#include "features/ad-stuff/RegisterAdStuff.h"
#include "features/area/RegisterArea.h"
#include "features/money/Services/MoneyService.h"
#include "features/narrative/RegisterNarrative.h"
#include "features/no-ads-full/RegisterNoAdsFull.h"
#include "features/upgrades/RegisterUpgrades.h"
#include "tests/features/StuffsWorld.h"

namespace tapcast::features::test {

void RegisterStuffsNeighbours(shell::ServicesRegistry& registry) {
    registry.Register<MoneyService>();
    RegisterAdStuff(registry);
    RegisterNarrative(registry);
    RegisterArea(registry);
    RegisterUpgrades(registry);
    RegisterNoAdsFull(registry);
}

}  // namespace tapcast::features::test
