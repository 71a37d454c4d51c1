#pragma once
// The remote tuning step of start-up. The A/B mode is the one the modules settings name; when
// the server map is on, RetrieveModeAsync waits for the SDK's remote configuration (at most
// 15 s of UTC time, polling every 0.1 s), forces the switches on, reads the remote keys into
// the chosen mode's configs and logs them before and after. Nothing is stored: the step runs
// at every start. Main thread; the manager must outlive the tasks it returns.
//
//   AbModesManager<EAbMode> manager({.FallBackMode = mode, .UseServerMap = true});
//   co_await manager.RetrieveModeAsync(&tunedConfigs, onProgress, 5.0f);

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/values/PlixEnum.h"
#include "modules/logger/ProgressFiller.h"
#include "modules/remote/IRemoteTunedConfigs.h"
#include "platform/tasks/Task.h"

namespace tapcast::modules {

class DM_RemoteConfigHelper;

class AbModesManagerBase {
public:
    static constexpr std::chrono::seconds REMOTE_WAIT_TIMEOUT{15};
    static constexpr std::int64_t REMOTE_POLL_MS = 100;

    AbModesManagerBase(const AbModesManagerBase&) = delete;
    AbModesManagerBase& operator=(const AbModesManagerBase&) = delete;
    virtual ~AbModesManagerBase() = default;

    // True when the step completed (also when the server map is off); false when `configs`
    // is missing. A failure inside the step ends the task with it.
    platform::Task<bool> RetrieveModeAsync(IRemoteTunedConfigs* configs, ProgressFiller::ProgressCallback cbProgress,
                                           float timeoutSec);
    // Ends when the SDK's fetch has ended or 15 s have passed; never fails for a time-out.
    platform::Task<> WaitForRemoteFetchComplete();

protected:
    // `remote` null: the process's DM_RemoteConfigHelper::Instance().
    AbModesManagerBase(std::string fallBackModeName, bool useServerMap, DM_RemoteConfigHelper* remote);

private:
    DM_RemoteConfigHelper& Remote() const;
    void StopFiller();

    std::string fallBackModeName_;
    bool useServerMap_;
    DM_RemoteConfigHelper* remote_;
    std::unique_ptr<ProgressFiller> _progressFiller;
    platform::Task<> fill_;  // after the filler: ended before it goes
};

template <class TMode>
class AbModesManager final : public AbModesManagerBase {
public:
    struct Config {
        TMode FallBackMode{};
        bool UseServerMap = false;
    };

    explicit AbModesManager(Config config, DM_RemoteConfigHelper* remote = nullptr)
        : AbModesManagerBase(plix::EnumToString(config.FallBackMode), config.UseServerMap, remote), _config(config) {}

    const Config& GetConfig() const { return _config; }

private:
    Config _config;
};

}  // namespace tapcast::modules
