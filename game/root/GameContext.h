#pragma once
// The root of the running game, owned by the start-up. It holds every sub-context and module
// manager and hands itself out through the four views. Scene objects, module managers and
// the per-mode configs are borrowed (their owners outlive the game); the models, services,
// systems context and narrative localisation are owned. A getter of anything not set yet
// throws std::logic_error naming it, never hands out a null.

#include <memory>

#include "game/root/PlixContext.h"
#include "game/shell/contexts/ContextTypes.h"
#include "game/shell/contexts/IContextForServices.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/contexts/IContextForWorld.h"

namespace tapcast::root {

class GameContext final : public shell::IContextForServices,
                          public shell::IContextForSystems,
                          public shell::IContextForUi,
                          public shell::IContextForWorld {
public:
    GameContext();
    ~GameContext() override;

    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // ---- scene fields ----
    void SetWorld(world::WorldContext& world) { _world = &world; }
    void SetUi(UiContext& ui) { _ui = &ui; }
    bool HasUi() const { return _ui != nullptr; }
    // The screen scaler, seen as the screen helper.
    void SetScreenHelper(ui::IScreenHelper& screenHelper) { _screenHelper = &screenHelper; }
    void SetAudioManager(features::AudioManager& audioManager) { _audioManager = &audioManager; }

    // ---- set by the start-up ----
    void SetConfigs(shell::ConfigsContext& configs) { _configs = &configs; }
    void SetAssets(shell::AssetsContext& assets) { _assets = &assets; }
    void SetModels(std::unique_ptr<shell::ModelsContext> models);
    // A new services context at every game initialisation; the previous one is dropped.
    void SetServices(std::unique_ptr<shell::ServicesContext> services);
    // A new systems context at every game initialisation, the previous one freed first;
    // nullptr drops it.
    void SetPlix(std::unique_ptr<PlixContext> plix) { _plix = std::move(plix); }
    bool HasPlix() const { return _plix != nullptr; }
    void SetOfflineManager(modules::OfflineManager& manager) { _offlineManager = &manager; }
    // Made anew at every game initialisation; shared so the type may stay incomplete here.
    void SetLocalizationNarrative(std::shared_ptr<features::LocalizationNarrative> localization) {
        _localizationNarrative = std::move(localization);
    }
    void SetVibrationManager(features::VibrationManager& manager) { _vibrationManager = &manager; }
    void SetCulturesManager(modules::CulturesManager& manager) { _culturesManager = &manager; }
    void SetAnalyticsManager(features::AnalyticsManager& manager) { _analyticsManager = &manager; }
    void SetAdsManager(modules::AdsManager& manager) { _adsManager = &manager; }
    void SetPaymentsManager(modules::PaymentsManager& manager) { _paymentsManager = &manager; }
    void SetNotificationManager(modules::NotificationManager& manager) { _notificationManager = &manager; }
    void SetGameRestart(shell::CbGameRestart callback) { _gameRestart = std::move(callback); }
    void SetGameLaunchType(shell::EGameLaunchType launchType) { _gameLaunchType = launchType; }
    void SetSaveModelsToBackup(shell::CbSaveModelsToBackup callback) { _saveModelsToBackup = std::move(callback); }
    void SetCheckAvailableDiskSpace(shell::CbCheckAvailableDiskSpace callback) {
        _checkAvailableDiskSpace = std::move(callback);
    }

    // ---- the views ----
    shell::ConfigsContext& Configs() const override;
    shell::ModelsContext& Models() const override;
    shell::AssetsContext& Assets() const override;
    PlixContext& Plix() const override;
    shell::ServicesContext& Services() const override;
    UiContext& Ui() const override;
    world::WorldContext& World() const override;
    modules::OfflineManager& OfflineManager() const override;
    ui::IScreenHelper& ScreenHelper() const override;
    // Models.Game's mode, read on every call: a restart replaces the game model.
    shell::EAbMode AbMode() const override;
    features::AudioManager& AudioManager() const override;
    features::VibrationManager& VibrationManager() const override;
    modules::NotificationManager& NotificationManager() const override;
    features::AnalyticsManager& AnalyticsManager() const override;
    modules::AdsManager& AdsManager() const override;
    modules::PaymentsManager& PaymentsManager() const override;
    modules::CulturesManager& CulturesManager() const override;
    const shell::CbGameRestart& GameRestart() const override { return _gameRestart; }
    shell::EGameLaunchType GameLaunchType() const override { return _gameLaunchType; }
    features::LocalizationNarrative& LocalizationNarrative() const override;
    const shell::CbSaveModelsToBackup& SaveModelsToBackup() const override { return _saveModelsToBackup; }
    const shell::CbCheckAvailableDiskSpace& CheckAvailableDiskSpace() const override {
        return _checkAvailableDiskSpace;
    }
    // The systems context's signals.
    plix::PlixSignalsContext& PlixSignals() const override;

private:
    world::WorldContext* _world = nullptr;
    UiContext* _ui = nullptr;
    ui::IScreenHelper* _screenHelper = nullptr;
    features::AudioManager* _audioManager = nullptr;

    shell::ConfigsContext* _configs = nullptr;
    shell::AssetsContext* _assets = nullptr;
    std::unique_ptr<shell::ModelsContext> _models;
    std::unique_ptr<shell::ServicesContext> _services;
    std::unique_ptr<PlixContext> _plix;
    modules::OfflineManager* _offlineManager = nullptr;
    std::shared_ptr<features::LocalizationNarrative> _localizationNarrative;
    features::VibrationManager* _vibrationManager = nullptr;
    modules::CulturesManager* _culturesManager = nullptr;
    features::AnalyticsManager* _analyticsManager = nullptr;
    modules::AdsManager* _adsManager = nullptr;
    modules::PaymentsManager* _paymentsManager = nullptr;
    modules::NotificationManager* _notificationManager = nullptr;
    shell::CbGameRestart _gameRestart;
    shell::EGameLaunchType _gameLaunchType = shell::EGameLaunchType::First;
    shell::CbSaveModelsToBackup _saveModelsToBackup;
    shell::CbCheckAvailableDiskSpace _checkAvailableDiskSpace;
};

}  // namespace tapcast::root
