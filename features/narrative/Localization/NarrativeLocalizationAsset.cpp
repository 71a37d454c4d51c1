/*
 * Finds which text file belongs to a narrative scene in a given locale. GetNarrativeAsset asks the
 * platform's localisation table for the key of the locale's list, Read loads that JSON and
 * FromJson checks it and turns it into id and file pairs, which Find then searches. Trouble with
 * the list's file ends as a logged warning and an empty result, so callers test the optional and
 * need not catch the parse errors.
 */
#include "features/narrative/Localization/NarrativeLocalizationAsset.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "platform/assets/AssetLoader.h"
#include "platform/localization/Localization.h"

namespace tapcast::features {

using plix::ELogTag;
using plix::PlixLogger;

std::optional<std::string> NarrativeLocalizationAsset::Find(std::string_view sceneId) const {
    for (const SceneIdAssetPair& pair : Pairs)
        if (pair.Id == sceneId) return pair.AssetRef;
    // LocalizationNarrative tries the English list after a miss here, so this warning can appear
    // for a scene that still gets its text.
    PlixLogger::Warn(ELogTag::Narrative, "Narrative localization asset for scene " + std::string(sceneId) + " is not found");
    return std::nullopt;
}

// Each member is tested before it is read, because indexing a const JSON object by an absent key
// is not allowed. A bad third pair is reported as "Pairs[2].Id: expected a string" after the file
// name. An empty array is accepted, and repeated ids are kept, of which Find takes the first.
NarrativeLocalizationAsset NarrativeLocalizationAsset::FromJson(const nlohmann::json& json, std::string_view where) {
    const auto fail = [&](const std::string& path, const char* what) {
        throw std::runtime_error(fmt::format("{}: {}: {}", where, path, what));
    };
    if (!json.is_object() || !json.contains("Pairs")) fail("Pairs", "missing");
    const nlohmann::json& pairs = json["Pairs"];
    if (!pairs.is_array()) fail("Pairs", "expected an array");
    NarrativeLocalizationAsset asset;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const nlohmann::json& p = pairs[i];
        for (const char* member : {"Id", "AssetRef"})
            if (!p.is_object() || !p.contains(member) || !p[member].is_string())
                fail(fmt::format("Pairs[{}].{}", i, member), "expected a string");
        asset.Pairs.push_back({p["Id"].get<std::string>(), p["AssetRef"].get<std::string>()});
    }
    return asset;
}

namespace {

std::optional<NarrativeLocalizationAsset> Read(const std::string* key, std::string_view locale) {
    if (key == nullptr) {
        PlixLogger::Warn(ELogTag::Narrative, fmt::format("No narrative localization asset for locale {}", locale));
        return std::nullopt;
    }
    platform::AssetLoader* loader = platform::AssetLoader::Current();
    if (loader == nullptr) return std::nullopt;
    auto handle = loader->LoadAssetAsync<platform::JsonAsset>(*key);
    const platform::JsonAsset* json = handle.WaitForResult();
    std::optional<NarrativeLocalizationAsset> asset;
    try {
        // Thrown inside the try so that a file that does not load and one of the wrong shape end
        // in the same warning.
        if (json == nullptr) throw std::runtime_error(*key + ": " + handle.OperationException());
        asset = NarrativeLocalizationAsset::FromJson(json->json, *key);
    } catch (const std::runtime_error& e) {
        PlixLogger::Warn(ELogTag::Narrative, e.what());
    }
    // The pairs hold their own strings by now, so the loaded JSON can be let go.
    handle.Release();
    return asset;
}

}  // namespace

std::optional<NarrativeLocalizationAsset> NarrativeLocalizationAsset::GetNarrativeAsset() {
    const platform::Localization* loc = platform::Localization::Current();
    if (loc == nullptr) return std::nullopt;
    const std::string* key = loc->FindEntry(shell::LocalizationHelper::kAssetTable, kEntry);
    return Read(key, loc->SelectedLocale());
}

// A locale without an entry of its own takes the fallback locale's, but the warning from Read
// still names the locale that was asked for.
std::optional<NarrativeLocalizationAsset> NarrativeLocalizationAsset::GetNarrativeAsset(std::string_view localeId) {
    const platform::Localization* loc = platform::Localization::Current();
    if (loc == nullptr) return std::nullopt;
    const std::string* key = loc->FindEntry(localeId, shell::LocalizationHelper::kAssetTable, kEntry);
    if (key == nullptr) key = loc->FindEntry(platform::Localization::kFallbackLocale, shell::LocalizationHelper::kAssetTable, kEntry);
    return Read(key, localeId);
}

}  // namespace tapcast::features
