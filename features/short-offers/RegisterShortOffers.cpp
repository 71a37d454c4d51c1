/*
 * Registers a factory for the short offers system, or nothing when the panels access is empty,
 * which the system's constructor would reject.
 */
#include "features/short-offers/RegisterShortOffers.h"

#include <memory>

#include "features/short-offers/Systems/ShortOffersSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

void RegisterShortOffers(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels) {
    if (!mainPanels) return;
    // The access is captured by value, so the factory does not depend on the caller's reference.
    systems.Register("ShortOffersSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<ShortOffersSystem>(mainPanels));
    });
}

}  // namespace tapcast::features
