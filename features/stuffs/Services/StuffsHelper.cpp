/*
 * Builds the starting item records and answers small questions about items and screens, without
 * any state of its own.
 */
#include "features/stuffs/Services/StuffsHelper.h"

#include "game/shell/types/StuffIdAndTypeExt.h"

namespace tapcast::features {

using shell::EStuffId;

// The record's position equals its id, which lets other code index the list by id directly. Level
// 0 means locked, and such an item is later bought as a whole first tier.
std::vector<shell::ModelStuff> StuffsHelper::CreateStuffsModel() {
    std::vector<shell::ModelStuff> stuffs(shell::StuffIdAndTypeExt::IdsCount);
    for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) {
        stuffs[static_cast<std::size_t>(i)].Id = static_cast<EStuffId>(i);
        stuffs[static_cast<std::size_t>(i)].Lvl = IsStuffLockedByDefaultNowOrWas(static_cast<EStuffId>(i)) ? 0 : 1;
    }
    return stuffs;
}

std::vector<shell::ModelStuffDelayedUpgrade> StuffsHelper::CreateStuffUpgradesModel() {
    std::vector<shell::ModelStuffDelayedUpgrade> upgrades(shell::StuffIdAndTypeExt::IdsCount);
    for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i)
        upgrades[static_cast<std::size_t>(i)].Id = static_cast<EStuffId>(i);
    return upgrades;
}

// Judged by id alone, so the answer stays true after the item has been unlocked.
bool StuffsHelper::IsStuffLockedByDefaultNowOrWas(EStuffId id) {
    return id == EStuffId::Mic || id == EStuffId::Light || id == EStuffId::Watch;
}

bool StuffsHelper::IsStuffsScreen(shell::ScreenType screenType) {
    using shell::ScreenType;
    // Compares type identities, so no screen object is needed.
    return screenType == ScreenType::Of<UiStuffsSkillsScreen>() || screenType == ScreenType::Of<UiStuffsStyleScreen>() ||
           screenType == ScreenType::Of<UiStuffsPropertiesScreen>() ||
           screenType == ScreenType::Of<UiStuffsEquipmentsScreen>();
}

}  // namespace tapcast::features
