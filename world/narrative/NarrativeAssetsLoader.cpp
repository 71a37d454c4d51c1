/*
 * Reads the main narrative file, then each scene file it lists, and publishes the result only when
 * all of them have parsed. ReadJson throws on a failed load, and Load turns that or a parse error
 * into its returned line.
 */
#include "world/narrative/NarrativeAssetsLoader.h"

#include <memory>
#include <stdexcept>

namespace tapcast::world {

namespace {

nlohmann::json ReadJson(platform::AssetLoader& loader, std::string_view key) {
    auto handle = loader.LoadAssetAsync<platform::JsonAsset>(key);
    const platform::JsonAsset* json = handle.WaitForResult();
    if (json == nullptr) throw std::runtime_error(std::string(key) + ": " + handle.OperationException());
    // A deep copy, so the handle can be released before anything is parsed.
    nlohmann::json copy = json->json;
    handle.Release();
    return copy;
}

}  // namespace

std::string NarrativeAssetsLoader::Load(shell::AssetsContext& assets, platform::AssetLoader& loader, std::string_view key) {
    try {
        auto narrative = std::make_shared<NarrativeAssets>(NarrativeAssets::FromJson(ReadJson(loader, key), key));
        // Scenes are appended in list order, which keeps _scenes[i] matched to _sceneFiles[i].
        for (const std::string& file : narrative->_sceneFiles)
            narrative->_scenes.push_back(NarrativeSceneAsset::FromJson(ReadJson(loader, file), file));
        assets.Narrative = std::move(narrative);
        return {};
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

}  // namespace tapcast::world
