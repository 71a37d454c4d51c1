/*
 * Reports which config pointers of a mode are still null, so that an incomplete mode can be
 * refused by name.
 */
#include "game/shell/configs/ConfigsContext.h"

#include "game/shell/configs/ConfigFields.h"

namespace tapcast::shell {

std::vector<std::string_view> ConfigsContext::MissingFields() const {
    // RewardAssets is left out on purpose, being no config file of its own. Any other pointer
    // field added to the class must be listed here too, or its absence goes unnoticed.
    return detail::NamesOfUnset({
        TAPCAST_CONFIG_FIELD(Area), TAPCAST_CONFIG_FIELD(AdOffers), TAPCAST_CONFIG_FIELD(Donates),
        TAPCAST_CONFIG_FIELD(DonatesProducts), TAPCAST_CONFIG_FIELD(Extra), TAPCAST_CONFIG_FIELD(Money),
        TAPCAST_CONFIG_FIELD(MoneyBubble), TAPCAST_CONFIG_FIELD(Narrative), TAPCAST_CONFIG_FIELD(Notifs),
        TAPCAST_CONFIG_FIELD(Offline), TAPCAST_CONFIG_FIELD(Stuffs), TAPCAST_CONFIG_FIELD(Subs),
        TAPCAST_CONFIG_FIELD(Supplies), TAPCAST_CONFIG_FIELD(Tasks), TAPCAST_CONFIG_FIELD(Tutorial),
        TAPCAST_CONFIG_FIELD(Upgrades), TAPCAST_CONFIG_FIELD(Race), TAPCAST_CONFIG_FIELD(StreamerCompetition),
    });
}

}  // namespace tapcast::shell
