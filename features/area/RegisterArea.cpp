/*
 * Puts the areas feature together: AreaService first, then the three systems that need no UI, then
 * the UI systems whose access object is set. Leaving out both access arguments gives relocation,
 * rewards and progress without any screen.
 */
#include "features/area/RegisterArea.h"

#include <memory>

#include "features/area/Services/AreaService.h"
#include "features/area/Systems/AreaProgressSystem.h"
#include "features/area/Systems/AreaRelocateSystem.h"
#include "features/area/Systems/AreaRewardSystem.h"
#include "features/area/Systems/UiAreaButtonSystem.h"
#include "features/area/Systems/UiAreaRewardScreenSystem.h"
#include "features/area/Systems/UiAreaScreenSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterArea(shell::ServicesRegistry& services) { services.Register<AreaService>(); }

void RegisterArea(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                  const ui::UiPanelsAccess::MainPanelsAccess& mainPanels, const AreaScreensAccess& screens) {
    // The full overload registers the service itself, so a caller needs only one of the two. The
    // systems look AreaService up in their Init.
    RegisterArea(services);
    systems.Register<AreaRewardSystem>("AreaRewardSystem");
    systems.Register<AreaRelocateSystem>("AreaRelocateSystem");
    systems.Register<AreaProgressSystem>("AreaProgressSystem");
    if (screens) {
        // The access object is captured by copy, so the factory does not depend on the caller's
        // reference still being alive when it runs.
        systems.Register("UiAreaRewardScreenSystem", [screens] {
            return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiAreaRewardScreenSystem>(screens));
        });
        systems.Register("UiAreaScreenSystem", [screens] {
            return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiAreaScreenSystem>(screens));
        });
    }
    // Tested apart from the screens: the button can exist without them, and they without it.
    if (mainPanels) {
        systems.Register("UiAreaButtonSystem", [mainPanels] {
            return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiAreaButtonSystem>(mainPanels));
        });
    }
}

}  // namespace tapcast::features
