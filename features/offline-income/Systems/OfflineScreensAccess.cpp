#include "features/offline-income/Systems/OfflineScreensAccess.h"

#include <stdexcept>

#include "features/offline-income/UI/UiOfflineBoostScreen.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"

namespace tapcast::features {

namespace {

template <class T>
T* FindScreen(ui::IScreensLookup& lookup) {
    try {
        return dynamic_cast<T*>(&lookup.GetScreen(shell::ScreenType::Of<T>()));
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace

OfflineScreens OfflineScreens::Find(const OfflineScreensAccess& access, shell::IContextForSystems& context) {
    if (!access) return {};
    ui::IScreensLookup& lookup = access(context);
    return {FindScreen<UiOfflineIncomeScreen>(lookup), FindScreen<UiOfflineBoostScreen>(lookup)};
}

}  // namespace tapcast::features
