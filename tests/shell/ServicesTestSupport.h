#pragma once
// Contexts for tests of services and of systems that use them.

#include <stdexcept>

#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServiceBase.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::shell::test {

// A models root with a new game state and configs with no objects in them.
class ServicesTestContexts {
public:
    ServicesTestContexts() { _models.FixNulls(); }

    ConfigsContext& Configs() { return _configs; }
    ModelsContext& Models() { return _models; }

private:
    ConfigsContext _configs;
    ModelsContext _models;
};

// The systems' view of the game context with only the services registry behind it.
class ServicesOnlyContextForSystems final : public IContextForSystems {
public:
    explicit ServicesOnlyContextForSystems(ServicesContext& services) : _services(&services) {}

    ServicesContext& Services() const override { return *_services; }

    ConfigsContext& Configs() const override { Missing(); }
    AssetsContext& Assets() const override { Missing(); }
    IPlixContext& Plix() const override { Missing(); }
    root::UiContext& Ui() const override { Missing(); }
    world::WorldContext& World() const override { Missing(); }
    modules::OfflineManager& OfflineManager() const override { Missing(); }
    ui::IScreenHelper& ScreenHelper() const override { Missing(); }
    EAbMode AbMode() const override { Missing(); }
    features::AudioManager& AudioManager() const override { Missing(); }
    features::VibrationManager& VibrationManager() const override { Missing(); }
    modules::NotificationManager& NotificationManager() const override { Missing(); }
    features::AnalyticsManager& AnalyticsManager() const override { Missing(); }
    modules::AdsManager& AdsManager() const override { Missing(); }
    modules::PaymentsManager& PaymentsManager() const override { Missing(); }
    modules::CulturesManager& CulturesManager() const override { Missing(); }
    const CbGameRestart& GameRestart() const override { Missing(); }
    EGameLaunchType GameLaunchType() const override { Missing(); }
    features::LocalizationNarrative& LocalizationNarrative() const override { Missing(); }
    const CbSaveModelsToBackup& SaveModelsToBackup() const override { Missing(); }
    const CbCheckAvailableDiskSpace& CheckAvailableDiskSpace() const override { Missing(); }

private:
    [[noreturn]] static void Missing() { throw std::logic_error("not provided by this test context"); }

    ServicesContext* _services;
};

}  // namespace tapcast::shell::test
