#pragma once
// The donation shop's system: its view chosen at start and its piggy bank kept current.

#include "features/donate-shop/Systems/DonateShopScreenAccess.h"

namespace tapcast::shell {
class SystemsRegistry;
}

namespace tapcast::features {

void RegisterDonateShop(shell::SystemsRegistry& systems, const DonateShopScreensAccess& screens);

}  // namespace tapcast::features
