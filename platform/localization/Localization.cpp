/*
 * Loads per-locale tables from a folder of JSON files, or takes them entry by entry from code, and
 * answers text look-ups in the selected locale with one fallback step. LoadFrom checks everything
 * into local containers before it replaces the members, so a rejected file leaves the old state in
 * place. The changed event goes out after the new state is stored, so a listener can look up text
 * at once. The look-ups all end in the three-argument FindEntry, which searches a single locale.
 */
#include "platform/localization/Localization.h"

#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/assets/DataRoot.h"
#include "platform/files/Files.h"

namespace tapcast::platform {

namespace {

// Keeps the previous selection if it is still listed, then prefers the fallback locale, then the
// first one. With locales "ru", "hi" and previous "de" the answer is "ru"; with no locales it is
// empty, which means nothing is selected.
std::string PickSelected(const std::vector<std::string>& locales, const std::string& previous) {
    for (const auto& l : locales)
        if (l == previous) return previous;
    for (const auto& l : locales)
        if (l == Localization::kFallbackLocale) return l;
    return locales.empty() ? std::string() : locales.front();
}

// Writes to error only on failure, so the caller can reuse one string for many files. An empty
// reason from ReadAllText is reported as a missing file.
std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file, std::string& error) {
    std::string why;
    auto text = ReadAllText(file, &why);
    if (!text) {
        error = fmt::format("{}: cannot be read: {}", file.string(), why.empty() ? "no such file" : why);
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        error = fmt::format("{}: not valid JSON: {}", file.string(), e.what());
        return std::nullopt;
    }
}

}  // namespace

// The event is shared so that SelectedLocaleChangedHandle can hand out a weak pointer that expires
// with this object.
Localization::Localization() : changed_(std::make_shared<LocaleChangedEvent>()) {}

std::filesystem::path Localization::DefaultFolder() { return DefaultDataRoot() / "localization"; }

std::string Localization::LoadFrom(const std::filesystem::path& folder) {
    std::string error;
    const auto localesFile = folder / kLocalesFile;
    const auto index = ReadJson(localesFile, error);
    if (!index) return error;
    if (!index->is_object() || !index->contains("locales") || !(*index)["locales"].is_array())
        return fmt::format("{}: \"locales\" must be an array of locale identifiers", localesFile.string());

    // Everything is collected here first; the early returns below must not touch the members.
    std::vector<std::string> locales;
    std::map<std::string, LocaleTables, std::less<>> tables;
    for (const auto& item : (*index)["locales"]) {
        if (!item.is_string() || item.get<std::string>().empty())
            return fmt::format("{}: \"locales\" must be an array of locale identifiers", localesFile.string());
        const std::string locale = item.get<std::string>();
        if (tables.contains(locale)) return fmt::format("{}: locale \"{}\" is listed twice", localesFile.string(), locale);
        locales.push_back(locale);
        // Creates the map node even when the locale has no folder, because the duplicate check
        // above relies on it.
        LocaleTables& localeTables = tables[locale];

        std::error_code ec;
        const auto dir = folder / locale;
        if (!std::filesystem::is_directory(dir, ec)) continue;  // a locale without tables falls back
        for (const auto& file : std::filesystem::directory_iterator(dir, ec)) {
            if (file.path().extension() != ".json") continue;
            auto json = ReadJson(file.path(), error);
            if (!json) return error;
            if (!json->is_object()) return fmt::format("{}: a table must be an object of entries", file.path().string());
            Table& table = localeTables[file.path().stem().string()];
            for (const auto& [entry, text] : json->items()) {
                if (!text.is_string())
                    return fmt::format("{}: entry \"{}\" must be a string", file.path().string(), entry);
                table.emplace(entry, text.get<std::string>());
            }
        }
        if (ec) return fmt::format("{}: cannot be listed: {}", dir.string(), ec.message());
    }

    // Nothing after this point reports an error. The tables go in before the event, since
    // listeners read them from inside the call.
    locales_ = std::move(locales);
    tables_ = std::move(tables);
    const std::string before = selected_;
    selected_ = PickSelected(locales_, selected_);
    // A reload that keeps the selection raises no event, even if texts differ.
    if (selected_ != before) changed_->Invoke(selected_);
    return {};
}

void Localization::SetEntry(std::string_view locale, std::string_view table, std::string_view entry, std::string text) {
    if (!HasLocale(locale)) locales_.emplace_back(locale);
    auto& tables = tables_[std::string(locale)];
    auto it = tables.find(table);
    if (it == tables.end()) it = tables.emplace(std::string(table), Table{}).first;
    it->second.insert_or_assign(std::string(entry), std::move(text));
    // The first entry added to empty tables also selects a locale. This comes last, so listeners
    // already find the entry.
    if (selected_.empty()) SetSelectedLocale(PickSelected(locales_, selected_));
}

bool Localization::HasLocale(std::string_view locale) const {
    for (const auto& l : locales_)
        if (l == locale) return true;
    return false;
}

bool Localization::SetSelectedLocale(std::string_view locale) {
    if (!HasLocale(locale)) return false;
    if (selected_ == locale) return true;
    selected_ = std::string(locale);
    changed_->Invoke(selected_);
    return true;
}

// Cuts at the first separator, not at a fixed length, so "fil-PH" gives "fil"; without a separator
// the whole identifier is used. Lower-casing covers A to Z only and ignores the process locale.
std::string Localization::LanguageCode(std::string_view locale) {
    const std::size_t end = locale.find_first_of("-_");
    const std::string_view language = locale.substr(0, end);
    std::string code;
    for (const char c : language) code += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return code;
}

// The pointer leads into tables_, so it must not be kept across a LoadFrom, which replaces the
// maps.
const std::string* Localization::FindEntry(std::string_view locale, std::string_view table, std::string_view entry) const {
    const auto l = tables_.find(locale);
    if (l == tables_.end()) return nullptr;
    const auto t = l->second.find(table);
    if (t == l->second.end()) return nullptr;
    const auto e = t->second.find(entry);
    return e == t->second.end() ? nullptr : &e->second;
}

const std::string* Localization::FindWithFallback(std::string_view locale, std::string_view table,
                                                  std::string_view entry) const {
    if (const std::string* text = FindEntry(locale, table, entry)) return text;
    // The fallback locale has just been searched, so a second look-up would find nothing new.
    if (locale == kFallbackLocale) return nullptr;
    return FindEntry(kFallbackLocale, table, entry);
}

const std::string* Localization::FindEntry(std::string_view table, std::string_view entry) const {
    return FindWithFallback(selected_, table, entry);
}

std::string Localization::GetString(std::string_view table, std::string_view entry) const {
    const std::string* text = FindEntry(table, entry);
    return text != nullptr ? *text : std::string();
}

std::optional<std::string> Localization::GetAssetOf(std::string_view locale, std::string_view table,
                                                    std::string_view entry) const {
    const std::string* key = FindWithFallback(locale, table, entry);
    if (key == nullptr) return std::nullopt;
    return *key;
}

}  // namespace tapcast::platform
