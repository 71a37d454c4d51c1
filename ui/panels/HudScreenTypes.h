#pragma once
// The screens of later features that the HUD opens or follows. Their classes are only named
// here (a screen type is made from an incomplete class), in the namespace the features
// define them in.

#include <array>

#include "game/shell/screens/ScreenType.h"

namespace tapcast::features {
class UiSettingsScreen;
class UiDonateShopScreen;
class UiStuffsPropertiesScreen;
class UiStuffsEquipmentsScreen;
class UiStuffsStyleScreen;
class UiStuffsSkillsScreen;
}  // namespace tapcast::features

namespace tapcast::ui {

inline constexpr shell::ScreenType kSettingsScreen = shell::ScreenType::Of<features::UiSettingsScreen>();
inline constexpr shell::ScreenType kDonateShopScreen = shell::ScreenType::Of<features::UiDonateShopScreen>();

// The four stuffs screens, indexed by EStuffType (Property, Equipment, Style, Skill).
inline constexpr std::array<shell::ScreenType, 4> kStuffsScreens = {
    shell::ScreenType::Of<features::UiStuffsPropertiesScreen>(),
    shell::ScreenType::Of<features::UiStuffsEquipmentsScreen>(),
    shell::ScreenType::Of<features::UiStuffsStyleScreen>(),
    shell::ScreenType::Of<features::UiStuffsSkillsScreen>(),
};

}  // namespace tapcast::ui
