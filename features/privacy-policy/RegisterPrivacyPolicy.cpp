/*
 * Registers the acceptance service and, under the system's name, a factory that builds the gate
 * with the given splash.
 */
#include "features/privacy-policy/RegisterPrivacyPolicy.h"

#include <memory>

#include "features/privacy-policy/Services/PrivacyPolicyService.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterPrivacyPolicy(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                           const PrivacyPolicySystem::SplashShowFor& splash) {
    services.Register<PrivacyPolicyService>();
    // The lambda captures splash by value, so the factory does not depend on the caller's
    // reference staying alive.
    systems.Register("PrivacyPolicySystem", [splash] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<PrivacyPolicySystem>(splash));
    });
}

}  // namespace tapcast::features
