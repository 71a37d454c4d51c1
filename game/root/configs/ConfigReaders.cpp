/*
 * Keeps the table of config fields whose row order is the load order; Set fills a reader in its
 * existing row, so the order of registration does not affect the order of reading.
 */
#include "game/root/configs/ConfigReaders.h"

#include <stdexcept>
#include <string>

namespace tapcast::root {

// Area comes first because later readers use its count: below it, AdOffers would throw and
// MoneyBubble would be given 0 areas. A new row goes after the rows its reader depends on.
ConfigReaders::ConfigReaders()
    : _entries{
          {"Area", "ConfigArea", {}},
          {"AdOffers", "ConfigAdOffers", {}},
          {"Donates", "ConfigDonates", {}},
          {"DonatesProducts", "ConfigDonatesProducts", {}},
          {"Extra", "ConfigExtra", {}},
          {"Money", "ConfigMoney", {}},
          {"MoneyBubble", "ConfigMoneyBubble", {}},
          {"Narrative", "ConfigNarrative", {}},
          {"Notifs", "ConfigNotifs", {}},
          {"Offline", "ConfigOffline", {}},
          {"Stuffs", "ConfigStuffs", {}},
          {"Subs", "ConfigSubs", {}},
          {"Supplies", "ConfigSupplies", {}},
          {"Tasks", "ConfigTasks", {}},
          {"Tutorial", "ConfigTutorial", {}},
          {"Upgrades", "ConfigUpgrades", {}},
          {"Race", "ConfigRace", {}},
          {"StreamerCompetition", "ConfigStreamerCompetition", {}},
      } {}

// A second call for the same field replaces its reader, and an empty function marks the field as
// not built again. An unknown name throws at registration, so a misspelt field cannot silently
// leave its file unread.
void ConfigReaders::Set(std::string_view field, ConfigRead read) {
    for (ConfigReader& entry : _entries) {
        if (entry.Field != field) continue;
        entry.Read = std::move(read);
        return;
    }
    throw std::logic_error("ConfigReaders: no config field " + std::string(field));
}

}  // namespace tapcast::root
