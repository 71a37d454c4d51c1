/*
 * Forwards each query to the current localisation tables, looked up afresh on every call, so no
 * answer is cached here.
 */
#include "game/shell/helpers/LocalizationHelper.h"

#include "platform/localization/Localization.h"

namespace tapcast::shell {

std::string LocalizationHelper::GetString(std::string_view key) {
    const auto* tables = platform::Localization::Current();
    return tables != nullptr ? tables->GetString(kStringTable, key) : std::string();
}

// An empty optional covers both absent tables and an absent entry; callers cannot tell the two
// apart.
std::optional<std::string> LocalizationHelper::GetFont() {
    const auto* tables = platform::Localization::Current();
    if (tables == nullptr) return std::nullopt;
    return tables->GetAsset(kAssetTable, kFontEntry);
}

std::string LocalizationHelper::GetCurrentLanguageCode() {
    const auto* tables = platform::Localization::Current();
    return tables != nullptr ? tables->CurrentLanguageCode() : std::string();
}

}  // namespace tapcast::shell
