/*
 * Gives the game typed remote values with a fallback to the caller's default. Each getter fetches
 * the key's text from QLPAnalytics, parses it with the rules for its type and hands both to Take,
 * which picks the value or the default and logs a refusal. Readiness is tracked apart from this by
 * an event subscription; the getters do not check it, so callers wait for the flag first.
 */
#include "modules/remote/DM_RemoteConfigHelper.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "modules/logger/ModulesLogger.h"
#include "modules/sdk/QLPAnalytics.h"
#include "platform/text/Numbers.h"

namespace tapcast::modules {

namespace {

// A function-local static is built on first use, so no other static's initialization order
// matters.
std::unique_ptr<DM_RemoteConfigHelper>& InstanceSlot() {
    static std::unique_ptr<DM_RemoteConfigHelper> instance;
    return instance;
}

// The value as a log line may show it: short, printable ASCII.
std::string Shown(std::string_view text) {
    constexpr std::size_t maxShown = 64;
    std::string out;
    for (char c : text.substr(0, maxShown)) {
        const auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u >= 0x7F) ? '?' : c;
    }
    if (text.size() > maxShown) out += "...";
    return out;
}

// Take picks the overload by its value type, so a new type needs one here.
std::string DefaultText(std::int32_t v) { return platform::Numbers::ToString(v); }
std::string DefaultText(float v) { return platform::Numbers::ToString(v); }
std::string DefaultText(bool v) { return v ? "True" : "False"; }

template <class T>
T Take(std::string_view reader, std::string_view key, const std::string& text, const RemoteParsed<T>& parsed, T defaultVal) {
    if (parsed.IsAccepted()) return parsed.Value;
    // An absent value is the normal case for a key nobody has set and stays out of the log.
    if (parsed.Status != ERemoteValueStatus::Absent) {
        ModulesLogger::Warning(ELogTag::AbModes,
                               fmt::format("DM_RemoteConfigHelper: {} -> key = {} | value = \"{}\" rejected: {} | keeps {}", reader,
                                           key, Shown(text), RemoteValueStatusText(parsed.Status), DefaultText(defaultVal)));
    }
    return defaultVal;
}

}  // namespace

DM_RemoteConfigHelper::DM_RemoteConfigHelper() {
    // The handler captures this, so the destructor must unsubscribe it. The flag is never cleared
    // once set.
    subscription_ = QLPAnalytics::OnRemoteFetchCompletedEvent().Subscribe([this](bool) { isRemoteReady = true; });
}

DM_RemoteConfigHelper::~DM_RemoteConfigHelper() { QLPAnalytics::OnRemoteFetchCompletedEvent().Unsubscribe(subscription_); }

DM_RemoteConfigHelper& DM_RemoteConfigHelper::Instance() {
    auto& slot = InstanceSlot();
    // Creation is lazy, so the process instance listens for the fetch only from the first call on.
    // There is no lock, which relies on main-thread use.
    if (!slot) slot = std::make_unique<DM_RemoteConfigHelper>();
    return *slot;
}

// References obtained from Instance() dangle after this.
void DM_RemoteConfigHelper::DestroyInstance() { InstanceSlot().reset(); }

std::int32_t DM_RemoteConfigHelper::GetInt(std::string_view key, std::int32_t defaultVal,
                                           std::optional<RemoteRange<std::int32_t>> range) const {
    // The raw text is kept because the warning line shows it beside the reason.
    const std::string text = QLPAnalytics::GetStringValue(key);
    return Take("GetInt", key, text, ParseRemoteInt(text, range), defaultVal);
}

bool DM_RemoteConfigHelper::GetBool(std::string_view key, bool defaultVal) const {
    const std::string text = QLPAnalytics::GetStringValue(key);
    return Take("GetBool", key, text, ParseRemoteBool(text), defaultVal);
}

float DM_RemoteConfigHelper::GetFloat(std::string_view key, float defaultVal, std::optional<RemoteRange<float>> range) const {
    const std::string text = QLPAnalytics::GetStringValue(key);
    return Take("GetFloat", key, text, ParseRemoteFloat(text, range), defaultVal);
}

}  // namespace tapcast::modules
