/*
 * Stores the parts of the running game and gives them back as references. The setters just keep
 * what they are given, so the parts can arrive in steps during start-up. The getters defined here
 * go through one check that turns a missing part into an exception with its name. Replacing the
 * owned parts depends on order: the systems refer to the services and the models, so the systems
 * context has to go before either of them is replaced.
 */
#include "game/root/GameContext.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::root {

namespace {

template <class T>
T& Required(T* value, std::string_view name) {
    // Calling Ui() before SetUi gives the message "GameContext: Ui is not set."
    if (value == nullptr) throw std::logic_error(fmt::format("GameContext: {} is not set.", name));
    return *value;
}

}  // namespace

GameContext::GameContext() = default;

// The systems hold references into the services and the models: drop them first.
GameContext::~GameContext() {
    // Left to the reverse order of the member declarations, the narrative localisation would be
    // released before the systems context; this reset makes the systems go first.
    _plix.reset();
    _services.reset();
}

void GameContext::SetModels(std::unique_ptr<shell::ModelsContext> models) { _models = std::move(models); }

// The old services are destroyed inside this assignment, so a systems context that still refers to
// them must be dropped before it, with SetPlix(nullptr).
void GameContext::SetServices(std::unique_ptr<shell::ServicesContext> services) { _services = std::move(services); }

shell::ConfigsContext& GameContext::Configs() const { return Required(_configs, "Configs"); }
shell::ModelsContext& GameContext::Models() const { return Required(_models.get(), "Models"); }
shell::AssetsContext& GameContext::Assets() const { return Required(_assets, "Assets"); }
PlixContext& GameContext::Plix() const { return Required(_plix.get(), "Plix"); }
shell::ServicesContext& GameContext::Services() const { return Required(_services.get(), "Services"); }
UiContext& GameContext::Ui() const { return Required(_ui, "Ui"); }
world::WorldContext& GameContext::World() const { return Required(_world, "World"); }
modules::OfflineManager& GameContext::OfflineManager() const { return Required(_offlineManager, "OfflineManager"); }
ui::IScreenHelper& GameContext::ScreenHelper() const { return Required(_screenHelper, "ScreenHelper"); }

shell::EAbMode GameContext::AbMode() const {
    const shell::ModelsContext& models = Models();
    if (!models.Game) throw std::logic_error("GameContext: Models.Game is not set.");
    return models.Game->AbMode;
}

features::AudioManager& GameContext::AudioManager() const { return Required(_audioManager, "AudioManager"); }
features::VibrationManager& GameContext::VibrationManager() const {
    return Required(_vibrationManager, "VibrationManager");
}
modules::NotificationManager& GameContext::NotificationManager() const {
    return Required(_notificationManager, "NotificationManager");
}
features::AnalyticsManager& GameContext::AnalyticsManager() const {
    return Required(_analyticsManager, "AnalyticsManager");
}
modules::AdsManager& GameContext::AdsManager() const { return Required(_adsManager, "AdsManager"); }
modules::PaymentsManager& GameContext::PaymentsManager() const { return Required(_paymentsManager, "PaymentsManager"); }
modules::CulturesManager& GameContext::CulturesManager() const { return Required(_culturesManager, "CulturesManager"); }
features::LocalizationNarrative& GameContext::LocalizationNarrative() const {
    return Required(_localizationNarrative.get(), "LocalizationNarrative");
}
// Before SetPlix this throws with the name Plix, not PlixSignals.
plix::PlixSignalsContext& GameContext::PlixSignals() const { return Plix().Signals(); }

}  // namespace tapcast::root
