#pragma once
// Forward declarations of the configuration objects and asset sets of an A/B mode. Each is
// defined by its feature (or, for the world and narrative sets, by the world layer) in the
// namespace given here; the contexts hold them by std::shared_ptr, which needs no complete
// type, and the data loader that fills them comes with the features.

namespace tapcast::features {

class ConfigArea;
class ConfigAdOffers;
class ConfigDonates;
class ConfigDonatesProducts;
class ConfigMoney;
class ConfigMoneyBubble;
class ConfigNarrative;
class ConfigNotifs;
class ConfigOffline;
class ConfigStuffs;
class ConfigSubs;
class ConfigSupplies;
class ConfigTasks;
class ConfigTutorial;
class ConfigUpgrades;
class ConfigRace;
class ConfigStreamerCompetition;
class RewardAssets;

class StuffsAssets;
class UpgradesAssets;
class SuppliesAssets;
class AreasAssets;
class TasksAssets;
class RewardsDisplaysAsset;
class AdSkipTicketAssets;
class RewardsIconAsset;
class StreamerCompetitionAssets;

}  // namespace tapcast::features

namespace tapcast::shell {

struct ConfigExtra;  // shared identifiers and tables: game/shell/types/ConfigExtra.h

}  // namespace tapcast::shell

namespace tapcast::world {

class WorldAssets;
class NarrativeAssets;

}  // namespace tapcast::world
