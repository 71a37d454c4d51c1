#pragma once
// The localisation tables: string tables ("TextTable") and asset tables ("AssetTable") per
// locale, the ordered locales and the selected one.
//
// Files, under a folder (by default <data folder>/localization, DataRoot.h):
//   locales.json            {"locales": ["en", "ru", "hi", ...]}   the locales, in order
//   <locale>/<Table>.json   {"<entry>": "<text>", ...}              one table of one locale
// Every value is a string. In a string table it is the text (placeholders: LocalizedString.h);
// in an asset table it is the asset's key for the asset loader, or its id (the "font" entry
// of "AssetTable" names the locale's font asset).
//
// Look-ups in the selected locale fall back once, to the "en" locale, when the selected one
// lacks the entry (or the whole table); an entry missing from both gives the empty text
// (GetString) or nothing (FindEntry, GetAsset). An entry whose text is empty is present.
//
// A process-wide current instance stands for the engine's localisation settings; the first
// one made becomes current. Main thread only.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/CurrentInstance.h"
#include "platform/scene/UiEvent.h"

namespace tapcast::platform {

class Localization : public CurrentInstance<Localization> {
public:
    static constexpr const char* kNoCurrent = "There are no localisation tables.";
    static constexpr std::string_view kFallbackLocale = "en";
    static constexpr std::string_view kLocalesFile = "locales.json";
    using LocaleChangedEvent = scene::UiEvent<const std::string&>;

    Localization();

    // <DefaultDataRoot()>/localization.
    static std::filesystem::path DefaultFolder();
    // Replaces every locale and table with the folder's. On failure nothing changes and the
    // answer is one line naming the file and what is wrong; empty on success. The selected
    // locale stays when the new list has it, else becomes "en" (or the first locale).
    std::string LoadFrom(const std::filesystem::path& folder);
    // Builds tables in code (tests, tools); adds the locale at the end of the list when new.
    void SetEntry(std::string_view locale, std::string_view table, std::string_view entry, std::string text);

    const std::vector<std::string>& Locales() const { return locales_; }
    bool HasLocale(std::string_view locale) const;
    const std::string& SelectedLocale() const { return selected_; }
    // False (nothing changes) for a locale not in the list. Raises the changed event when
    // the selection changes.
    bool SetSelectedLocale(std::string_view locale);
    // Listeners get the new locale's identifier.
    LocaleChangedEvent& SelectedLocaleChanged() { return *changed_; }
    // For listeners that may outlive this object.
    std::weak_ptr<LocaleChangedEvent> SelectedLocaleChangedHandle() const { return changed_; }

    // The two-letter lower-case language of a locale identifier: "pt-BR" -> "pt", "EN" -> "en".
    static std::string LanguageCode(std::string_view locale);
    std::string CurrentLanguageCode() const { return LanguageCode(selected_); }

    // With the fallback above.
    std::string GetString(std::string_view table, std::string_view entry) const;
    const std::string* FindEntry(std::string_view table, std::string_view entry) const;
    bool HasEntry(std::string_view table, std::string_view entry) const { return FindEntry(table, entry) != nullptr; }
    // One locale, without the fallback.
    const std::string* FindEntry(std::string_view locale, std::string_view table, std::string_view entry) const;
    // An asset table's entry (an asset key or id) for the selected locale, or for a given
    // one, with the fallback.
    std::optional<std::string> GetAsset(std::string_view table, std::string_view entry) const {
        return GetAssetOf(selected_, table, entry);
    }
    std::optional<std::string> GetAssetOf(std::string_view locale, std::string_view table, std::string_view entry) const;

private:
    const std::string* FindWithFallback(std::string_view locale, std::string_view table, std::string_view entry) const;

    using Table = std::map<std::string, std::string, std::less<>>;
    using LocaleTables = std::map<std::string, Table, std::less<>>;

    std::vector<std::string> locales_;
    std::map<std::string, LocaleTables, std::less<>> tables_;
    std::string selected_;
    std::shared_ptr<LocaleChangedEvent> changed_;
};

}  // namespace tapcast::platform
