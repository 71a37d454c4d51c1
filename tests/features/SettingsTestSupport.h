#pragma once
// The settings service as the game registers it, for tests that build their own services.

#include <memory>
#include <string>
#include <vector>

#include "features/settings/Services/SettingsService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features::test {

inline void RegisterSettingsService(shell::ServicesRegistry& registry) {
    registry.Register<SettingsService>([](const shell::ServiceConstructionArgs& args) {
        return std::make_unique<SettingsService>(args.AllowedLanguages);
    });
}

}  // namespace tapcast::features::test
