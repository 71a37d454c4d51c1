#pragma once
// The per-locale list of the narrative scenes' text files: entry
// "narrative_localization_asset" of the localised asset table "AssetTable" names its JSON,
//   {"Pairs": [{"Id": "scene_00", "AssetRef": "narrative/en/scene_00.json"}, ...]}

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tapcast::features {

struct SceneIdAssetPair {
    std::string Id;
    std::string AssetRef;
};

class NarrativeLocalizationAsset {
public:
    static constexpr std::string_view kEntry = "narrative_localization_asset";

    std::vector<SceneIdAssetPair> Pairs;

    // The text file's key of the first pair with exactly this id; none (with a warning under
    // the Narrative tag) when there is none.
    std::optional<std::string> Find(std::string_view sceneId) const;

    // The asset of the selected locale (English when the locale lists none), or of one
    // locale; none, with a warning, when no table names one or its file does not read.
    static std::optional<NarrativeLocalizationAsset> GetNarrativeAsset();
    static std::optional<NarrativeLocalizationAsset> GetNarrativeAsset(std::string_view localeId);

    // Throws std::runtime_error naming `where` and the member.
    static NarrativeLocalizationAsset FromJson(const nlohmann::json& json, std::string_view where);
};

}  // namespace tapcast::features
