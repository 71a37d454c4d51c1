#pragma once
// How the offline systems reach the screens, which live above the features in the UI
// context: the composition root binds it. Unbound, or a scene without the offline screens,
// the income is paid at once without a screen.

#include <functional>

#include "ui/screens/IScreensLookup.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::features {

class UiOfflineBoostScreen;
class UiOfflineIncomeScreen;

using OfflineScreensAccess = std::function<ui::IScreensLookup&(shell::IContextForSystems&)>;

struct OfflineScreens {
    UiOfflineIncomeScreen* Income = nullptr;
    UiOfflineBoostScreen* Boost = nullptr;

    // Each screen the lookup holds; none without an access.
    static OfflineScreens Find(const OfflineScreensAccess& access, shell::IContextForSystems& context);
};

}  // namespace tapcast::features
