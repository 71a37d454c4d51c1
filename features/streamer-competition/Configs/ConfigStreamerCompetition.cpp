/*
 * Turns the competition's asset JSON into a settings object and refuses values the running
 * competition could not work with. FromJson fills a fresh object, keeps the rewards in a temporary
 * registry while reading, runs Validate over the result and then hands the rewards to the caller's
 * registry. Validate can also be called alone on settings changed after loading. It stops at the
 * first fault and checks the tier rows before the reward places, because the highest legal place
 * follows from the number of bots.
 */
#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "features/rewards/Configs/RewardAssets.h"
#include "features/triggers/Configs/TriggerAssets.h"
#include "game/shell/configs/ConfigJsonCurve.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "game/shell/models/RewardKinds.h"

namespace tapcast::features {

namespace {

using shell::ConfigJsonReader;

// Builds one message form for the checks here, such as: file: field "BotDifficultyTiers[2].Count":
// must not be negative. The noreturn mark lets Validate go on after a check without an else, as
// the checked value is known to be good from there.
[[noreturn]] void Fail(std::string_view file, std::string_view field, std::string_view what) {
    throw std::runtime_error(fmt::format("{}: field \"{}\": {}", file, field, what));
}

// The order the rows must have. Tuning addresses a row by its index, so a swapped pair would send
// a tuned value to the wrong tier.
constexpr EBotDifficultyTier kTierOrder[] = {EBotDifficultyTier::Easy, EBotDifficultyTier::Mid,
                                             EBotDifficultyTier::Challenging, EBotDifficultyTier::Rival};


// Finite keys alone are not enough, since steep tangents can still overflow between two keys. The
// curve is therefore also sampled over [0, 1], the range the service clamps its elapsed share to.
// An infinite or NaN sample would spread into a bot's progress and from there into the ranking.
bool IsFiniteCurve(const platform::scene::AnimationCurve& curve) {
    if (curve.IsEmpty() || !shell::AreCurveKeysFinite(curve)) return false;
    // 101 samples, from 0.00 to 1.00 in steps of 0.01, with both ends included.
    for (int i = 0; i <= 100; ++i)
        if (!std::isfinite(curve.Evaluate(static_cast<float>(i) / 100.0f))) return false;
    return true;
}

}  // namespace

// Used as the initial value of BotNames, so settings without that key draw from this list. Names
// are drawn with repetition, so there may be fewer names than bots. A list that is present but
// empty replaces this one, and the service then makes numbered names.
std::vector<std::string> ConfigStreamerCompetition::DefaultBotNames() {
    return {"StreamMaster",     "VibeQueen",          "GameWizard",         "PixelPro",          "StreamDreamer",
            "StreamTitan",      "ViewMagnet",         "FameSeeker",         "ContentKing",       "StreamQueen",
            "LiveLegend",       "FollowerFiend",      "GamingGuru",         "StreamStar",        "VocalViking",
            "TrendSetter",      "CloudNinja",         "DigitalDiva",        "PixelPunisher",     "ByteBaron",
            "CodeCrusher",      "MouseMaster",        "KeyboardKing",       "ScreenHero",        "ClickCommander",
            "DataDestroyer",    "SyntaxSlayer",       "LogicLord",          "BitBattler",        "MemeMachine",
            "StreamSavage",     "ViewVortex",         "FollowFarmer",       "SubScavenger",      "DonoDemon",
            "BitsBaron",        "ChatChampion",       "EmoteEmperor",       "RaidRuler",         "HostHero",
            "GiftGuru",         "PrimePatron",        "ModMaster",          "BanBaron",          "TimeoutTitan",
            "PurgeProdigy",     "SpamStopper",        "LinkLimiter",        "CapsCrusher",       "FilterFiend",
            "AutoModAce",       "ShieldSage",         "GuardianGuru",       "ProtectPro",        "SafetySpecialist",
            "RuleRanger",       "WatchWizard",        "LurkerLord",         "ViewerViking",      "FanFavorite",
            "SubscriberSage",   "SupportSaint",       "RegularRoyal",       "LoyaltyLegend",     "DevotedDuke",
            "FaithfulFan",      "TrustyTrooper",      "ReliableRenegade",   "DependableDemon",   "TrustworthyTitan",
            "StreamStalwart",   "ViewingVeteran",     "WatchingWarrior",    "ContentConnoisseur", "EntertainmentExpert",
            "ShowSavant",       "PerformancePro",     "BroadcastBuff",      "AirwaveAce",        "TransmissionTitan",
            "SignalSage",       "WaveWizard",         "BeamBaron",          "CastCaptain",       "ChannelChief",
            "ProgramPrince",    "ScreenSovereign",    "MonitorMonarch",     "DisplayDuke",       "PlayerPotentate",
            "VideoViscount",    "MediaMarquis",       "ContentCount",       "StreamerSultan",    "BroadcasterBaron"};
}

// Starts at 1 for the player. The default tiers give 1 + 29 + 50 + 15 + 5 = 100. A negative count
// adds nothing, so the result stays at least 1 even on settings that have not been through
// Validate.
int ConfigStreamerCompetition::CompetitorCount() const {
    int count = 1;
    for (const BotDifficultyTier& tier : BotDifficultyTiers) count += tier.Count > 0 ? tier.Count : 0;
    return count;
}

void ConfigStreamerCompetition::Validate(const ConfigStreamerCompetition& c, std::string_view file) {
    // A countdown of 0 never fires, and a duration of 0 has no elapsed share.
    if (c.CompetitionDurationSeconds < 1) Fail(file, "CompetitionDurationSeconds", "must be at least 1");
    if (c.CompetitionCooldownSeconds < 1) Fail(file, "CompetitionCooldownSeconds", "must be at least 1");
    // Trigger() is null when no asset was set. This is required even when IsEnabled is false, as
    // no check here looks at that flag.
    if (c.Trigger() == nullptr) Fail(file, "CompetitionTrigger", "the unlock rule is missing");
    if (c.BotDifficultyTiers.size() != std::size(kTierOrder))
        Fail(file, "BotDifficultyTiers", "needs four rows: Easy, Mid, Challenging, Rival");
    long bots = 0;
    // The size was checked just above, so indexing kTierOrder with i stays in range.
    for (std::size_t i = 0; i < c.BotDifficultyTiers.size(); ++i) {
        const BotDifficultyTier& tier = c.BotDifficultyTiers[i];
        const std::string at = fmt::format("BotDifficultyTiers[{}]", i);
        if (tier.DifficultyTier != kTierOrder[i])
            Fail(file, at + ".DifficultyTier", "the rows go Easy, Mid, Challenging, Rival");
        if (tier.Count < 0) Fail(file, at + ".Count", "must not be negative");
        bots += tier.Count;
        const auto [x, y] = tier.ProgressionRateRange;
        // The ends are the limits of a bot's ProgressMultiplier. A negative one would let a bot
        // lose progress over time. Zero is accepted and leaves the bot standing still.
        if (!std::isfinite(x) || !std::isfinite(y) || x < 0 || y < 0)
            Fail(file, at + ".ProgressionRateRange", "both ends must be finite and not negative");
    }
    // Comes before CompetitorCount is used below, so the reward places are compared with at most
    // 1000 competitors: kMaxBots and the player.
    if (bots > kMaxBots) Fail(file, "BotDifficultyTiers", fmt::format("{} bots, at most {} are allowed", bots, kMaxBots));
    // Written as a negated range so that NaN fails too, since both comparisons are false for it.
    // The bound below 1 keeps a bot's factor 1 + v above zero: 0.02 gives about 0.98 to 1.02,
    // while 1 could stop a bot for a tick.
    if (!(c.MicroVarianceRange >= 0 && c.MicroVarianceRange < 1))
        Fail(file, "MicroVarianceRange", "must be in [0, 1)");
    if (!IsFiniteCurve(c.SteadyProgressionCurve)) Fail(file, "SteadyProgressionCurve", "must have finite keys");
    if (!IsFiniteCurve(c.EarlyBurstProgressionCurve)) Fail(file, "EarlyBurstProgressionCurve", "must have finite keys");
    if (!IsFiniteCurve(c.LateSurgeProgressionCurve)) Fail(file, "LateSurgeProgressionCurve", "must have finite keys");
    const int competitors = c.CompetitorCount();
    for (std::size_t i = 0; i < c.TopPositionRewards.size(); ++i) {
        const PositionSpecificReward& top = c.TopPositionRewards[i];
        const std::string at = fmt::format("TopPositionRewards[{}]", i);
        // Places are 1-based. With the default tiers the last legal one is 100; a later place
        // would hold a prize nobody can reach.
        if (top.Position < 1 || top.Position > competitors)
            Fail(file, at + ".Position", fmt::format("must be a place from 1 to {}", competitors));
        // dynamic_cast gives null for a null pointer as well, so a missing asset and an asset of
        // another kind fail with the same message.
        if (dynamic_cast<shell::RewardGoldFixed*>(top.GoldReward().get()) == nullptr)
            Fail(file, at + "._goldReward", "a fixed gold reward asset is needed");
        // An empty group list passes: the place then pays its gold alone.
        for (std::size_t g = 0; g < top.PossibleConsumableGroups.size(); ++g)
            if (dynamic_cast<shell::RewardSupplyFixed*>(top.PossibleConsumableGroups[g].Reward().get()) == nullptr)
                Fail(file, fmt::format("{}.PossibleConsumableGroups[{}]._reward", at, g), "a fixed supply reward asset is needed");
    }
    // Ranges may overlap one another or a top place. That is not a fault, because the service
    // leaves a place that already has an entry as it is, so top places win over ranges and earlier
    // ranges over later ones.
    for (std::size_t i = 0; i < c.RangeRewards.size(); ++i) {
        const PositionRangeReward& range = c.RangeRewards[i];
        const std::string at = fmt::format("RangeRewards[{}]", i);
        if (range.Reward() == nullptr) Fail(file, at + "._reward", "the reward asset is not set");
        if (range.StartPosition < 1) Fail(file, at + ".StartPosition", "must be at least 1");
        if (range.EndPosition < range.StartPosition) Fail(file, at + ".EndPosition", "must not be below StartPosition");
        // StartPosition needs no upper check of its own, since it is not above EndPosition.
        if (range.EndPosition > competitors)
            Fail(file, at + ".EndPosition", fmt::format("must be at most the {} competitors", competitors));
    }
}

// With a null rewardAssets the rewards are held by the returned settings alone. The caller's
// registry is not touched until the whole file has been read and validated.
std::shared_ptr<ConfigStreamerCompetition> ConfigStreamerCompetition::FromJson(const nlohmann::json& json,
                                                                               std::string_view file,
                                                                               RewardAssets* rewardAssets, int areasCount) {
    const ConfigJsonReader r(json, file);
    auto c = std::make_shared<ConfigStreamerCompetition>();
    c->IsEnabled = r.Bool("IsEnabled");
    c->CompetitionTriggerArea = r.Int("CompetitionTriggerArea");
    c->CompetitionTrigger = TriggerAssets::ReadAssetField(r, "CompetitionTrigger");
    c->CompetitionDurationSeconds = r.Int("CompetitionDurationSeconds");
    c->CompetitionCooldownSeconds = r.Int("CompetitionCooldownSeconds");
    // Keys behind Has are optional and keep the default from the header when absent.
    if (r.Has("BotCount")) c->BotCount = r.Int("BotCount");
    if (r.Has("BotDifficultyTiers")) {
        // The new object already holds the four default rows. Without the clear, four rows from
        // the file would make eight and fail the size check.
        c->BotDifficultyTiers.clear();
        const nlohmann::json& tiers = r.Array("BotDifficultyTiers");
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            const ConfigJsonReader row = r.Entry("BotDifficultyTiers", i);
            BotDifficultyTier& tier = c->BotDifficultyTiers.emplace_back();
            tier.DifficultyTier = row.Enum<EBotDifficultyTier>("DifficultyTier");
            tier.Count = row.Int("Count");
            const ConfigJsonReader range = row.Object("ProgressionRateRange");
            // x is the lower end of the multiplier and y the upper, the order in which the service
            // passes them to its random draw.
            tier.ProgressionRateRange = {range.Float("x"), range.Float("y")};
        }
    }
    if (r.Has("BotNames")) c->BotNames = shell::ReadStrings(r, "BotNames");
    c->SteadyProgressionCurve = shell::ReadCurve(r, "SteadyProgressionCurve");
    c->EarlyBurstProgressionCurve = shell::ReadCurve(r, "EarlyBurstProgressionCurve");
    c->LateSurgeProgressionCurve = shell::ReadCurve(r, "LateSurgeProgressionCurve");
    if (r.Has("MicroVarianceRange")) c->MicroVarianceRange = r.Float("MicroVarianceRange");
    // The rewards go into a registry of their own first, so a fault leaves the mode's as it was.
    RewardAssets local;
    const nlohmann::json& tops = r.Array("TopPositionRewards");
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const ConfigJsonReader entry = r.Entry("TopPositionRewards", i);
        PositionSpecificReward& top = c->TopPositionRewards.emplace_back();
        top.Position = entry.Int("Position");
        // The rewards are read against the local registry, here and for the groups and ranges
        // below, so they meet one another before they meet those of the mode.
        top._goldReward = RewardAssets::ReadAssetField(entry, "_goldReward", &local, areasCount);
        const nlohmann::json& groups = entry.Array("PossibleConsumableGroups");
        for (std::size_t g = 0; g < groups.size(); ++g)
            top.PossibleConsumableGroups.push_back(
                {RewardAssets::ReadAssetField(entry.Entry("PossibleConsumableGroups", g), "_reward", &local, areasCount)});
    }
    const nlohmann::json& ranges = r.Array("RangeRewards");
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const ConfigJsonReader entry = r.Entry("RangeRewards", i);
        PositionRangeReward& range = c->RangeRewards.emplace_back();
        range.StartPosition = entry.Int("StartPosition");
        range.EndPosition = entry.Int("EndPosition");
        range._reward = RewardAssets::ReadAssetField(entry, "_reward", &local, areasCount);
    }
    c->EnableSubsRewardOnTimeLeap = r.Bool("EnableSubsRewardOnTimeLeap");
    c->DebugUi = r.Bool("DebugUi");
    // Must stay ahead of the hand-over below, or rewards of rejected settings would reach the
    // mode's registry.
    Validate(*c, file);
    if (rewardAssets != nullptr) {
        // An invalid_argument from the registry carries no file or field, so it is reported again
        // through the reader under the name of the list the reward came from.
        const auto add = [&](const std::shared_ptr<shell::ConfigReward>& asset, std::string_view field) {
            try {
                rewardAssets->Add(asset);
            } catch (const std::invalid_argument& e) {
                r.Fail(field, e.what());
            }
        };
        for (const PositionSpecificReward& top : c->TopPositionRewards) {
            add(top._goldReward, "TopPositionRewards");
            for (const ConsumableRewardGroup& group : top.PossibleConsumableGroups) add(group._reward, "TopPositionRewards");
        }
        for (const PositionRangeReward& range : c->RangeRewards) add(range._reward, "RangeRewards");
    }
    return c;
}

}  // namespace tapcast::features
