#include "game/root/configs/AbModesLoader.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/assets/SpriteLookupAssetsLoader.h"
#include "game/shell/types/ConfigExtra.h"

namespace tapcast::root {

namespace {

// The JSON of one config file; the error names the file.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), e.what()));
    }
}

template <class T>
std::shared_ptr<T> LoadRecord(const std::filesystem::path& folder, std::string_view className) {
    const std::filesystem::path file = folder / fmt::format("{}.json", className);
    const nlohmann::json json = ReadJson(file);
    try {
        return std::make_shared<T>(json.get<T>());
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), e.what()));
    }
}

}  // namespace

std::string AbModesLoader::LoadMode(shell::AbModesCollection& collection, shell::EAbMode mode,
                                    const std::filesystem::path& dataRoot, platform::AssetLoader& assets) {
    const std::string modeName = plix::EnumToString(mode);
    const std::filesystem::path folder = dataRoot / "configs" / modeName;
    shell::AbModeData data;
    data.AbMode = mode;
    std::string error;
    try {
        data.Configs.Extra = LoadRecord<shell::ConfigExtra>(folder, "ConfigExtra");
        error = shell::SpriteLookupAssetsLoader::Load(data.Assets, assets);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (error.empty()) {
        const auto configs = data.Configs.MissingFields();
        const auto sets = data.Assets.MissingFields();
        if (!configs.empty() || !sets.empty())
            error = fmt::format("no data for {}{}{}", fmt::join(configs, ", "),
                                !configs.empty() && !sets.empty() ? ", " : "", fmt::join(sets, ", "));
    }
    if (!error.empty()) {
        plix::PlixLogger::Err(plix::ELogTag::AbMode, "AbModesLoader: mode {} refused: {}", modeName, error);
        return error;
    }
    collection.Modes.push_back(std::move(data));
    return {};
}

}  // namespace tapcast::root
