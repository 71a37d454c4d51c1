/*
 * Registers one service and three systems for the progressive gold offer. Two systems are
 * registered by type, while the screen system needs the screens access in its constructor and so
 * comes from a factory.
 */
#include "features/ad-progressive-gold/RegisterAdProgressiveGold.h"

#include <memory>

#include "features/ad-progressive-gold/Services/AdProgressiveService.h"
#include "features/ad-progressive-gold/Systems/AdProgressiveGoldSystem.h"
#include "features/ad-progressive-gold/Systems/UiAdProgressiveGoldIconSystem.h"
#include "features/ad-progressive-gold/Systems/UiAdProgressiveGoldScreenSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterAdProgressiveGold(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                               const ui::UiPanelsAccess::ScreensAccess& screens) {
    services.Register<AdProgressiveService>();
    systems.Register<AdProgressiveGoldSystem>("AdProgressiveGoldSystem");
    systems.Register<UiAdProgressiveGoldIconSystem>("UiAdProgressiveGoldIconSystem");
    // The access is captured by value, so the factory can run after this call has returned.
    systems.Register("UiAdProgressiveGoldScreenSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiAdProgressiveGoldScreenSystem>(screens));
    });
}

}  // namespace tapcast::features
