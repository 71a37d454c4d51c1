/*
 * Implements the systems' context interface with public fields that a test fills before the system
 * asks for them. Getters backed by a pointer pass through one null check, those without a field
 * throw at once, and plain values and callbacks are returned as they stand. The check happens at
 * the call and not at set-up, so a test learns of a missing part only when a system reaches for
 * it.
 */
#pragma once
// The systems' view of the game context for tests: each test sets what its systems use; every
// other getter throws, so a system reaching for something unexpected fails loudly.

#include <stdexcept>
#include <string>

#include "game/shell/contexts/IContextForSystems.h"

namespace tapcast::testing {

class TestContextForSystems : public shell::IContextForSystems {
public:
    // The pointers are not owned: the test keeps each object alive for as long as a system may use
    // it.
    shell::ConfigsContext* configs = nullptr;
    shell::AssetsContext* assets = nullptr;
    shell::IPlixContext* plix = nullptr;
    shell::ServicesContext* services = nullptr;
    world::WorldContext* world = nullptr;
    modules::OfflineManager* offlineManager = nullptr;
    modules::NotificationManager* notificationManager = nullptr;
    modules::AdsManager* adsManager = nullptr;
    modules::PaymentsManager* paymentsManager = nullptr;
    modules::CulturesManager* culturesManager = nullptr;
    // The mode and the launch type have usable defaults, so their getters work without any set-up.
    shell::EAbMode abMode = shell::DefaultAbMode;
    shell::EGameLaunchType launchType = shell::EGameLaunchType::First;
    // These callbacks are handed out by reference without a check, so a test that leaves one unset
    // gets no "not provided" error from its getter.
    shell::CbGameRestart gameRestart;
    shell::CbSaveModelsToBackup saveModelsToBackup;
    shell::CbCheckAvailableDiskSpace checkAvailableDiskSpace;

    shell::ConfigsContext& Configs() const override { return Need(configs, "Configs"); }
    shell::AssetsContext& Assets() const override { return Need(assets, "Assets"); }
    shell::IPlixContext& Plix() const override { return Need(plix, "Plix"); }
    shell::ServicesContext& Services() const override { return Need(services, "Services"); }
    // There is no return statement because the helper never returns; the same holds for the other
    // getters that only throw.
    root::UiContext& Ui() const override { Missing("Ui"); }
    world::WorldContext& World() const override { return Need(world, "World"); }
    modules::OfflineManager& OfflineManager() const override { return Need(offlineManager, "OfflineManager"); }
    ui::IScreenHelper& ScreenHelper() const override { Missing("ScreenHelper"); }
    shell::EAbMode AbMode() const override { return abMode; }
    features::AudioManager& AudioManager() const override { Missing("AudioManager"); }
    features::VibrationManager& VibrationManager() const override { Missing("VibrationManager"); }
    modules::NotificationManager& NotificationManager() const override {
        return Need(notificationManager, "NotificationManager");
    }
    features::AnalyticsManager& AnalyticsManager() const override { Missing("AnalyticsManager"); }
    modules::AdsManager& AdsManager() const override { return Need(adsManager, "AdsManager"); }
    modules::PaymentsManager& PaymentsManager() const override { return Need(paymentsManager, "PaymentsManager"); }
    modules::CulturesManager& CulturesManager() const override { return Need(culturesManager, "CulturesManager"); }
    const shell::CbGameRestart& GameRestart() const override { return gameRestart; }
    shell::EGameLaunchType GameLaunchType() const override { return launchType; }
    features::LocalizationNarrative& LocalizationNarrative() const override { Missing("LocalizationNarrative"); }
    const shell::CbSaveModelsToBackup& SaveModelsToBackup() const override { return saveModelsToBackup; }
    const shell::CbCheckAvailableDiskSpace& CheckAvailableDiskSpace() const override { return checkAvailableDiskSpace; }

protected:
    // The pointer is const inside a const getter but the object it points to is not, which is how
    // these getters can give out mutable references.
    template <class T>
    static T& Need(T* value, const char* name) {
        if (value == nullptr) Missing(name);
        return *value;
    }
    // The name goes into the message, so a failing test says which part the system asked for.
    [[noreturn]] static void Missing(const char* name) {
        throw std::logic_error(std::string("not provided by this test context: ") + name);
    }
};

}  // namespace tapcast::testing
