#pragma once
// Builds the in-house module managers for the start-up, each the way the start-up step
// that makes it needs it.

#include <functional>
#include <memory>
#include <vector>

#include "game/root/startup/StartupSettings.h"
#include "game/shell/configs/ConfigsContext.h"
#include "modules/ads/AdsManager.h"
#include "modules/cultures/CulturesManager.h"
#include "modules/payments/GameProduct.h"
#include "modules/payments/PaymentsManager.h"
#include "modules/time/OfflineManager.h"
#include "platform/tasks/Task.h"

namespace tapcast::modules {
class DM_RemoteConfigHelper;
}

namespace tapcast::platform {
class SimulatedStore;
}

namespace tapcast::root {

class ModulesSetup {
public:
    static constexpr float kCulturesProgressSeconds = 5;
    static constexpr float kRemoteProgressSeconds = 5;

    // The modules' logger at the settings' level, its five events written into the game
    // logger under tag Modules as "[<modules tag>] <message>".
    static void InitLogger(const ModulesSettings& settings);
    // A new ads manager, initialised; `beforeInit` (may be empty) subscribes to it first.
    static std::unique_ptr<modules::AdsManager> CreateAdsManager(
        const std::function<void(modules::AdsManager&)>& beforeInit);
    // Starts detection on `cultures` and ends when language and country are settled.
    static platform::Task<> RetrieveCultures(modules::CulturesManager& cultures, std::function<void(float)> cbProgress);
    // The remote tuning of `configs`; the flag tells whether the step completed.
    static platform::Task<bool> FetchRemoteConfig(shell::ConfigsContext& configs, const ModulesSettings& settings,
                                                  std::function<void(float)> cbProgress,
                                                  modules::DM_RemoteConfigHelper* remote = nullptr);
    static std::unique_ptr<modules::PaymentsManager> CreatePaymentsManager(const ModulesSettings& settings,
                                                                          std::vector<modules::GameProduct> products,
                                                                          platform::SimulatedStore* store = nullptr);
    static std::unique_ptr<modules::OfflineManager> CreateOfflineManager(modules::OfflineManagerSettings settings,
                                                                        platform::Preferences& prefs);
};

}  // namespace tapcast::root
