/*
 * Loads nine sprite-related asset sets one after another, blocking on each, and hands the caller's
 * context over only when all of them have been read. ReadConfig signals a failed load by throwing,
 * and Load turns that exception into the returned text.
 */
#include "game/shell/assets/SpriteLookupAssetsLoader.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/shell/assets/SpriteLookupAssets.h"

namespace tapcast::shell {

namespace {

template <class TAsset>
std::shared_ptr<TAsset> ReadConfig(platform::AssetLoader& loader, std::string_view folder, std::string_view name) {
    const std::string key = fmt::format("{}/{}.json", folder, name);
    auto handle = loader.LoadAssetAsync<platform::JsonAsset>(key);
    const platform::JsonAsset* json = handle.WaitForResult();
    if (json == nullptr) throw std::runtime_error(handle.OperationException());
    // The handle is released only after parsing, because the JSON being read was obtained through
    // it.
    auto asset = TAsset::FromJson(json->json, key);
    handle.Release();
    return asset;
}

}  // namespace

std::string SpriteLookupAssetsLoader::Load(AssetsContext& assets, platform::AssetLoader& loader, std::string_view folder) {
    try {
        // Work goes on in a copy, which also carries over the flags and the sets not loaded here.
        // If the Tasks file fails, the seven sets already read are dropped with the copy and the
        // caller's context is untouched.
        AssetsContext loaded = assets;
        loaded.AdSkipTicket = ReadConfig<features::AdSkipTicketAssets>(loader, folder, "AdSkipTicketAssets");
        loaded.Areas = ReadConfig<features::AreasAssets>(loader, folder, "AreasAssets");
        loaded.Resources = ReadConfig<features::RewardsDisplaysAsset>(loader, folder, "RewardsDisplaysAsset");
        loaded.RewardsSprites = ReadConfig<features::RewardsIconAsset>(loader, folder, "RewardsIconAsset");
        loaded.StreamerCompetitionAssets =
            ReadConfig<features::StreamerCompetitionAssets>(loader, folder, "StreamerCompetitionAssets");
        loaded.Stuffs = ReadConfig<features::StuffsAssets>(loader, folder, "StuffsAssets");
        loaded.Supplies = ReadConfig<features::SuppliesAssets>(loader, folder, "SuppliesAssets");
        loaded.Tasks = ReadConfig<features::TasksAssets>(loader, folder, "TasksAssets");
        loaded.Upgrades = ReadConfig<features::UpgradesAssets>(loader, folder, "UpgradesAssets");
        assets = std::move(loaded);
        return {};
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

}  // namespace tapcast::shell
