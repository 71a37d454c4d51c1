/*
 * Registers a named factory for the shop's system, so the system itself is built only when the
 * registry calls that factory.
 */
#include "features/boosters-shop/RegisterBoostersShop.h"

#include <memory>

#include "features/boosters-shop/Systems/UiBoostersShopSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

void RegisterBoostersShop(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                          const BoostersShopScreensAccess& screens) {
    // Both accessors are captured by value, because the factory may run after the referenced
    // arguments are gone.
    systems.Register("UiBoostersShopSystem", [mainPanels, screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiBoostersShopSystem>(mainPanels, screens));
    });
}

}  // namespace tapcast::features
