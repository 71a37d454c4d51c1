/*
 * Turns JSON files into shared, typed assets, blocking until the loader has each file. Read does
 * the work for both entry points and reports failure by throwing. Load turns that exception into a
 * returned line, while LoadSpineMap lets it through and keeps its successes in a cache.
 */
#include "world/assets/WorldAssetsLoader.h"

#include <map>
#include <stdexcept>
#include <string>

namespace tapcast::world {

namespace {

template <class T>
std::shared_ptr<T> Read(platform::AssetLoader& loader, std::string_view key) {
    auto handle = loader.LoadAssetAsync<platform::JsonAsset>(key);
    const platform::JsonAsset* json = handle.WaitForResult();
    if (json == nullptr) throw std::runtime_error(handle.OperationException());
    // Parsed before Release, because json points at what the handle loaded.
    auto asset = std::make_shared<T>(T::FromJson(json->json, key));
    handle.Release();
    return asset;
}

}  // namespace

std::string WorldAssetsLoader::Load(shell::AssetsContext& assets, platform::AssetLoader& loader, std::string_view key) {
    try {
        // The assignment runs only once Read has returned, so a throw leaves the previous World in
        // place.
        assets.World = Read<WorldAssets>(loader, key);
        return {};
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

std::shared_ptr<const WorldSpineMapAsset> WorldAssetsLoader::LoadSpineMap(platform::AssetLoader& loader, std::string_view key) {
    // Every character made from a template shares its map: read once per key and data folder.
    static std::map<std::string, std::shared_ptr<const WorldSpineMapAsset>, std::less<>> cache;
    // Normalising makes "world/./A.json" and "world/A.json" share one entry.
    const std::string cacheKey = (loader.DataRoot() / std::string(key)).lexically_normal().string();
    if (auto it = cache.find(cacheKey); it != cache.end()) return it->second;
    // A failed read throws before the emplace, so the next call for that key tries again.
    std::shared_ptr<const WorldSpineMapAsset> map = Read<WorldSpineMapAsset>(loader, key);
    cache.emplace(cacheKey, map);
    return map;
}

}  // namespace tapcast::world
