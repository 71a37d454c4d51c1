#pragma once
// One ad skip ticket pack of the donation shop: its id (stored by name), the discount the shop
// shows, the gold it costs and the tickets it gives; with AdSkipTicketIAP sold as the product
// AdSkipTicket_1 to _4 instead.

#include <memory>

#include "framework/values/SafeEnum.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/types/EAdSkipTicketId.h"

namespace tapcast::features {

struct ConfigAdSkipTicket {
    plix::SafeEnum<shell::EAdSkipTicketId> AdSkipTicketId;
    float Discount = 0;  // a fraction: 0.3 is 30 % off
    int Cost = 0;        // gold
    std::shared_ptr<shell::RewardAdSkipTicketFixed> Reward = std::make_shared<shell::RewardAdSkipTicketFixed>();
};

}  // namespace tapcast::features
