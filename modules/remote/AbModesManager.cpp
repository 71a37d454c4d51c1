/*
 * Fills the feature configs from remote values at start-up while a progress filler drives the
 * caller's callback. RetrieveModeAsync starts the filler, polls the remote helper's ready flag,
 * then has the configs force their switches and read their keys. A time-out is no failure: the
 * wait just ends and the keys are read with whatever the SDK holds. Each return stops the filler
 * first, so a new return path must do the same.
 */
#include "modules/remote/AbModesManager.h"

#include <fmt/format.h>

#include "modules/logger/ModulesLogger.h"
#include "modules/remote/DM_RemoteConfigHelper.h"
#include "platform/console/Console.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Numbers.h"
#include "platform/time/CivilTime.h"
#include "platform/time/Clock.h"

namespace tapcast::modules {

namespace {

constexpr ELogTag TAG = ELogTag::AbModes;

// As the wait's lines have always shown a time: month/day/year hours:minutes:seconds, UTC.
std::string TimeText(platform::UtcTime time) {
    const platform::CivilTime t = platform::ToCivil(time);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.month, t.day, t.year, t.hour, t.minute, t.second);
}

}  // namespace

AbModesManagerBase::AbModesManagerBase(std::string fallBackModeName, bool useServerMap, DM_RemoteConfigHelper* remote)
    : fallBackModeName_(std::move(fallBackModeName)), useServerMap_(useServerMap), remote_(remote) {}

// Resolved on each call and not stored, so a process instance recreated between runs is picked up.
DM_RemoteConfigHelper& AbModesManagerBase::Remote() const { return remote_ ? *remote_ : DM_RemoteConfigHelper::Instance(); }

void AbModesManagerBase::StopFiller() {
    if (_progressFiller) _progressFiller->Stop();
}

platform::Task<bool> AbModesManagerBase::RetrieveModeAsync(IRemoteTunedConfigs* configs,
                                                           ProgressFiller::ProgressCallback cbProgress, float timeoutSec) {
    ModulesLogger::Verbose(TAG, "AbModesManager: RetrieveModeAsync -> START - timeoutSec = " + platform::Numbers::ToString(timeoutSec));
    // On a repeated call the earlier fill task is dropped before the filler it came from is
    // replaced.
    fill_ = {};
    _progressFiller = std::make_unique<ProgressFiller>();
    if (cbProgress) {
        fill_ = _progressFiller->StartFillCbProgressAsync(std::move(cbProgress), timeoutSec);
        // Started but not awaited, so the fill does not hold up the steps below.
        fill_.Start();
    }

    // With the map off the configs are left untouched and may even be null; the fallback name is
    // only logged.
    if (!useServerMap_) {
        ModulesLogger::Info(TAG, "Server map is not used, return fallBack: " + fallBackModeName_);
        StopFiller();
        co_return true;
    }

    ModulesLogger::Verbose(TAG, "AbModesManager: RetrieveModeAsync -> WaitForRemoteFetchComplete... ");
    co_await WaitForRemoteFetchComplete();

    // Checked after the wait, so missing configs are reported only once the fetch has ended or
    // timed out.
    if (configs == nullptr) {
        ModulesLogger::Error(TAG, "AbModesManager: RetrieveModeAsync -> configs is null");
        StopFiller();
        co_return false;
    }

    // Forcing comes before the first dump and the remote read, so the DEFAULT line already shows
    // the forced switches and the remote keys are applied last.
    configs->ForceSwitchesOn();
    platform::Console::LogWarning(configs->ForcedSwitchesWarning());
    ModulesLogger::Verbose(TAG, "AbModesManager: RetrieveModeAsync -> DEFAULT Feature Configs:" + configs->Dump());
    configs->ApplyRemoteKeys(Remote());
    ModulesLogger::Verbose(TAG, "AbModesManager: RetrieveModeAsync -> REMOTE Feature Configs:" + configs->Dump());

    StopFiller();
    ModulesLogger::Info(TAG, "AbModesManager: RetrieveModeAsync -> completed");
    co_return true;
}

platform::Task<> AbModesManagerBase::WaitForRemoteFetchComplete() {
    ModulesLogger::Verbose(TAG, "AbModesManager: WaitForRemoteFetchComplete -> START");
    const platform::UtcTime startTime = platform::Clock::UtcNow();
    // This reference is held across every delay below, so the helper must stay alive until the
    // loop ends.
    const DM_RemoteConfigHelper& remote = Remote();
    while (!remote.IsRemoteReady()) {
        const platform::UtcTime now = platform::Clock::UtcNow();
        // The level is tested first to spare the time formatting on each poll when verbose lines
        // are off.
        if (ModulesLogger::IsOn(ELogLevel::Verbose)) {
            ModulesLogger::Verbose(TAG, fmt::format("AbModesManager: WaitForRemoteFetchComplete -> remote not ready | DateTime.UtcNow = {} | "
                                                    "startTime = {} | timeout = 00:00:{:02}",
                                                    TimeText(now), TimeText(startTime), REMOTE_WAIT_TIMEOUT.count()));
        }
        // Readiness is tested before the time, so a fetch that ends during the last delay still
        // counts as ready.
        if (now - startTime > REMOTE_WAIT_TIMEOUT) {
            ModulesLogger::Error(TAG, fmt::format("AbModesManager: WaitForRemoteFetchComplete -> timed out - {} seconds",
                                                  REMOTE_WAIT_TIMEOUT.count()));
            break;
        }
        ModulesLogger::Verbose(TAG, "AbModesManager: WaitForRemoteFetchComplete -> wait 0.1 seconds");
        // Unscaled: a stopped game clock must not hold start-up past its limit.
        co_await platform::DelayUnscaled(static_cast<double>(REMOTE_POLL_MS) / 1000.0);
    }
    ModulesLogger::Verbose(TAG, "AbModesManager: WaitForRemoteFetchComplete -> completed");
}

}  // namespace tapcast::modules
