#pragma once
// The age gate's service and system; the system stands first in the gate's own group.

#include "features/privacy-policy/Systems/PrivacyPolicySystem.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterPrivacyPolicy(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                           const PrivacyPolicySystem::SplashShowFor& splash);

}  // namespace tapcast::features
