/*
 * Creates and starts the module managers for the start-up and connects the modules' logging to the
 * game's. The methods share no state: each takes its settings as arguments, and the Create methods
 * return a manager that is already initialised and owned by the caller. The two tasks report
 * progress through a callback while they wait. InitLogger belongs before the rest, so that what
 * the modules log on the way reaches the game log.
 */
#include "game/root/startup/ModulesSetup.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/root/remote/RemoteTunedConfigs.h"
#include "modules/logger/ModulesLogger.h"
#include "modules/payments/PaymentsManagerConfig.h"
#include "modules/remote/AbModesManager.h"

namespace tapcast::root {

namespace {

using plix::ELogTag;
using plix::PlixLogger;

// Adds a listener that writes "[tag] message". The modules have their own tag type, so their tag
// goes into the text and the game log files the line under Modules.
template <class Write>
void Forward(modules::ModulesLogEvent& event, Write write) {
    event.Add([write](modules::ELogTag tag, std::string_view message) {
        write(fmt::format("[{}] {}", plix::EnumToString(tag), message));
    });
}

}  // namespace

void ModulesSetup::InitLogger(const ModulesSettings& settings) {
    using modules::ModulesLogger;
    ModulesLogger::Init(settings.ModulesLogLevel);
    Forward(ModulesLogger::EvVerbose, [](const std::string& line) { PlixLogger::Verb(ELogTag::Modules, line); });
    Forward(ModulesLogger::EvLogInfo, [](const std::string& line) { PlixLogger::Info(ELogTag::Modules, line); });
    Forward(ModulesLogger::EvLogWarning, [](const std::string& line) { PlixLogger::Warn(ELogTag::Modules, line); });
    Forward(ModulesLogger::EvLogError, [](const std::string& line) { PlixLogger::Err(ELogTag::Modules, line); });
    // This event has no level of its own in the game log, so its lines go out as Info.
    Forward(ModulesLogger::EvLogDummy, [](const std::string& line) { PlixLogger::Info(ELogTag::Modules, line); });
}

std::unique_ptr<modules::AdsManager> ModulesSetup::CreateAdsManager(
    const std::function<void(modules::AdsManager&)>& beforeInit) {
    auto ads = std::make_unique<modules::AdsManager>();
    // The one moment when the manager exists but has not started, meant for subscriptions that
    // must catch events raised by Init. The hook may keep the address: the object is on the heap
    // and does not move when the pointer is returned.
    if (beforeInit) beforeInit(*ads);
    ads->Init();
    return ads;
}

platform::Task<> ModulesSetup::RetrieveCultures(modules::CulturesManager& cultures,
                                                std::function<void(float)> cbProgress) {
    // Detection has to begin before its end is awaited. The manager is held by reference across
    // the wait, so the caller keeps it alive until the task is done.
    cultures.BeginDetection(kCulturesProgressSeconds);
    co_await cultures.WaitDetectionEndAsync(std::move(cbProgress));
}

platform::Task<bool> ModulesSetup::FetchRemoteConfig(shell::ConfigsContext& configs, const ModulesSettings& settings,
                                                     std::function<void(float)> cbProgress,
                                                     modules::DM_RemoteConfigHelper* remote) {
    // Lives in the coroutine's frame and so outlasts the wait at the end.
    modules::AbModesManager<shell::EAbMode> manager(
        {.FallBackMode = settings.DefaultAbMode, .UseServerMap = settings.UseAbServerMap}, remote);
    PlixLogger::Info(ELogTag::Startup,
                     "AbModesManager: ModulesSetup: FetchRemoteConfig -> | DefaultAbMode = {} | UseAbServerMap = {}",
                     plix::EnumToString(settings.DefaultAbMode), settings.UseAbServerMap ? "True" : "False");
    // A config the mode does not ship is left out of the tuning; the others are still tuned.
    const std::vector<std::string> absent = RemoteTunedConfigs(configs).AbsentConfigs();
    if (!absent.empty()) {
        std::string names;
        // The separator goes before each name but the first, so A and B give "A, B".
        for (const std::string& name : absent) names += (names.empty() ? "" : ", ") + name;
        PlixLogger::Info(ELogTag::AbMode,
                         "ModulesSetup: FetchRemoteConfig -> no remote tuning of {}: the A/B mode has no such configs", names);
    }
    // Awaited here and not handed back as a task, because the manager is a local that the tuning
    // still uses. The configs are passed by address, so they too must outlive the wait.
    co_return co_await RetrieveRemoteTuning(manager, &configs, std::move(cbProgress), kRemoteProgressSeconds);
}

std::unique_ptr<modules::PaymentsManager> ModulesSetup::CreatePaymentsManager(
    const ModulesSettings& settings, std::vector<modules::GameProduct> products, platform::SimulatedStore* store) {
    modules::PaymentsManagerConfig config;
    config.Products = std::move(products);
    config.IsProduction = settings.IsPaymentsProduction;
    auto payments = std::make_unique<modules::PaymentsManager>(store);
    // The products and the production flag are passed in at Init, so both must be final before
    // this method is called.
    payments->Init(config);
    return payments;
}

std::unique_ptr<modules::OfflineManager> ModulesSetup::CreateOfflineManager(modules::OfflineManagerSettings settings,
                                                                           platform::Preferences& prefs) {
    auto offline = std::make_unique<modules::OfflineManager>(std::move(settings), prefs);
    // Initialised here with the manager's own default retry timeout, so the caller gets it already
    // started.
    offline->Init(modules::OfflineManager::DEFAULT_RETRY_TIMEOUT_MILLISECONDS);
    return offline;
}

}  // namespace tapcast::root
