#pragma once
// How the systems of the boosters shop and its tabs reach the shop screen, which lives above
// the features in the UI context: the composition root binds the lookup. Unbound, or a scene
// without the shop, a system logs it once and stays idle.

#include <functional>
#include <string_view>

#include "ui/screens/IScreensLookup.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::features {

class UiBoostersShopScreen;

using BoostersShopScreensAccess = std::function<ui::IScreensLookup&(shell::IContextForSystems&)>;

// The scene's boosters shop, or null with one warning naming `system`.
UiBoostersShopScreen* FindBoostersShopScreen(const BoostersShopScreensAccess& access, shell::IContextForSystems& context,
                                             std::string_view system);

}  // namespace tapcast::features
