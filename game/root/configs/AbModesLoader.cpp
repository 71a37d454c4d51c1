/*
 * Assembles one mode's configs and assets in a local AbModeData and appends it to the collection
 * only after the loads and cross-checks have passed. The steps run in a fixed order and share one
 * error string: once it is non-empty the remaining steps are skipped and it becomes the result.
 * Configs are read first, then sprite, world and narrative assets, and last come the checks that
 * compare the two, because they dereference what the earlier steps filled. A config field without
 * a reader is not an error; its name is collected and logged once the mode is accepted.
 */
#include "game/root/configs/AbModesLoader.h"

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/narrative/NarrativeAssetsCheck.h"
#include "features/donate/Configs/DonateProductsCheck.h"
#include "features/race/Configs/ConfigRace.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/assets/SpriteLookupAssetsLoader.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "platform/skeleton/SkeletonAsset.h"
#include "world/WorldContext.h"
#include "world/assets/WorldAssetsCheck.h"
#include "world/assets/WorldAssetsLoader.h"
#include "world/narrative/NarrativeAssetsLoader.h"

namespace tapcast::root {

namespace {

// The animation names of the main character's skeleton, as its template names it; "" or the
// fault, naming the file.
std::string MainPersonAnimations(platform::AssetLoader& assets, std::set<std::string, std::less<>>& names) {
    // The key serves twice: as the path below the data root and as the prefix of each fault
    // returned here.
    const std::string templateKey = world::WorldContext::kPersonTemplateKey;
    try {
        std::ifstream in(assets.DataRoot() / templateKey);
        // Without this test a missing file would reach the parser as empty input and be reported
        // as a syntax error.
        if (!in) return templateKey + ": cannot be read";
        const nlohmann::json person = nlohmann::json::parse(in);
        // at() throws on an absent member and get() on a value that is not a string; the catch
        // below turns both into a returned fault, so a template without "skeleton" refuses the
        // mode instead of ending the load with an exception.
        const std::string skeletonKey = person.at("skeleton").at("data").get<std::string>();
        const auto skeleton = platform::skeleton::SkeletonAsset::Load(assets, skeletonKey);
        if (skeleton == nullptr) return templateKey + ": its skeleton " + skeletonKey + " cannot be loaded";
        for (const platform::skeleton::SkeletonAnimationData& animation : skeleton->Animations()) names.insert(animation.name);
    } catch (const std::exception& e) {
        return templateKey + ": " + e.what();
    }
    return {};
}

}  // namespace

namespace {

// Empty on success, else "<field>: <file>: <what>".
std::string LoadConfigs(shell::ConfigsContext& configs, const ConfigReaders& readers, const std::filesystem::path& folder,
                        std::vector<std::string_view>& unbuilt) {
    // Table order matters, since a reader may use fields that earlier entries put into the same
    // `configs`. The first failure ends the loop and leaves the later fields unread.
    for (const ConfigReader& entry : readers.Entries()) {
        if (!entry.Read) {
            unbuilt.push_back(entry.Field);
            continue;
        }
        const std::filesystem::path file = folder / fmt::format("{}.json", entry.ClassName);
        try {
            entry.Read(configs, shell::ConfigJsonReader::ParseFile(file), file.string());
        } catch (const std::exception& e) {
            // Only the field is put in front here; the file part of the message has to come from
            // the exception's own text.
            return fmt::format("{}: {}", entry.Field, e.what());
        }
    }
    return {};
}

}  // namespace

std::string AbModesLoader::LoadMode(shell::AbModesCollection& collection, shell::EAbMode mode,
                                    const std::filesystem::path& dataRoot, platform::AssetLoader& assets,
                                    const ConfigReaders* readers) {
    // Declared outside the branch because `readers` may point at it until the configs are loaded.
    ConfigReaders built;
    if (readers == nullptr) {
        RegisterConfigReaders(built);
        readers = &built;
    }
    const std::string modeName = plix::EnumToString(mode);
    // Filled locally, so a refused mode is dropped on return and the collection never holds a
    // partly loaded one.
    shell::AbModeData data;
    data.AbMode = mode;
    std::vector<std::string_view> unbuilt;
    std::string error = LoadConfigs(data.Configs, *readers, dataRoot / "configs" / modeName, unbuilt);
    if (error.empty()) error = shell::SpriteLookupAssetsLoader::Load(data.Assets, assets);
    if (error.empty()) {
        // An exception from the world loader is turned into the shared error string, so it takes
        // the same refusal path as a returned one.
        try {
            error = world::WorldAssetsLoader::Load(data.Assets, assets);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (error.empty()) error = world::NarrativeAssetsLoader::Load(data.Assets, assets);
    // The scenes' emotions of the main character must be animations of its skeleton.
    std::set<std::string, std::less<>> personAnimations;
    if (error.empty()) error = MainPersonAnimations(assets, personAnimations);
    if (error.empty()) {
        features::NarrativeAssetsCheck::Options options;
        // The options keep only the address of the set, which therefore has to be filled before
        // the check and outlive it.
        options.MainPersonAnimations = &personAnimations;
        error = features::NarrativeAssetsCheck::Check(*data.Assets.Narrative, assets, options);
    }
    // The field is null when its entry has no reader, for example with a caller's own `readers`;
    // the check is then skipped and the mode can still be accepted. The config checks below follow
    // the same rule.
    if (error.empty() && data.Configs.Narrative != nullptr)
        error = features::NarrativeAssetsCheck::CheckConfigScenes(
            *data.Configs.Narrative, *data.Assets.Narrative, fmt::format("configs/{}/ConfigNarrative.json", modeName));
    if (error.empty() && data.Configs.Area != nullptr) {
        const std::string areasFile = fmt::format("configs/{}/ConfigArea.json", modeName);
        const features::ConfigArea& area = *data.Configs.Area;
        error = world::WorldAssetsCheck::Check(
            *data.Assets.World, world::WorldAssets::kDefaultKey,
            {area.Count, world::WorldAssetsCheck::TiersPerArea(area.LvlsInArea, area.LvlsInTier), areasFile,
             assets.DataRoot()});
    }
    // This check compares two configs, so it needs both; with only one of them read there is
    // nothing to compare.
    if (error.empty() && data.Configs.Donates != nullptr && data.Configs.DonatesProducts != nullptr)
        error = features::DonateProductsCheck::Check(
            *data.Configs.Donates, *data.Configs.DonatesProducts, fmt::format("configs/{}/ConfigDonates.json", modeName),
            fmt::format("configs/{}/ConfigDonatesProducts.json", modeName));
    if (error.empty() && data.Configs.Race != nullptr)
        error = features::ConfigRace::ResolveBotSkeletons(*data.Configs.Race, assets,
                                                          fmt::format("configs/{}/ConfigRace.json", modeName));
    // Shared exit for each failure above: the reason is logged with the mode's name and returned
    // unchanged, before anything reaches the collection.
    if (!error.empty()) {
        plix::PlixLogger::Err(plix::ELogTag::AbMode, "AbModesLoader: mode {} refused: {}", modeName, error);
        return error;
    }
    // Asked only after the asset loaders have run, so that sets they filled are not listed. The
    // names join those of the unread configs in one line.
    const auto unbuiltSets = data.Assets.MissingFields();
    unbuilt.insert(unbuilt.end(), unbuiltSets.begin(), unbuiltSets.end());
    if (!unbuilt.empty())
        plix::PlixLogger::Info(plix::ELogTag::AbMode, "AbModesLoader: mode {}: not built yet, left empty: {}", modeName,
                               fmt::join(unbuilt, ", "));
    // Kept last because the move empties `data`; nothing after it may read the mode through that
    // variable.
    collection.Modes.push_back(std::move(data));
    return {};
}

}  // namespace tapcast::root
