#include "features/donate-shop/RegisterDonateShop.h"

#include <memory>

#include "features/donate-shop/Services/DonateShopGiftsService.h"
#include "features/donate-shop/Systems/DonateShopGiftsSystem.h"
#include "features/donate-shop/Systems/UiDonateShopSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterDonateShop(shell::ServicesRegistry& services) { services.Register<DonateShopGiftsService>(); }

void RegisterDonateShop(shell::SystemsRegistry& systems, shell::ServicesRegistry& services, const DonateShopScreensAccess& screens) {
    RegisterDonateShop(services);
    systems.Register<DonateShopGiftsSystem>("DonateShopGiftsSystem");
    systems.Register("UiDonateShopSystem",
                     [screens] { return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiDonateShopSystem>(screens)); });
}

}  // namespace tapcast::features
