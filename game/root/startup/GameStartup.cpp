/*
 * Runs the start of the game as one coroutine, then passes frames, pauses and quit on to what it
 * built. Start launches RunStartup, which records a failure of RunSteps; RunSteps creates the
 * managers in order, puts them into the shared context, loads the models, picks the configs and
 * ends in InitGame. InitGame rebuilds services and systems over those same managers and models, so
 * a restart repeats that part alone. Two flags tie the parts together: _isInited lets pause and
 * resume work, and _inFrameStep puts off whatever must not happen while the systems run.
 */
#include "game/root/startup/GameStartup.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "framework/logger/ELogTag.h"
#include "framework/logger/LogTrim.h"
#include "framework/logger/PlixLogger.h"
#include "features/analytics/AnalyticsManager.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/rewards/Configs/RewardAssets.h"
#include "framework/saves/PlixSaver.h"
#include "game/root/PlixOrderedSystemsContainer.h"
#include "game/root/RegisterAllFeatures.h"
#include "game/root/notifications/NotificationService.h"
#include "game/root/startup/ILoadingSplash.h"
#include "game/root/startup/ModulesSetup.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/configs/AbModesCollection.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/saves/SavesSetup.h"
#include "game/shell/services/ServiceConstructionArgs.h"
#include "game/shell/services/ServicesContext.h"
#include "modules/ads/AdsManager.h"
#include "modules/cultures/CulturesManager.h"
#include "modules/cultures/SdkGeoCodeSource.h"
#include "modules/notifications/NotificationManager.h"
#include "modules/payments/PaymentsManager.h"
#include "modules/remote/DM_RemoteConfigHelper.h"
#include "modules/sdk/QLPCore.h"
#include "modules/sdk/QLPCrashTool.h"
#include "modules/time/OfflineManager.h"
#include "platform/assets/DataRoot.h"
#include "platform/device/AppPackage.h"
#include "platform/files/AppPaths.h"
#include "platform/prefs/Preferences.h"
#include "platform/tasks/Waits.h"

namespace tapcast::root {

namespace {

using plix::ELogTag;
using plix::PlixLogger;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// The registries are filled here, before a caller can reach them, so extra systems and services
// join after the features' own.
GameStartup::GameStartup() : _systemsRegistry(PlixOrderedSystemsContainer::CreateRegistry()) {
    RegisterAllFeatures(_systemsRegistry, _servicesRegistry);
}

// The game goes before the managers it borrows.
GameStartup::~GameStartup() {
    // Systems go before services because they point into them; InitGame replaces the two in the
    // same order.
    _context.SetPlix(nullptr);
    _context.SetServices(nullptr);
}

// The environment's preferences win over the process-wide ones. The choice is made on each call,
// so the environment has to be set before the start.
platform::Preferences& GameStartup::Prefs() const {
    return _environment.Prefs != nullptr ? *_environment.Prefs : platform::Preferences::Instance();
}

// ---- engine entry points ----

void GameStartup::Start() { RunStartup().Forget(); }

// Frames that come before InitGame has set a systems context do nothing, which covers the long
// waits of the start-up.
void GameStartup::Update() {
    if (!_context.HasPlix()) return;
    _inFrameStep = true;
    try {
        _context.Plix().Run();
    } catch (...) {
        // Without this reset a throwing frame would leave the flag up, and until another frame
        // finished RestartGame would defer and waiting rewards would be skipped.
        _inFrameStep = false;
        throw;
    }
    _inFrameStep = false;
}

void GameStartup::OnApplicationPause(bool paused) {
    // The steps below use the managers, the services and the saver, which are all in place once
    // InitGame has reached its end.
    if (!_isInited) return;
    if (paused) Pause();
    else Resume();
}

// A quit runs the same steps as a pause, so a quit that follows a pause prepares, schedules and
// saves a second time.
void GameStartup::OnApplicationQuit() { OnApplicationPause(true); }

template <class Step>
void GameStartup::Guarded(const char* name, Step&& step) {
    // Nothing thrown by a step leaves this method. The second handler is for exceptions not
    // derived from std::exception, which carry no text to log.
    try {
        step();
    } catch (const std::exception& e) {
        PlixLogger::Err(ELogTag::Startup, "GameStartup: {} failed: {}", name, e.what());
    } catch (...) {
        PlixLogger::Err(ELogTag::Startup, "GameStartup: {} failed", name);
    }
}

void GameStartup::Pause() {
    // Every step runs on its own, so a failing one stops neither the save nor the others. The
    // save comes after the notification service has written its records into the model, so
    // the save holds what this pause scheduled; waiting rewards are paid before either.
    Guarded("waiting rewards", [&] { ApplyWaitingRewards(); });
    Guarded("offline pause", [&] { _context.OfflineManager().OnGamePause(); });
    // Stays null when the preparation throws, and then scheduling is skipped. Otherwise it points
    // at the list the service holds, so it is used at once and not kept.
    const std::vector<modules::Notification>* prepared = nullptr;
    Guarded("notifications prepare",
            [&] { prepared = &_context.Services().Get<NotificationService>().PrepareNotifications(); });
    if (prepared != nullptr)
        Guarded("notifications schedule", [&] { _context.NotificationManager().Schedule(*prepared); });
    if (_gameSettings.IsSavesOn) Guarded("save", [&] { _saver->SaveMain(_context.Models()); });
    // Comes last so that failures logged by the steps above are already there to be written.
    Guarded("log file write", [] { PlixLogger::SaveToFile(); });
}

void GameStartup::ApplyWaitingRewards() {
    // Called from inside a frame, the extra one would enter the systems' run a second time.
    if (!_context.HasPlix() || _inFrameStep) return;
    const auto& waiting = _context.Plix().Signals().Get<features::RewardApplyCmd>();
    if (waiting.IsEmpty()) return;
    PlixLogger::Info(ELogTag::Startup, "GameStartup: {} waiting rewards are applied before the pause saves",
                     waiting.Count());
    // Goes through Update and not straight to the systems, so _inFrameStep is up and a restart
    // asked for by a reward is still put off.
    Update();
}

void GameStartup::Resume() {
    Guarded("offline resume", [&] { _context.OfflineManager().OnGameResume(); });
    // Undoes both halves of the pause: the service drops what it prepared, the manager what was
    // scheduled.
    Guarded("notifications cancel", [&] {
        _context.Services().Get<NotificationService>().CancelAll();
        _context.NotificationManager().CancelAll();
    });
}

// ---- the start-up sequence ----

platform::Task<> GameStartup::RunStartup() {
    try {
        co_await RunSteps();
    } catch (const std::exception& e) {
        _failure = e.what();
    } catch (...) {
        _failure = "unknown error";
    }
    // Start forgets the task, so the text is kept in _failure before the throw; HasFailed and
    // Failure can then be asked at any later time.
    if (!_failure.empty()) {
        PlixLogger::Err(ELogTag::Startup, "GameStartup: Start -> FAILED: {}", _failure);
        throw std::runtime_error("GameStartup: " + _failure);
    }
}

void GameStartup::SetProgress(float progress) {
    // The splash is optional, so callers report progress without checking for one.
    if (_parts.LoadingSplash != nullptr) _parts.LoadingSplash->SetProgress(progress);
}

void GameStartup::SetupLogger() {
    plix::PlixLoggerConfig config;
    config.MinimalLogType = _loggerSettings.MinimalLogType;
    config.IsWriteIntoFile = _loggerSettings.IsWriteIntoFile;
    config.WriteIntoFileInterval = _loggerSettings.WriteIntoFileInterval;
    // One slot, the index 0 that is filled after Init below.
    config.CustomListenersCount = 1;
    config.UseEngineConsoleLevels = false;  // there is no editor here
    if (!_environment.FilesDirectory.empty()) PlixLogger::SetLogFolder(_environment.FilesDirectory);
    PlixLogger::Init(config);
    PlixLogger::SetCustomListener(0, [](const plix::LogItem& entry) {
        // The buffer is reused from entry to entry to spare an allocation, and each thread has its
        // own, so entries logged at the same time do not mix.
        thread_local std::string line;
        line.clear();
        plix::AppendTypeTagMessage(line, entry);
        modules::QLPCrashTool::AddBreadCrumb(line);
    });
}

// The numbers at the line ends give the order of the steps. Later steps read what earlier ones
// left in the context, so moving one means checking what it reads.
platform::Task<> GameStartup::RunSteps() {
    if (platform::FrameHost* host = platform::FrameHost::Current()) host->SetTargetFrameRate(kTargetFrameRate);  // 1
    SetupLogger();                                                                                               // 2
    ModulesSetup::InitLogger(_modulesSettings);                                                                  // 3
    PlixLogger::Info(ELogTag::Startup, "GameStartup: Start -> SESSION START");                                   // 4
    if (_parts.InitBugCatcher) _parts.InitBugCatcher(*this);                                                     // 5

    _analytics = std::make_unique<features::AnalyticsManager>(  // 6
        Prefs(), _environment.Package != nullptr ? *_environment.Package : platform::AppPackage::Instance());
    features::AnalyticsManagerConfig analyticsConfig;
    analyticsConfig.IsTester = false;
    const std::filesystem::path dataRoot = _parts.DataRoot.empty() ? platform::DefaultDataRoot() : _parts.DataRoot;
    // The loader returns an error text, empty on success. A failure is logged and the start goes
    // on, since only attribution is lost.
    if (const std::string error = analyticsConfig.LoadAreaTokens(dataRoot / features::AnalyticsManagerConfig::kTokensFile);
        !error.empty())
        PlixLogger::Err(ELogTag::Startup, "GameStartup: {0}; areas are reported without attribution tokens", error);
    _analytics->Init(analyticsConfig);
    _context.SetAnalyticsManager(*_analytics);
    _ads = ModulesSetup::CreateAdsManager([&](modules::AdsManager& ads) {  // 7
        // Subscribed before the ads manager's Init, so a payment reported during it is not missed.
        // The raw pointer holds because _analytics is declared before _ads and is therefore
        // destroyed after it.
        ads.EvPaid().Subscribe([analytics = _analytics.get()](const modules::AdInfoPaid& info) { analytics->LogAdPaid(info); });
    });
    _context.SetAdsManager(*_ads);

    if (_gameSettings.IsQA && _parts.RunQaSetup) _parts.RunQaSetup(*this);  // 8
    // The remote values' helper listens from before the SDK's set-up: the fetch that the
    // set-up starts may end before the remote tuning step asks.
    if (_environment.Remote == nullptr) (void)modules::DM_RemoteConfigHelper::Instance();
    modules::QLPCore::Setup();  // 9
    if (_parts.ScaleScreen) _parts.ScaleScreen();                           // 10
    if (_parts.LoadingSplash != nullptr) _parts.LoadingSplash->Show();      // 11
    SetProgress(0);

    modules::IGeoCodeSource& geoCodes =  // 12
        _environment.GeoCodes != nullptr ? *_environment.GeoCodes : modules::SdkGeoCodeSource::Instance();
    _cultures = std::make_unique<modules::CulturesManager>(
        geoCodes, Prefs(), _environment.DeviceLocale.value_or(platform::DeviceLocale::FromEnvironment()));
    _progressWait = EProgressWait::Cultures;
    co_await ModulesSetup::RetrieveCultures(*_cultures, [this](float p) {
        // Maps the wait onto 0.1 to 0.2 of the bar: p = 0.5 gives 0.15, and any p from 1 up gives
        // 0.2. The test drops a report that arrives after the wait is over.
        if (_progressWait == EProgressWait::Cultures) SetProgress(std::min(p, 1.0f) / 10 + 0.1f);
    });
    _progressWait = EProgressWait::None;
    _context.SetCulturesManager(*_cultures);

    // Needs the detected cultures, so it cannot move above the wait.
    if (_parts.SetupLanguage) _parts.SetupLanguage(*_cultures);  // 13
    if (_parts.SetupFonts) _parts.SetupFonts();
    SetProgress(0.4f);  // 14

    // Loading comes first: the save callbacks use the saver and the models, and ChooseAbMode
    // writes the mode into the loaded model.
    LoadModels();        // 15, 16
    SetSaveCallbacks();  // 17
    SetProgress(0.6f);   // 18
    ChooseAbMode();      // 19
    PlixLogger::Info(ELogTag::Startup, "GameStartup: Start -> DefaultAbMode = {}, isNewGame = {}, IsSavesOn = {}",  // 20
                     plix::EnumToString(_modulesSettings.DefaultAbMode), TrueFalse(_isNewGame),
                     TrueFalse(_gameSettings.IsSavesOn));

    // With the server map off the bar goes from 0.6 straight to 0.8. The fetch result is ignored,
    // so the start continues either way.
    if (_modulesSettings.UseAbServerMap) {  // 21
        PlixLogger::Info(ELogTag::Startup, "GameStartup: Start -> FetchRemoteConfig - START");
        _progressWait = EProgressWait::Remote;
        (void)co_await ModulesSetup::FetchRemoteConfig(
            _context.Configs(), _modulesSettings,
            [this](float p) {
                // Maps the fetch onto 0.6 to 0.8: p = 0.5 gives 0.7.
                if (_progressWait == EProgressWait::Remote) SetProgress(std::min(p, 1.0f) / 5 + 0.6f);
            },
            _environment.Remote);
        _progressWait = EProgressWait::None;
        PlixLogger::Info(ELogTag::Startup, "GameStartup: Start -> FetchRemoteConfig - END");
    }
    PlixLogger::Info(ELogTag::Startup, "GameStartup: Start -> SetProgress(0.8f)");  // 22
    SetProgress(0.8f);

    _analytics->SetAbMode(_modulesSettings.DefaultAbMode);  // 23
    if (_isSavesLost) {
        _analytics->SetSavesLost();
        _analytics->LogSavesLost(plix::EnumToString(_loadResult));
    }

    // Built after the remote step so that the products come from the tuned configs. Without a
    // builder the list stays empty.
    std::vector<modules::GameProduct> products;  // 24
    if (_parts.BuildGameProducts) products = _parts.BuildGameProducts(_context.Configs());
    _payments = ModulesSetup::CreatePaymentsManager(_modulesSettings, std::move(products), _environment.Store);
    _context.SetPaymentsManager(*_payments);

    _offline = ModulesSetup::CreateOfflineManager(_environment.Offline, Prefs());  // 25
    _context.SetOfflineManager(*_offline);

    std::unique_ptr<modules::INotificationAgent> agent;  // 26
    if (_environment.CreateNotificationAgent) agent = _environment.CreateNotificationAgent();
    // The default manager serves both cases: no factory is set, or the factory returned null.
    _notifications = agent ? std::make_unique<modules::NotificationManager>(std::move(agent))
                           : std::make_unique<modules::NotificationManager>();
    _context.SetNotificationManager(*_notifications);
    if (_parts.CreateVibrationManager) {
        _vibration = _parts.CreateVibrationManager();
        if (_vibration) _context.SetVibrationManager(*_vibration);
    }

    // Set before InitGame, so the hook is already there when the systems are initialised.
    _context.SetGameRestart([this](std::function<void()> onDone) { RestartGame(std::move(onDone)); });  // 27
    SetProgress(0.9f);                                                                                  // 28

    co_await InitGame(_isNewGame ? shell::EGameLaunchType::First : shell::EGameLaunchType::Repeat);  // 29

    SetProgress(0.99f);  // 30
    if (_parts.LoadingSplash != nullptr) _parts.LoadingSplash->Hide();
    _isStartupDone = true;
    PlixLogger::Info(ELogTag::Startup, "GameStartup: Start -> END");
}

void GameStartup::LoadModels() {
    const std::filesystem::path files =
        _environment.FilesDirectory.empty() ? platform::FilesDirectory() : _environment.FilesDirectory;
    _saver = shell::SavesSetup::BuildSaver(files.string(), Prefs());
    // These are the values for a new game and they stand when saves are off; otherwise they are
    // handed to the loader. The saver is built in both cases, because the disk space check uses
    // it.
    _isNewGame = true;
    _isSavesLost = false;
    _loadResult = plix::ELoadResult::MainLoaded;
    std::unique_ptr<shell::ModelsContext> models;
    if (_gameSettings.IsSavesOn) {
        models = shell::SavesSetup::LoadOrCreateModel(*_saver, Prefs(), _isNewGame, _isSavesLost, _loadResult);
    } else {
        models = std::make_unique<shell::ModelsContext>();
    }
    // Applies to loaded and fresh models alike, before anything can reach them through the
    // context.
    models->FixNulls();
    _context.SetModels(std::move(models));
}

void GameStartup::SetSaveCallbacks() {
    _context.SetSaveModelsToBackup([this] {
        // With saves off no file is written: the player's real save must stay as it is.
        if (_gameSettings.IsSavesOn) _saver->SaveBackup(_context.Models());
    });
    _context.SetCheckAvailableDiskSpace([this] {
        const float freeMb = _saver->GetAvailableSpaceMbOnDisk();
        // Only logs: 0.5 mb free gives an error line, exactly 1 mb does not, and no save is
        // stopped here.
        if (freeMb < 1) PlixLogger::Err(ELogTag::Saves, "Not enough disk space, current: {}mb", freeMb);
    });
}

void GameStartup::ChooseAbMode() {
    // Ends the start-up as a failure, since RunStartup catches it and keeps the text.
    if (_abModesCollection == nullptr) throw std::logic_error("GameStartup: no A/B modes collection is set.");
    const shell::EAbMode mode = _modulesSettings.DefaultAbMode;
    // Overwrites the mode held in a loaded save, so the model agrees with the configs and assets
    // set below.
    _context.Models().Game->AbMode = mode;
    shell::AbModeData& data = _abModesCollection->GetData(mode);
    _context.SetConfigs(data.Configs);
    _context.SetAssets(data.Assets);
    // The rewards the save keeps name their assets by id; they are this mode's assets. An id
    // the mode has no asset for is logged and left out of its reward.
    const features::RewardAssets none;
    // The pointer may be null; the empty set then stands in, and the saved ids are still resolved,
    // as ids without an asset.
    const auto& assets = data.Configs.RewardAssets;
    (assets != nullptr ? *assets : none).ResolveSaved(*_context.Models().Game);
}

// ---- the game ----

platform::Task<> GameStartup::InitGame(shell::EGameLaunchType launchType) {
    // Lowered first and raised on the last line, so a pause that falls into the loading wait does
    // nothing.
    _isInited = false;
    _context.SetGameLaunchType(launchType);
    if (_parts.CreateLocalizationNarrative) _context.SetLocalizationNarrative(_parts.CreateLocalizationNarrative());

    shell::ServiceConstructionArgs args;
    args.IsNarrativeOn = _gameSettings.IsNarrativeOn;
    args.ShouldSkipNarrative = _gameSettings.ShouldSkipNarrative;
    args.IsQA = _gameSettings.IsQA;
    if (_parts.AllowedLanguages) args.AllowedLanguages = _parts.AllowedLanguages();
    // The old systems point into the old services: they go first.
    _context.SetPlix(nullptr);
    // On a restart the configs and models are the ones already in the context; nothing is loaded
    // from disk again.
    _context.SetServices(
        std::make_unique<shell::ServicesContext>(_servicesRegistry, args, _context.Configs(), _context.Models()));
    _context.SetPlix(std::make_unique<PlixContext>(_context, _systemsRegistry));

    if (_parts.InitWorld) _parts.InitWorld(_context);
    if (_parts.StartLoadingArea) _parts.StartLoadingArea(_context.Models().Game->Area);
    if (_parts.IsAreaLoaded) {
        // Refers to a member of _parts across the wait, so the part must not be replaced while the
        // area loads.
        const auto& isLoaded = _parts.IsAreaLoaded;
        co_await platform::WaitUntil([&isLoaded] { return isLoaded(); });
    }

    if (_context.HasUi()) _context.Ui().Init(_context);
    if (_parts.InitAudio) _parts.InitAudio();
    // Last, so the world, the loaded area, the UI and the audio are ready when the systems start.
    _context.Plix().Init();
    _isInited = true;
}

// The systems, initialised last, are freed first, while the world and UI they may use still exist.
// The context objects stay until InitGame replaces them.
void GameStartup::FreeGame() {
    if (_context.HasPlix()) _context.Plix().Free();
    if (_parts.FreeWorld) _parts.FreeWorld();
    if (_context.HasUi()) _context.Ui().Free();
    if (_parts.FreeAudio) _parts.FreeAudio();
}

void GameStartup::RestartGame(std::function<void()> onDone) {
    if (_inFrameStep) {
        // The callback is moved along into the restart task, which keeps it alive over the waits.
        platform::FrameHost::Require().CallAfterStep(
            [this, onDone = std::move(onDone)]() mutable { RunRestart(std::move(onDone)).Forget(); });
        return;
    }
    RunRestart(std::move(onDone)).Forget();
}

platform::Task<> GameStartup::RunRestart(std::function<void()> onDone) {
    FreeGame();
    co_await InitGame(shell::EGameLaunchType::Restart);
    // Reached once the new game is fully initialised; if InitGame throws, the callback is not
    // called.
    if (onDone) onDone();
}

}  // namespace tapcast::root
