#pragma once
// What the donation shop needs of ConfigDonates beyond what its reader checks: each ticket pack
// carries the id of its place (an item buys the pack of its position) and each free gift has a
// cooldown (0 would pay it every frame). Empty when the configuration fits, else one line
// naming the field.

#include <string>

namespace tapcast::features {

class ConfigDonates;

std::string CheckDonateShopConfig(const ConfigDonates& config);

}  // namespace tapcast::features
