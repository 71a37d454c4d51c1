/*
 * Registers a factory for PromoOfferSystem; the lambda keeps its own copy of mainPanels, so it
 * doesn't depend on the caller's reference when it runs.
 */
#include "features/promo/RegisterPromo.h"

#include <memory>

#include "features/promo/Systems/PromoOfferSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

void RegisterPromo(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels) {
    systems.Register("PromoOfferSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<PromoOfferSystem>(mainPanels));
    });
}

}  // namespace tapcast::features
