#include "world/assets/WorldAssetsLoader.h"

#include <stdexcept>

namespace tapcast::world {

namespace {

template <class T>
std::shared_ptr<T> Read(platform::AssetLoader& loader, std::string_view key) {
    auto handle = loader.LoadAssetAsync<platform::JsonAsset>(key);
    const platform::JsonAsset* json = handle.WaitForResult();
    if (json == nullptr) throw std::runtime_error(handle.OperationException());
    auto asset = std::make_shared<T>(T::FromJson(json->json, key));
    handle.Release();
    return asset;
}

}  // namespace

std::string WorldAssetsLoader::Load(shell::AssetsContext& assets, platform::AssetLoader& loader, std::string_view key) {
    try {
        assets.World = Read<WorldAssets>(loader, key);
        return {};
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

std::shared_ptr<const WorldSpineMapAsset> WorldAssetsLoader::LoadSpineMap(platform::AssetLoader& loader, std::string_view key) {
    return Read<WorldSpineMapAsset>(loader, key);
}

}  // namespace tapcast::world
