/*
 * Walks a mode's loaded world assets and stops at the first misfit, handing back a description in
 * which an empty string means the world fits. The area count is settled first, because both later
 * passes index areas by it. CheckArea then works through one area at a time, with RefProblem
 * trying references against the data folder, and the pose map is probed last. The helpers give
 * only the member path and the problem; Check puts the file name in front.
 */
#include "world/assets/WorldAssetsCheck.h"

#include <optional>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "platform/assets/AssetKey.h"

namespace tapcast::world {

namespace {

// Why the reference cannot load, or nothing.
std::optional<std::string> RefProblem(const std::string& ref, const std::filesystem::path& dataRoot) {
    // The key rules come before the disk, so a refused key is reported with its own reason instead
    // of as a lost file.
    if (auto refusal = platform::AssetKey::Refusal(ref)) return refusal;
    const auto file = platform::AssetKey::Resolve(dataRoot, ref);
    std::error_code error;
    // With the error_code overload a file system error reads as "no regular file" and does not
    // throw. A folder fails here too.
    if (!file || !std::filesystem::is_regular_file(*file, error)) return fmt::format("\"{}\" names no file", ref);
    return std::nullopt;
}

std::string CheckArea(const WorldAreaAsset& asset, const std::string& at, const WorldAssetsCheck::Expected& expected) {
    if (asset.FindOther(shell::EWorldSceneOtherId::Back, 0) == nullptr) return at + "._sceneOthers: no Back of Index 0";
    for (std::size_t i = 0; i < asset._conditions.size(); ++i) {
        const int variant = asset._conditions[i].DependedPreferedVariant;
        // With kMaxVariants 10, variants 0 and 9 pass while -1 and 10 are refused.
        if (variant < 0 || variant >= WorldAssetsCheck::kMaxVariants)
            return fmt::format("{}._conditions[{}].DependedPreferedVariant: {} is outside 0..{}", at, i, variant,
                               WorldAssetsCheck::kMaxVariants - 1);
    }
    // Generic over the record type, so one lambda serves three lists whose records share only the
    // Ref member.
    const auto refs = [&](std::string_view member, const auto& records) -> std::string {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (auto problem = RefProblem(records[i].Ref, expected.DataRoot))
                return fmt::format("{}.{}[{}].Ref: {}", at, member, i, *problem);
        return {};
    };
    std::string error = refs("_sceneStuffs", asset._sceneStuffs);
    if (error.empty()) error = refs("_sceneOthers", asset._sceneOthers);
    if (error.empty()) error = refs("_slaves", asset._slaves);
    return error;
}

}  // namespace

std::string WorldAssetsCheck::Check(const WorldAssets& world, std::string_view worldFile, const Expected& expected) {
    const auto line = [&](std::string_view what) { return fmt::format("{}: {}", worldFile, what); };
    // Every area the player can reach needs its assets: a save in an area without them
    // cannot start.
    if (world.AreasCount() != expected.AreasCount)
        return line(fmt::format("_assetsByArea: {} areas, but {} has Count {}", world.AreasCount(), expected.AreasFile,
                                expected.AreasCount));
    // The counts are equal by now, so GetArea stays inside its table.
    for (int area = 0; area < world.AreasCount(); ++area) {
        const std::string error = CheckArea(world.GetArea(area), fmt::format("_assetsByArea[{}]", area), expected);
        if (!error.empty()) return line(error);
    }
    // The pose system looks the tripod's area and tier up at every tripod switch.
    for (int area = 0; area < expected.AreasCount; ++area)
        for (int tier = 0; tier < expected.TiersPerArea; ++tier)
            try {
                (void)world.GetIsFreePos(area, tier);
            } catch (const std::out_of_range&) {
                // GetIsFreePos signals a missing item by throwing; its answer is discarded, since
                // either value will do here.
                return line(fmt::format("_personPoseMap: no item for area {}, TripodTier {}", area, tier));
            }
    return {};
}

}  // namespace tapcast::world
