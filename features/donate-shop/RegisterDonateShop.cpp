#include "features/donate-shop/RegisterDonateShop.h"

#include <memory>

#include "features/donate-shop/Systems/UiDonateShopSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

void RegisterDonateShop(shell::SystemsRegistry& systems, const DonateShopScreensAccess& screens) {
    systems.Register("UiDonateShopSystem",
                     [screens] { return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiDonateShopSystem>(screens)); });
}

}  // namespace tapcast::features
