/*
 * Resolves both offline screens through the bound accessor, with one lookup per screen type.
 */
#include "features/offline-income/Systems/OfflineScreensAccess.h"

#include "features/offline-income/UI/UiOfflineBoostScreen.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

using ui::FindScreen;

OfflineScreens OfflineScreens::Find(const OfflineScreensAccess& access, shell::IContextForSystems& context) {
    // Calling an empty std::function throws, so an unbound access returns early with both pointers
    // null.
    if (!access) return {};
    ui::IScreensLookup& lookup = access(context);
    return {FindScreen<UiOfflineIncomeScreen>(lookup), FindScreen<UiOfflineBoostScreen>(lookup)};
}

}  // namespace tapcast::features
