#pragma once
// How the donation shop's systems reach its screen, which lives above the features in the UI
// context: the composition root binds the lookup.

#include <functional>

#include "ui/screens/IScreensLookup.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::features {

using DonateShopScreensAccess = std::function<ui::IScreensLookup&(shell::IContextForSystems&)>;

}  // namespace tapcast::features
