/*
 * Reports which asset pointers of a mode are still null.
 */
#include "game/shell/configs/AssetsContext.h"

#include "game/shell/configs/ConfigFields.h"

namespace tapcast::shell {

std::vector<std::string_view> AssetsContext::MissingFields() const {
    // The list is kept by hand: a pointer field added to the class goes unreported until it is
    // added here, at its declared position.
    return detail::NamesOfUnset({
        TAPCAST_CONFIG_FIELD(Stuffs), TAPCAST_CONFIG_FIELD(Upgrades), TAPCAST_CONFIG_FIELD(Supplies),
        TAPCAST_CONFIG_FIELD(Areas), TAPCAST_CONFIG_FIELD(Tasks), TAPCAST_CONFIG_FIELD(World),
        TAPCAST_CONFIG_FIELD(Narrative), TAPCAST_CONFIG_FIELD(Resources), TAPCAST_CONFIG_FIELD(AdSkipTicket),
        TAPCAST_CONFIG_FIELD(RewardsSprites), TAPCAST_CONFIG_FIELD(StreamerCompetitionAssets),
    });
}

}  // namespace tapcast::shell
