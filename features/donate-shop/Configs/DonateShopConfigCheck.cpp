/*
 * Checks the ticket packs in order, then the money and the gold cooldown, and returns at the first
 * misfit, so one call reports one problem at most.
 */
#include "features/donate-shop/Configs/DonateShopConfigCheck.h"

#include <fmt/format.h>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "framework/values/PlixEnum.h"

namespace tapcast::features {

std::string CheckDonateShopConfig(const ConfigDonates& config) {
    const auto& tickets = config.GetShopAdSkipTickets();
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        const auto& id = tickets[i].AdSkipTicketId;
        // Ids count from 0 without a gap: the third pack must carry id 2.
        if (!id.IsValid() || static_cast<std::size_t>(id.Val()) != i)
            return fmt::format("field \"_shopAdSkipTickets[{}].AdSkipTicketId\": the pack at position {} must carry id {}, has {}", i,
                               i, i, id.IsValid() ? std::to_string(static_cast<int>(id.Val())) : std::string("none"));
    }
    // Written as a negated > so that NaN, which fails the comparison, is refused along with 0 and
    // negatives.
    if (!(config.ShopGiftMoneyCdSecs > 0))
        return fmt::format("field \"ShopGiftMoneyCdSecs\": a gift's cooldown must be positive, is {}", config.ShopGiftMoneyCdSecs);
    if (!(config.ShopGiftGoldCdSecs > 0))
        return fmt::format("field \"ShopGiftGoldCdSecs\": a gift's cooldown must be positive, is {}", config.ShopGiftGoldCdSecs);
    return {};
}

}  // namespace tapcast::features
