/*
 * Overlays remotely tuned values on the loaded configs, in place. ApplyRemoteKeys reads each key
 * with the config's present value as the fallback, then takes back combinations that the piggy and
 * idle-loop checks refuse. ForceSwitchesOn writes some of the same switches, so whichever of the
 * two runs later decides them. Dump and ForcedSwitchesWarning only read, and show the values at
 * the moment of the call. A config that is not loaded is skipped throughout, and AbsentConfigs
 * names it. RetrieveRemoteTuning wraps the configs for the mode manager and keeps the wrapper
 * alive until the retrieval ends.
 */
#include "game/root/remote/RemoteTunedConfigs.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "features/area/Configs/IdleLoopConfigCheck.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/gold/Configs/PiggyConfigCheck.h"
#include "features/money-bubble/Configs/ConfigMoneyBubble.h"
#include "features/money/Configs/ConfigMoney.h"
#include "features/offline-income/Configs/ConfigOffline.h"
#include "features/race/Configs/ConfigRace.h"
#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "features/triggers/Configs/TriggerAreaProgress.h"
#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigFields.h"
#include "game/shell/types/ConfigExtra.h"
#include "modules/remote/DM_RemoteConfigHelper.h"
#include "platform/text/Numbers.h"

namespace tapcast::root {

namespace {

using features::BotDifficultyTier;
using features::TriggerAreaProgress;
using features::TriggerBase;
using modules::RemoteRange;

// The limits passed along with a key: a share of an area from 0 to 1, lengths and counts that have
// to be at least 1, and amounts that may be 0. A key read without one of these has no limit set
// here.
constexpr RemoteRange<float> AREA_PROGRESS{0.0f, 1.0f};
constexpr RemoteRange<std::int32_t> AT_LEAST_ONE{1, std::numeric_limits<std::int32_t>::max()};
constexpr RemoteRange<std::int32_t> NOT_NEGATIVE{0, std::numeric_limits<std::int32_t>::max()};
constexpr RemoteRange<float> NOT_NEGATIVE_FLOAT{0.0f, std::numeric_limits<float>::max()};

// The competition's tier rows, by index, with their keys.
struct TierKeys {
    // Index into both BotDifficultyTiers and TIER_DUMP_NAMES, so a new tier needs an entry in
    // each, and the row count in TierRow's message has to follow.
    std::size_t row;
    std::string_view minKey;
    std::string_view maxKey;
};
constexpr TierKeys TIER_KEYS[] = {
    {0, "sc_bot_easy_min_tobrin", "sc_bot_easy_max_tobrin"},
    {1, "sc_bot_mid_min_tobrin", "sc_bot_mid_max_tobrin"},
    {2, "sc_bot_challenging_min_tobrin", "sc_bot_challenging_max_tobrin"},
    {3, "sc_bot_rival_min_tobrin", "sc_bot_rival_max_tobrin"},
};
// In row order, not looked up by name: reordering this list alone would put the wrong label on a
// tier in the dump.
constexpr std::string_view TIER_DUMP_NAMES[] = {"BotEasy", "BotMid", "BotChallenging", "BotRival"};

// Null for a null trigger and for a trigger of another type, so callers need one test before they
// touch Progress.
TriggerAreaProgress* AsAreaProgress(TriggerBase* trigger) { return dynamic_cast<TriggerAreaProgress*>(trigger); }

// The bounds check behind each tier access. A table of 3 rows passes for rows 0 to 2 and throws
// for row 3, with the actual size in the message. The reference points into the config, so writing
// through it changes the config.
BotDifficultyTier& TierRow(features::ConfigStreamerCompetition& competition, std::size_t row) {
    if (row >= competition.BotDifficultyTiers.size())
        throw std::invalid_argument("remote tuning: ConfigStreamerCompetition.BotDifficultyTiers has " +
                                    std::to_string(competition.BotDifficultyTiers.size()) + " rows, 4 are needed");
    return competition.BotDifficultyTiers[row];
}

// One overload for each value type the dump prints; AppendLine picks by the field's type. Without
// the one for bool, a switch would be promoted to int and print as a number.
std::string Text(bool v) { return v ? "True" : "False"; }
std::string Text(int v) { return platform::Numbers::ToString(static_cast<std::int32_t>(v)); }
std::string Text(float v) { return platform::Numbers::ToString(v); }
std::string Text(const BotDifficultyTier::Range& r) { return "(" + Text(r.x) + ", " + Text(r.y) + ")"; }

// The line break comes first, so the finished text starts on a new line after whatever a caller
// puts before it and ends without an empty line. A new field type needs a Text overload, or this
// does not compile.
template <class T>
void AppendLine(std::string& out, std::string_view name, const T& value) {
    out += "\n ";
    out += name;
    out += " = ";
    out += Text(value);
}

}  // namespace

// Lists the configs this class tunes, so a config added to the code below belongs here too, or its
// absence goes unreported.
std::vector<std::string> RemoteTunedConfigs::AbsentConfigs() const {
    const shell::ConfigsContext& c = configs_;
    const auto absent = shell::detail::NamesOfUnset({
        TAPCAST_CONFIG_FIELD(c.Donates), TAPCAST_CONFIG_FIELD(c.MoneyBubble), TAPCAST_CONFIG_FIELD(c.Area),
        TAPCAST_CONFIG_FIELD(c.Stuffs), TAPCAST_CONFIG_FIELD(c.Money), TAPCAST_CONFIG_FIELD(c.Upgrades),
        TAPCAST_CONFIG_FIELD(c.Offline), TAPCAST_CONFIG_FIELD(c.Race), TAPCAST_CONFIG_FIELD(c.Extra),
        TAPCAST_CONFIG_FIELD(c.StreamerCompetition),
    });
    std::vector<std::string> names;
    // Keeps what follows the first dot: "c.Donates" gives "Donates". For a name with no dot, npos
    // + 1 wraps to 0 and the name stays whole.
    for (std::string_view name : absent) names.emplace_back(name.substr(name.find('.') + 1));
    return names;
}

// Ignores the present values and can be repeated without further effect. Donates holds two of the
// switches, so it is tested twice.
void RemoteTunedConfigs::ForceSwitchesOn() {
    if (configs_.MoneyBubble) configs_.MoneyBubble->IsGoldenBubbleEnabled = true;
    if (configs_.Area) configs_.Area->IsPostponedAreaRelocateEnabled = true;
    if (configs_.Stuffs) configs_.Stuffs->IsDelayedUpgradesFeatureEnabled = true;
    if (configs_.Donates) configs_.Donates->UseExtendedAdSkipTicketDonateShop = true;
    if (configs_.Race) configs_.Race->IsEnabled = true;
    if (configs_.Donates) configs_.Donates->EnableDonateShopIcon = true;
}

// Reads the switches and does not assume them on: called before ForceSwitchesOn it shows the
// asset's or the tuned values, after it "True". With no configs loaded only the heading remains.
std::string RemoteTunedConfigs::ForcedSwitchesWarning() const {
    std::string out =
        "Warning: These settings are hardcoded for AB test winners (v224). Changes in the Inspector won't take effect: ";
    if (configs_.MoneyBubble)
        out += "\n configs.MoneyBubble.IsGoldenBubbleEnabled = " + Text(configs_.MoneyBubble->IsGoldenBubbleEnabled);
    if (configs_.Area)
        out += "\n configs.Area.IsPostponedAreaRelocateEnabled = " + Text(configs_.Area->IsPostponedAreaRelocateEnabled);
    if (configs_.Stuffs)
        out += "\n configs.Stuffs.IsDelayedUpgradesFeatureEnabled = " + Text(configs_.Stuffs->IsDelayedUpgradesFeatureEnabled);
    if (configs_.Donates)
        out += "\n configs.Donates.UseExtendedAdSkipTicketDonateShop = " +
               Text(configs_.Donates->UseExtendedAdSkipTicketDonateShop);
    return out;
}

// The blocks follow the order of ApplyRemoteKeys, which is why one config can appear in several
// places. Missing configs leave out their lines, so the text can be empty. It throws, through
// TierRow, when a loaded competition config has too few tiers.
std::string RemoteTunedConfigs::Dump() const {
    const features::ConfigDonates* donates = configs_.Donates.get();
    const features::ConfigMoney* money = configs_.Money.get();
    const features::ConfigUpgrades* upgrades = configs_.Upgrades.get();
    const features::ConfigRace* race = configs_.Race.get();
    // Not const like the pointers above, because TierRow takes a mutable config; nothing is
    // written through it here.
    features::ConfigStreamerCompetition* competition = configs_.StreamerCompetition.get();

    std::string out;
    if (donates) AppendLine(out, "UseExtendedAdSkipTicketDonateShop", donates->UseExtendedAdSkipTicketDonateShop);
    if (configs_.MoneyBubble) AppendLine(out, "IsGoldenBubbleEnabled", configs_.MoneyBubble->IsGoldenBubbleEnabled);
    if (configs_.Area) AppendLine(out, "IsPostponedAreaRelocateEnabled", configs_.Area->IsPostponedAreaRelocateEnabled);
    if (configs_.Stuffs) AppendLine(out, "IsDelayedUpgradesFeatureEnabled", configs_.Stuffs->IsDelayedUpgradesFeatureEnabled);
    if (money) AppendLine(out, "HoldDurationMax", money->HoldDurationMax);
    if (upgrades) {
        AppendLine(out, "HoldMax_ValueBase", upgrades->Get(shell::EUpgradeId::HoldMax).ValueBase);
        AppendLine(out, "HoldMax_ValueDelta", upgrades->Get(shell::EUpgradeId::HoldMax).ValueDelta);
    }
    if (money) AppendLine(out, "BatteryDrainSpeedMultiplier", money->BatteryDrainSpeedMultiplier);
    if (configs_.Offline) AppendLine(out, "EnableOfflineSubs", configs_.Offline->EnableOfflineSubs);
    if (donates) {
        const auto& piggy = donates->Piggy;
        AppendLine(out, "Piggy.GoldBase", piggy.GoldBase);
        AppendLine(out, "Piggy.PurchsBetweenFill", piggy.PurchsBetweenFill);
        AppendLine(out, "Piggy.GoldMaxBase", piggy.GoldMaxBase);
        AppendLine(out, "Piggy.GoldMaxStepPerArea", piggy.GoldMaxStepPerArea);
        AppendLine(out, "Piggy.IsGoldMaxIncremental", piggy.IsGoldMaxIncremental);
    }
    if (race) {
        const TriggerAreaProgress* raceTrigger = AsAreaProgress(race->Trigger());
        AppendLine(out, "Race.IsEnabled", race->IsEnabled);
        AppendLine(out, "Race.RaceTriggerArea", race->RaceTriggerArea);
        AppendLine(out, "Race.RaceTriggerAreaMax", race->RaceTriggerAreaMax);
        AppendLine(out, "Race.RaceTriggerAreaMaxProgress", race->RaceTriggerAreaMaxProgress);
        // A race with no area-progress trigger has no Progress to show, and the line prints 1, the
        // top of the range, to keep its place.
        AppendLine(out, "Race.Trigger.Progress", raceTrigger ? raceTrigger->Progress : 1.0f);
        AppendLine(out, "Race.RaceDurationSeconds", race->RaceDurationSeconds);
        AppendLine(out, "Race.RaceCooldownSeconds", race->RaceCooldownSeconds);
    }
    if (donates) {
        AppendLine(out, "Donates.EnableDonateShopIcon", donates->EnableDonateShopIcon);
        AppendLine(out, "Donates.AdSkipTicketIAP", donates->AdSkipTicketIAP);
    }
    if (money) AppendLine(out, "Money.GlobalIncomeMultiplier", money->GlobalIncomeMultiplier);
    if (configs_.Extra) AppendLine(out, "Extra.AdsDisableOnlyOnNoAdsIAP", configs_.Extra->AdsDisableOnlyOnNoAdsIAP);
    if (competition) {
        AppendLine(out, "StreamerCompetition.IsEnabled", competition->IsEnabled);
        AppendLine(out, "StreamerCompetition.CompetitionDurationSeconds", competition->CompetitionDurationSeconds);
        AppendLine(out, "StreamerCompetition.CompetitionCooldownSeconds", competition->CompetitionCooldownSeconds);
        AppendLine(out, "StreamerCompetition.CompetitionTriggerArea", competition->CompetitionTriggerArea);
        for (const TierKeys& tier : TIER_KEYS)
            AppendLine(out, "StreamerCompetition." + std::string(TIER_DUMP_NAMES[tier.row]) + ".ProgressionRateRange",
                       TierRow(*competition, tier.row).ProgressionRateRange);
        AppendLine(out, "StreamerCompetition.EnableSubsRewardOnTimeLeap", competition->EnableSubsRewardOnTimeLeap);
    }
    return out;
}

// Each key falls back to the value already in the config, so a second call starts from the tuned
// values and not from the asset's. The order matters at both ends: the snapshot comes before the
// first write and the idle-loop check after the last.
void RemoteTunedConfigs::ApplyRemoteKeys(const modules::DM_RemoteConfigHelper& remote) {
    // Taken before the first write; any later and it would hold tuned values, leaving DropFailing
    // nothing older to go back to.
    const auto assetValues = features::IdleLoopTunedValues::Take(configs_);
    features::ConfigDonates* donates = configs_.Donates.get();
    features::ConfigMoney* money = configs_.Money.get();
    features::ConfigUpgrades* upgrades = configs_.Upgrades.get();
    features::ConfigRace* race = configs_.Race.get();
    features::ConfigStreamerCompetition* competition = configs_.StreamerCompetition.get();
    // The tier rows are checked before any key is read: a short table changes nothing.
    if (competition)
        for (const TierKeys& tier : TIER_KEYS) (void)TierRow(*competition, tier.row);

    if (donates)
        donates->UseExtendedAdSkipTicketDonateShop =
            remote.GetBool("adSkip_tobrin", donates->UseExtendedAdSkipTicketDonateShop);
    if (configs_.MoneyBubble)
        configs_.MoneyBubble->IsGoldenBubbleEnabled =
            remote.GetBool("goldenTip_tobrin", configs_.MoneyBubble->IsGoldenBubbleEnabled);
    // One remote key drives two switches, this one and the delayed upgrades in Stuffs below, so a
    // remote value turns both the same way. Without one, each keeps its own setting.
    if (configs_.Area)
        configs_.Area->IsPostponedAreaRelocateEnabled =
            remote.GetBool("timersUpgrade_tobrin", configs_.Area->IsPostponedAreaRelocateEnabled);
    if (configs_.Stuffs)
        configs_.Stuffs->IsDelayedUpgradesFeatureEnabled =
            remote.GetBool("timersUpgrade_tobrin", configs_.Stuffs->IsDelayedUpgradesFeatureEnabled);
    if (money) money->HoldDurationMax = remote.GetFloat("holdDurationMax_tobrin", money->HoldDurationMax);
    if (upgrades) {
        // Base and delta have separate keys and separate fallbacks, so one can be tuned while the
        // other stays as it was.
        upgrades->SetHoldMax_ValueBase(
            remote.GetFloat("holdMax_valueBase_tobrin", upgrades->Get(shell::EUpgradeId::HoldMax).ValueBase));
        upgrades->SetHoldMax_ValueDelta(
            remote.GetFloat("holdMax_valueDelta_tobrin", upgrades->Get(shell::EUpgradeId::HoldMax).ValueDelta));
    }
    if (money)
        money->BatteryDrainSpeedMultiplier =
            remote.GetFloat("batteryDrainSpeedMultiplier_tobrin", money->BatteryDrainSpeedMultiplier);
    if (configs_.Offline)
        configs_.Offline->EnableOfflineSubs = remote.GetBool("offlineSubs_tobrin", configs_.Offline->EnableOfflineSubs);
    if (donates) {
        // The integers are held to the asset's ranges, and together to the asset's rules.
        auto& piggy = donates->Piggy;
        // A copy and not a reference: `piggy` is overwritten below, and the old amounts are needed
        // for both the warning and the way back.
        const features::ConfigDonates::ConfigPiggy asset = piggy;
        // Without the area config the length of the per-area table stands in for the number of
        // areas, so the check still has a count to work with.
        const int areas = configs_.Area != nullptr ? configs_.Area->Count : static_cast<int>(piggy.FillGoldsAndChancesByArea.size());
        // Has to be evaluated before the reads below, as the same check runs again on the tuned
        // values. The two results together tell a fault that came with the asset from one that the
        // tuning brought in.
        const bool assetFits = features::CheckPiggyConfig(*donates, areas).empty();
        piggy.GoldBase = remote.GetInt("piggy_goldBase_tobrin", piggy.GoldBase, NOT_NEGATIVE);
        piggy.PurchsBetweenFill = remote.GetInt("piggy_purchaseBetweenFill_tobrin", piggy.PurchsBetweenFill, AT_LEAST_ONE);
        piggy.GoldMaxBase = remote.GetInt("piggy_goldMaxBase_tobrin", piggy.GoldMaxBase, NOT_NEGATIVE);
        piggy.GoldMaxStepPerArea = remote.GetInt("piggy_goldMaxStepPerArea_tobrin", piggy.GoldMaxStepPerArea, NOT_NEGATIVE);
        piggy.IsGoldMaxIncremental = remote.GetBool("piggy_isGoldMaxIncremental_tobrin", piggy.IsGoldMaxIncremental);
        // An asset that failed was refused at load; only a fault the tuning made is undone.
        if (const std::string fault = features::CheckPiggyConfig(*donates, areas); assetFits && !fault.empty()) {
            // Logged before the amounts are put back, since the message takes the dropped values
            // from `piggy` itself.
            plix::PlixLogger::Warn(plix::ELogTag::AbMode,
                                   "remote tuning: piggy_goldBase_tobrin = {}, piggy_goldMaxBase_tobrin = {} dropped ({}); the "
                                   "asset's {} and {} are kept",
                                   piggy.GoldBase, piggy.GoldMaxBase, fault, asset.GoldBase, asset.GoldMaxBase);
            // The two amounts go back as a pair. Say the asset has 50 and 200, the tuning brings
            // 300 for the base alone and the check refuses it: both return to 50 and 200, so no
            // mix of old and new remains.
            piggy.GoldBase = asset.GoldBase;
            piggy.GoldMaxBase = asset.GoldMaxBase;
        }
    }
    if (race) {
        race->IsEnabled = remote.GetBool("race_isEnabled_tobrin", race->IsEnabled);
        race->RaceTriggerArea = remote.GetInt("race_triggerArea_tobrin", race->RaceTriggerArea);
        race->RaceTriggerAreaMax = remote.GetInt("race_triggerAreaMax_tobrin", race->RaceTriggerAreaMax);
        race->RaceTriggerAreaMaxProgress =
            remote.GetFloat("race_triggerAreaMaxProgress_tobrin", race->RaceTriggerAreaMaxProgress, AREA_PROGRESS);
        // With another kind of trigger the key is not read at all; the area numbers above belong
        // to the race config itself and are read either way.
        if (TriggerAreaProgress* trigger = AsAreaProgress(race->Trigger()))
            trigger->Progress = remote.GetFloat("race_triggerAreaProgress_tobrin", trigger->Progress, AREA_PROGRESS);
        // Both lengths have to stay at least 1 second, so the range excludes the 0 that the piggy
        // amounts may have.
        race->RaceDurationSeconds = remote.GetInt("race_durationSec_tobrin", race->RaceDurationSeconds, AT_LEAST_ONE);
        race->RaceCooldownSeconds = remote.GetInt("race_cooldownSec_tobrin", race->RaceCooldownSeconds, AT_LEAST_ONE);
    }
    if (donates) {
        donates->EnableDonateShopIcon = remote.GetBool("shopIconEnabled_tobrin", donates->EnableDonateShopIcon);
        donates->AdSkipTicketIAP = remote.GetBool("adSkipIAP_tobrin", donates->AdSkipTicketIAP);
    }
    if (money)
        money->GlobalIncomeMultiplier = remote.GetFloat("global_income_multiplier_tobrin", money->GlobalIncomeMultiplier);
    if (configs_.Extra)
        configs_.Extra->AdsDisableOnlyOnNoAdsIAP =
            remote.GetBool("ads_disable_only_on_no_ads_iap_tobrin", configs_.Extra->AdsDisableOnlyOnNoAdsIAP);
    if (competition) {
        competition->IsEnabled = remote.GetBool("sc_enabled_tobrin", competition->IsEnabled);
        // The rows were checked at the top, so TierRow does not throw here, halfway through the
        // writes.
        for (const TierKeys& tier : TIER_KEYS) {
            BotDifficultyTier& row = TierRow(*competition, tier.row);
            // Each bound falls back to its own old value: a row of (0.5, 1.5) with only the upper
            // key set to 2 becomes (0.5, 2). The row is replaced once both are read.
            const float min = remote.GetFloat(tier.minKey, row.ProgressionRateRange.x, NOT_NEGATIVE_FLOAT);
            const float max = remote.GetFloat(tier.maxKey, row.ProgressionRateRange.y, NOT_NEGATIVE_FLOAT);
            row.ProgressionRateRange = {min, max};
        }
        competition->CompetitionDurationSeconds =
            remote.GetInt("sc_duration_sec_tobrin", competition->CompetitionDurationSeconds, AT_LEAST_ONE);
        competition->CompetitionCooldownSeconds =
            remote.GetInt("sc_cooldown_sec_tobrin", competition->CompetitionCooldownSeconds, AT_LEAST_ONE);
        // Area and progress are tuned together or not at all: unlike the race, a competition with
        // another kind of trigger keeps its trigger area too.
        if (TriggerAreaProgress* trigger = AsAreaProgress(competition->Trigger())) {
            competition->CompetitionTriggerArea = remote.GetInt("sc_trigger_area_tobrin", competition->CompetitionTriggerArea);
            trigger->Progress = remote.GetFloat("sc_area_progress_tobrin", trigger->Progress, AREA_PROGRESS);
        }
        competition->EnableSubsRewardOnTimeLeap =
            remote.GetBool("sc_enableSubsRewardOnTimeLeap_tobrin", competition->EnableSubsRewardOnTimeLeap);
    }
    // A tuned value the idle loop cannot run with goes back to the asset's, with a warning.
    assetValues.DropFailing(configs_);
}

// A coroutine that holds `manager` by reference and `configs` by pointer, so both have to outlive
// the task. Null configs are allowed: the mode is still retrieved, and the manager gets no tuning
// target.
platform::Task<bool> RetrieveRemoteTuning(modules::AbModesManager<shell::EAbMode>& manager, shell::ConfigsContext* configs,
                                          std::function<void(float)> cbProgress, float timeoutSec) {
    // Lives in the coroutine's frame, so the address passed to the manager stays valid while the
    // retrieval is suspended. Returning the inner task without awaiting it would destroy the
    // wrapper too early.
    std::optional<RemoteTunedConfigs> tuned;
    if (configs != nullptr) tuned.emplace(*configs);
    co_return co_await manager.RetrieveModeAsync(tuned ? &*tuned : nullptr, std::move(cbProgress), timeoutSec);
}

}  // namespace tapcast::root
