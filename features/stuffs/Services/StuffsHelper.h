#pragma once
// Creation of the saved equipment records and small item facts shared by the feature.

#include <vector>

#include "game/shell/models/ModelStuff.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::features {

// The four screens that list the items (their classes come with the screens).
class UiStuffsSkillsScreen;
class UiStuffsStyleScreen;
class UiStuffsPropertiesScreen;
class UiStuffsEquipmentsScreen;

class StuffsHelper {
public:
    // Record i has Id i and level 1; Mic, Light and Watch start locked at 0.
    static std::vector<shell::ModelStuff> CreateStuffsModel();
    // Record i has Id i; nothing runs.
    static std::vector<shell::ModelStuffDelayedUpgrade> CreateStuffUpgradesModel();
    // Mic, Light and Watch, whatever their level now.
    static bool IsStuffLockedByDefaultNowOrWas(shell::EStuffId id);
    // One of the four screens that list the items.
    static bool IsStuffsScreen(shell::ScreenType screenType);
};

}  // namespace tapcast::features
