/*
 * Registers the settings service and its two systems, giving the registries factories where an
 * object needs constructor arguments.
 */
#include "features/settings/RegisterSettings.h"

#include <memory>

#include "features/settings/Services/SettingsService.h"
#include "features/settings/Systems/SettingsSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterSettings(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                      const UiSettingsScreenSystem::ScreensAccess& screens) {
    services.Register<SettingsService>([](const shell::ServiceConstructionArgs& args) {
        return std::make_unique<SettingsService>(args.AllowedLanguages);
    });
    systems.Register<SettingsSystem>("SettingsSystem");
    // The screens are captured by copy, so the factory does not depend on the caller's reference.
    systems.Register("UiSettingsScreenSystem", [screens] {
        // The explicit base pointer makes the lambda return the system interface.
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiSettingsScreenSystem>(screens));
    });
}

}  // namespace tapcast::features
