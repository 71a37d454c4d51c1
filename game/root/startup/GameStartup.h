#pragma once
// The start-up component: the engine starts it with the scene and calls it every frame, on
// pause and on quit. It owns the game context and the saver and runs the whole start of the
// game as one task on the frame loop (logging, module managers, screen, language, the save,
// the A/B mode and its remote tuning, then the game); it frees and initialises the game
// again on a restart, drives the systems context every frame and saves on pause and quit.
//
// A pause while the game is not fully initialised (during start-up or a restart) does
// nothing. A pause notes the time, prepares and schedules the notifications (their records
// go into the model), then saves and writes the log file; each step runs on its own, so one
// failing step loses neither the save nor the others; with saves off nothing is written.

#include <functional>
#include <memory>
#include <string>

#include "framework/saves/ELoadResult.h"
#include "game/root/GameContext.h"
#include "game/root/startup/StartupEnvironment.h"
#include "game/root/startup/StartupParts.h"
#include "game/root/startup/StartupSettings.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"
#include "platform/scene/Behaviour.h"
#include "platform/tasks/Task.h"

namespace plix {
class PlixSaver;
}

namespace tapcast::shell {
class AbModesCollection;
}

namespace tapcast::modules {
class AdsManager;
class CulturesManager;
class NotificationManager;
class OfflineManager;
class PaymentsManager;
}  // namespace tapcast::modules

namespace tapcast::root {

class GameStartup final : public platform::scene::Behaviour {
public:
    static constexpr int kTargetFrameRate = 60;

    GameStartup();
    ~GameStartup() override;
    GameStartup(const GameStartup&) = delete;

    // ---- scene-set values (before the component starts) ----
    GameSettings& Game() { return _gameSettings; }
    ModulesSettings& Modules() { return _modulesSettings; }
    LoggerSettings& Logger() { return _loggerSettings; }
    void SetDebugSettings() { ApplySettingsPreset(ESettingsPreset::Debug, _gameSettings, _modulesSettings, _loggerSettings); }
    void SetReleaseSettings() {
        ApplySettingsPreset(ESettingsPreset::Release, _gameSettings, _modulesSettings, _loggerSettings);
    }
    // Must outlive the component.
    void SetAbModesCollection(shell::AbModesCollection& collection) { _abModesCollection = &collection; }
    StartupParts& Parts() { return _parts; }
    StartupEnvironment& Environment() { return _environment; }
    GameContext& Context() { return _context; }
    // The feature registrations; extra systems and services may join before the start.
    shell::SystemsRegistry& SystemsRegistry() { return _systemsRegistry; }
    shell::ServicesRegistry& ServicesRegistry() { return _servicesRegistry; }

    // ---- engine entry points ----
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // ---- own operations ----
    platform::Task<> InitGame(shell::EGameLaunchType launchType);
    void FreeGame();
    // Fire-and-forget; asked for during a frame step it begins once the step is over, so
    // the systems context that asked is not freed under its own run.
    void RestartGame(std::function<void()> onDone);
    void SetupLogger();

    // ---- state ----
    bool IsInited() const { return _isInited; }
    // The sequence ran to its last step.
    bool IsStartupDone() const { return _isStartupDone; }
    // The sequence stopped on an exception; the text says where.
    bool HasFailed() const { return !_failure.empty(); }
    const std::string& Failure() const { return _failure; }
    bool IsNewGame() const { return _isNewGame; }
    bool IsSavesLost() const { return _isSavesLost; }
    plix::ELoadResult LoadResult() const { return _loadResult; }
    plix::PlixSaver* Saver() const { return _saver.get(); }
    modules::CulturesManager* CulturesManager() const { return _cultures.get(); }
    modules::AdsManager* AdsManager() const { return _ads.get(); }
    modules::PaymentsManager* PaymentsManager() const { return _payments.get(); }
    modules::OfflineManager* OfflineManager() const { return _offline.get(); }
    modules::NotificationManager* NotificationManager() const { return _notifications.get(); }
    features::AnalyticsManager* AnalyticsManager() const { return _analytics.get(); }
    features::VibrationManager* VibrationManager() const { return _vibration.get(); }

private:
    platform::Task<> RunStartup();
    platform::Task<> RunSteps();
    platform::Task<> RunRestart(std::function<void()> onDone);
    void SetProgress(float progress);
    void LoadModels();
    void SetSaveCallbacks();
    void ChooseAbMode();
    void Pause();
    // Runs one more frame when reward commands wait for the next one (a purchase is recorded
    // in the frame its answer is handled and paid at the start of the next), so the save
    // holds what was paid for. Not from inside a frame.
    void ApplyWaitingRewards();
    void Resume();
    // Runs one pause or resume step; its failure is logged and the next step still runs.
    template <class Step>
    void Guarded(const char* name, Step&& step);
    platform::Preferences& Prefs() const;

    GameSettings _gameSettings;
    ModulesSettings _modulesSettings;
    LoggerSettings _loggerSettings;
    shell::AbModesCollection* _abModesCollection = nullptr;
    StartupParts _parts;
    StartupEnvironment _environment;
    shell::SystemsRegistry _systemsRegistry;
    shell::ServicesRegistry _servicesRegistry;

    // Managers first: the context below only borrows them and goes before them.
    std::unique_ptr<plix::PlixSaver> _saver;
    std::unique_ptr<features::AnalyticsManager> _analytics;
    std::unique_ptr<modules::AdsManager> _ads;
    std::unique_ptr<modules::CulturesManager> _cultures;
    std::unique_ptr<modules::PaymentsManager> _payments;
    std::unique_ptr<modules::OfflineManager> _offline;
    std::unique_ptr<modules::NotificationManager> _notifications;
    std::shared_ptr<features::VibrationManager> _vibration;
    GameContext _context;

    // The wait whose progress the splash shows: a wait's filler reports once more after the
    // wait has ended, and the splash must not go back to a step that is over.
    enum class EProgressWait { None, Cultures, Remote };
    EProgressWait _progressWait = EProgressWait::None;
    bool _isInited = false;
    bool _isStartupDone = false;
    bool _inFrameStep = false;
    bool _isNewGame = true;
    bool _isSavesLost = false;
    plix::ELoadResult _loadResult = plix::ELoadResult::MainLoaded;
    std::string _failure;
};

}  // namespace tapcast::root
