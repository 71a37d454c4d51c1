/*
 * Binds a reader to each field of the table: a captureless function that parses the JSON and
 * stores the result in the context it is given. Readers depend on each other only through that
 * context, so what they can see is decided by the table's row order and not by the order of the
 * calls here. Some refuse to run without the area config, others go on with an area count of 0.
 * Several also check their result against configs already in the context, and their exceptions
 * become the loader's refusal message.
 */
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/area/Configs/IdleLoopConfigCheck.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-shop/Configs/DonateShopConfigCheck.h"
#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "features/money/Configs/ConfigMoney.h"
#include "features/money-bubble/Configs/ConfigMoneyBubble.h"
#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/rewards/Configs/RewardAssets.h"
#include "features/offline-income/Configs/ConfigOffline.h"
#include "features/race/Configs/ConfigRace.h"
#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "features/supplies/Configs/ConfigSupplies.h"
#include "features/tasks/Configs/ConfigTasks.h"
#include "features/tutorial/Configs/ConfigTutorial.h"
#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "game/root/configs/ConfigNotifsJson.h"
#include "game/root/configs/ConfigReaders.h"
#include "game/shell/configs/ConfigExtraCheck.h"
#include "game/shell/types/ConfigExtra.h"

namespace tapcast::root {

// Nothing is read here; the functions run later, when the loader walks the table. Supplies is
// registered before Subs, for instance, yet Subs is read first because its row is higher.
void RegisterConfigReaders(ConfigReaders& readers) {
    readers.Set("Area", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        c.Area = features::ConfigArea::FromJson(json, file);
    });
    readers.Set("AdOffers", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        // Area is null here if its row had no reader or was moved below this one. The test turns
        // that into a message with the file's name where the next line would dereference null. The
        // other readers that require the area count repeat it.
        if (c.Area == nullptr) throw std::runtime_error(std::string(file) + ": needs ConfigArea, which is not loaded");
        c.AdOffers = features::ConfigAdOffers::FromJson(json, file, c.Area->Count, &features::RewardAssets::Of(c));
    });
    readers.Set("Donates", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        if (c.Area == nullptr) throw std::runtime_error(std::string(file) + ": needs ConfigArea, which is not loaded");
        c.Donates = features::ConfigDonates::FromJson(json, file, c.Area->Count, &features::RewardAssets::Of(c));
        // The shop check takes the parsed object, so it runs after the field is set. If it throws,
        // c.Donates stays filled, which does no harm in AbModesLoader because the whole mode is
        // discarded.
        if (const std::string fault = features::CheckDonateShopConfig(*c.Donates); !fault.empty())
            throw std::runtime_error(std::string(file) + ": " + fault);
    });
    readers.Set("DonatesProducts", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        // Read without looking at Donates; the two are matched in AbModesLoader once both have
        // been loaded.
        c.DonatesProducts = features::ConfigDonatesProducts::FromJson(json, file);
    });
    readers.Set("Extra", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        // Declared outside the try so that it can be validated and stored after the conversion.
        std::shared_ptr<shell::ConfigExtra> extra;
        try {
            extra = std::make_shared<shell::ConfigExtra>(json.get<shell::ConfigExtra>());
        } catch (const nlohmann::json::exception& e) {
            // The library's exception knows nothing of the file, so it is rethrown with the name
            // in front. Only JSON exceptions are caught; another type would pass through
            // unchanged.
            throw std::runtime_error(std::string(file) + ": " + e.what());
        }
        // Validated before it is stored, so a refused config leaves c.Extra as it was.
        shell::RequireValidConfigExtra(*extra, file);
        c.Extra = std::move(extra);
    });
    readers.Set("Money", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        c.Money = features::ConfigMoney::FromJson(json, file);
    });
    readers.Set("MoneyBubble", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        // The area count is optional for this reader: when Area is not loaded it passes 0 and goes
        // on, unlike the readers that throw.
        c.MoneyBubble = features::ConfigMoneyBubble::FromJson(json, file, &features::RewardAssets::Of(c),
                                                              c.Area != nullptr ? c.Area->Count : 0);
    });
    // The scenes' areas and levels are checked against the area split.
    readers.Set("Narrative", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        if (c.Area == nullptr) throw std::runtime_error(std::string(file) + ": needs ConfigArea, which is not loaded");
        // Takes the whole area config and not just its count, because levels are checked as well
        // as areas.
        c.Narrative = features::ConfigNarrative::FromJson(json, file, *c.Area);
    });
    readers.Set("Notifs", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        c.Notifs = ConfigNotifsFromJson(json, file);
    });
    readers.Set("Offline", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        if (c.Area == nullptr) throw std::runtime_error(std::string(file) + ": needs ConfigArea, which is not loaded");
        c.Offline = features::ConfigOffline::FromJson(json, file, c.Area->Count);
    });
    // The equipment table is per area: it needs the area count read before it.
    readers.Set("Stuffs", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        if (c.Area == nullptr) throw std::runtime_error(std::string(file) + ": needs ConfigArea, which is not loaded");
        c.Stuffs = features::ConfigStuffs::FromJson(json, file, c.Area->Count);
        // This check works on the whole context, so the field must be stored before the call. It
        // is made from three readers, in table order Stuffs, Tutorial, Upgrades: here the other
        // two are still unread, and only the call from Upgrades comes when all three are present.
        // Moving one of those rows changes what each call can see.
        features::RequireIdleLoopConfigs(c);
    });
    readers.Set("Supplies", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        c.Supplies = features::ConfigSupplies::FromJson(json, file);
    });
    readers.Set("Subs", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        if (c.Area == nullptr) throw std::runtime_error(std::string(file) + ": needs ConfigArea, which is not loaded");
        // Needs the area count as a hard condition and also the reward assets taken from the same
        // context.
        c.Subs = features::ConfigSubs::FromJson(json, file, c.Area->Count, &features::RewardAssets::Of(c));
    });
    readers.Set("Upgrades", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        c.Upgrades = features::ConfigUpgrades::FromJson(json, file);
        // By row order this is the last of the three calls, so it is the one that sees Stuffs,
        // Tutorial and Upgrades together; dropping it would leave Upgrades out of the check.
        features::RequireIdleLoopConfigs(c);  // the battery over every HoldMax level
    });
    // The per-area gold arrays need the area count read before them.
    readers.Set("Tasks", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        if (c.Area == nullptr) throw std::runtime_error(std::string(file) + ": needs ConfigArea, which is not loaded");
        c.Tasks = features::ConfigTasks::FromJson(json, file, c.Area->Count);
    });
    readers.Set("Tutorial", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        c.Tutorial = features::ConfigTutorial::FromJson(json, file);
        // Runs with Stuffs already read but Upgrades not yet, since the Tutorial row stands
        // between them.
        features::RequireIdleLoopConfigs(c);  // the hold hint within the full battery
    });
    readers.Set("Race", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        // Uses 0 areas when Area is absent. Bot skeletons are not resolved here because a reader
        // is given no asset loader; AbModesLoader does that after the assets are loaded.
        c.Race = features::ConfigRace::FromJson(json, file, &features::RewardAssets::Of(c),
                                                c.Area != nullptr ? c.Area->Count : 0);
    });
    readers.Set("StreamerCompetition", [](shell::ConfigsContext& c, const nlohmann::json& json, std::string_view file) {
        // Has the same fallback to 0 areas, so this config can be read in a table where Area has
        // no reader.
        c.StreamerCompetition = features::ConfigStreamerCompetition::FromJson(
            json, file, &features::RewardAssets::Of(c), c.Area != nullptr ? c.Area->Count : 0);
    });
}

}  // namespace tapcast::root
