#include "game/root/configs/AbModesLoader.h"

#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "features/race/Configs/ConfigRace.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/assets/SpriteLookupAssetsLoader.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "world/assets/WorldAssetsCheck.h"
#include "world/assets/WorldAssetsLoader.h"

namespace tapcast::root {

namespace {

// Empty on success, else "<field>: <file>: <what>".
std::string LoadConfigs(shell::ConfigsContext& configs, const ConfigReaders& readers, const std::filesystem::path& folder,
                        std::vector<std::string_view>& unbuilt) {
    for (const ConfigReader& entry : readers.Entries()) {
        if (!entry.Read) {
            unbuilt.push_back(entry.Field);
            continue;
        }
        const std::filesystem::path file = folder / fmt::format("{}.json", entry.ClassName);
        try {
            entry.Read(configs, shell::ConfigJsonReader::ParseFile(file), file.string());
        } catch (const std::exception& e) {
            return fmt::format("{}: {}", entry.Field, e.what());
        }
    }
    return {};
}

}  // namespace

std::string AbModesLoader::LoadMode(shell::AbModesCollection& collection, shell::EAbMode mode,
                                    const std::filesystem::path& dataRoot, platform::AssetLoader& assets,
                                    const ConfigReaders* readers) {
    ConfigReaders built;
    if (readers == nullptr) {
        RegisterConfigReaders(built);
        readers = &built;
    }
    const std::string modeName = plix::EnumToString(mode);
    shell::AbModeData data;
    data.AbMode = mode;
    std::vector<std::string_view> unbuilt;
    std::string error = LoadConfigs(data.Configs, *readers, dataRoot / "configs" / modeName, unbuilt);
    if (error.empty()) error = shell::SpriteLookupAssetsLoader::Load(data.Assets, assets);
    if (error.empty()) {
        try {
            error = world::WorldAssetsLoader::Load(data.Assets, assets);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (error.empty() && data.Configs.Area != nullptr) {
        const std::string areasFile = fmt::format("configs/{}/ConfigArea.json", modeName);
        const features::ConfigArea& area = *data.Configs.Area;
        error = world::WorldAssetsCheck::Check(
            *data.Assets.World, world::WorldAssets::kDefaultKey,
            {area.Count, world::WorldAssetsCheck::TiersPerArea(area.LvlsInArea, area.LvlsInTier), areasFile,
             assets.DataRoot()});
    }
    if (error.empty() && data.Configs.Race != nullptr)
        error = features::ConfigRace::ResolveBotSkeletons(*data.Configs.Race, assets,
                                                          fmt::format("configs/{}/ConfigRace.json", modeName));
    if (!error.empty()) {
        plix::PlixLogger::Err(plix::ELogTag::AbMode, "AbModesLoader: mode {} refused: {}", modeName, error);
        return error;
    }
    const auto unbuiltSets = data.Assets.MissingFields();
    unbuilt.insert(unbuilt.end(), unbuiltSets.begin(), unbuiltSets.end());
    if (!unbuilt.empty())
        plix::PlixLogger::Info(plix::ELogTag::AbMode, "AbModesLoader: mode {}: not built yet, left empty: {}", modeName,
                               fmt::join(unbuilt, ", "));
    collection.Modes.push_back(std::move(data));
    return {};
}

}  // namespace tapcast::root
