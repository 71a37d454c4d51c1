#pragma once
// The game's texts and font in the selected language, from the current localisation tables
// (platform/localization/Localization.h). Without tables every answer is empty.

#include <optional>
#include <string>
#include <string_view>

namespace tapcast::shell {

class LocalizationHelper {
public:
    static constexpr std::string_view kStringTable = "TextTable";
    static constexpr std::string_view kAssetTable = "AssetTable";
    static constexpr std::string_view kFontEntry = "font";

    // The text of `key` in "TextTable": the selected locale, else English, else the empty text.
    static std::string GetString(std::string_view key);
    // The font asset id of the entry "font" of "AssetTable" for the selected locale (English
    // when the locale has none); nothing when neither has one.
    static std::optional<std::string> GetFont();
    // The two-letter lower-case language code of the selected locale.
    static std::string GetCurrentLanguageCode();
};

}  // namespace tapcast::shell
