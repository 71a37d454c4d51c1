/*
 * Enters the autoplay kinds into the registry it is given, each class under a text key equal to
 * its own name. No bot logic runs here; the kinds do their work later, through Init and Run.
 */
#include "features/qa-auto-test/RegisterQaAutoTest.h"

#include "features/qa-auto-test/Systems/QaAutoTestSystems.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

// The template argument and the key are written separately, so renaming a class means changing
// both. A new kind needs its own entry here besides its class.
void RegisterQaAutoTest(shell::SystemsRegistry& systems) {
    systems.Register<QaAutoTestSpeedSystem>("QaAutoTestSpeedSystem");
    systems.Register<QaAutoTestTapSystem>("QaAutoTestTapSystem");
    systems.Register<QaAutoTestStuffsPurchaseSystem>("QaAutoTestStuffsPurchaseSystem");
    systems.Register<QaAutoTestSuppliesPurchaseSystem>("QaAutoTestSuppliesPurchaseSystem");
    systems.Register<QaAutoTestTasksCompleteSystem>("QaAutoTestTasksCompleteSystem");
    systems.Register<QaAutoTestRelocationSystem>("QaAutoTestRelocationSystem");
    systems.Register<QaAutoTestScreenHideSystem>("QaAutoTestScreenHideSystem");
    systems.Register<QaAutoTestDonatePurchaseSystem>("QaAutoTestDonatePurchaseSystem");
    systems.Register<QaAutoTestOfflineSystem>("QaAutoTestOfflineSystem");
    systems.Register<QaAutoTestBoostsSystem>("QaAutoTestBoostsSystem");
    systems.Register<QaAutoTestRewardsTakeSystem>("QaAutoTestRewardsTakeSystem");
    systems.Register<QaAutoTestAdOffersPickupSystem>("QaAutoTestAdOffersPickupSystem");
}

}  // namespace tapcast::features
