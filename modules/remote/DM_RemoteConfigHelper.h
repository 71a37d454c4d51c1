#pragma once
// The game's reader of remote configuration values over the publisher SDK. It turns on
// ready when the SDK's fetch has ended (whatever the outcome), and reads one key at a time
// as an int, a bool or a float with the game's current value as the default: a key without
// value keeps the default silently; a value that does not pass the parse rules
// (modules/remote/RemoteValueParse.h) or the key's range keeps it too, with a warning line.
//
// One process instance (Instance); tests make their own. Main thread.

#include <cstdint>
#include <optional>
#include <string_view>

#include "modules/remote/RemoteValueParse.h"

namespace tapcast::modules {

class DM_RemoteConfigHelper {
public:
    // Subscribes to the SDK's fetch-completed event.
    DM_RemoteConfigHelper();
    DM_RemoteConfigHelper(const DM_RemoteConfigHelper&) = delete;
    DM_RemoteConfigHelper& operator=(const DM_RemoteConfigHelper&) = delete;
    ~DM_RemoteConfigHelper();

    static DM_RemoteConfigHelper& Instance();
    // The next Instance() is a new one (tests; the ready flag is once per run otherwise).
    static void DestroyInstance();

    bool IsRemoteReady() const { return isRemoteReady; }

    std::int32_t GetInt(std::string_view key, std::int32_t defaultVal,
                        std::optional<RemoteRange<std::int32_t>> range = {}) const;
    bool GetBool(std::string_view key, bool defaultVal) const;
    float GetFloat(std::string_view key, float defaultVal, std::optional<RemoteRange<float>> range = {}) const;

private:
    bool isRemoteReady = false;
    std::uint64_t subscription_ = 0;
};

}  // namespace tapcast::modules
