#include "game/shell/configs/ConfigExtraCheck.h"

#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "game/shell/types/ConfigExtra.h"
#include "platform/sdk/WebUrl.h"

namespace tapcast::shell {

namespace {

std::string Fault(std::string_view file, std::string_view field, std::string_view reason) {
    return fmt::format("{}: field \"{}\": {}", file, field, reason);
}

bool IsHttps(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() < kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    return true;
}

}  // namespace

std::optional<std::string> FindConfigExtraFault(const ConfigExtra& config, std::string_view file) {
    // The rating prompt: a wait in game seconds, and the store page opened after a rating.
    if (!(config.RateSecsAfterAreaStart >= 0)) return Fault(file, "RateSecsAfterAreaStart", "must not be below 0");
    if (const platform::EWebUrlVerdict verdict = platform::CheckWebUrl(config.RateStoreURL);
        verdict != platform::EWebUrlVerdict::Ok)
        return Fault(file, "RateStoreURL",
                     fmt::format("is not an address the game opens ({})", platform::WebUrlVerdictName(verdict)));
    // The promo's link is opened on the player's tap: a secure web address the opener takes.
    if (config.UsePromo) {
        const platform::EWebUrlVerdict verdict = platform::CheckWebUrl(config.PromoUrl);
        if (verdict != platform::EWebUrlVerdict::Ok)
            return Fault(file, "PromoUrl",
                         fmt::format("is not an address the game opens ({})", platform::WebUrlVerdictName(verdict)));
        if (!IsHttps(config.PromoUrl)) return Fault(file, "PromoUrl", "must be an https address");
    }
    // The restart adds its gold and waits its delay: neither may run backwards.
    if (!(config.GameRestartRewardGold >= 0)) return Fault(file, "GameRestartRewardGold", "must not be negative");
    if (!(config.PromoDelayBeforeRestart >= 0)) return Fault(file, "PromoDelayBeforeRestart", "must not be negative");
    return std::nullopt;
}

void RequireValidConfigExtra(const ConfigExtra& config, std::string_view file) {
    if (std::optional<std::string> fault = FindConfigExtraFault(config, file)) throw std::runtime_error(*fault);
}

}  // namespace tapcast::shell
