/*
 * Turns a mode's race JSON into a checked ConfigRace and later gives its bots their skeleton data.
 * FromJson reads the fields, builds each bot through the asset class its kind names, then runs
 * Validate; only a config that passes hands its rewards to the caller's registry. Faults there are
 * thrown, naming the file and the field. ResolveBotSkeletons is a separate step that needs an
 * asset loader and returns its error as text instead. Validate does not look at skeleton keys or
 * animation names, so a config can pass it and still fail there.
 */
#include "features/race/Configs/ConfigRace.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "features/rewards/Configs/RewardAssets.h"
#include "features/triggers/Configs/TriggerAssets.h"
#include "game/shell/configs/ConfigJsonCurve.h"
#include "game/shell/configs/ConfigJsonReader.h"

namespace tapcast::features {

namespace {

using shell::ConfigJsonReader;

// The coarsest planning grid: the planner samples the curve at N >= 200 points of [0, 1].
constexpr int kCoarsestSamples = 200;

// TAsset fixes the difficulty: the constructor of its _bot sets it, so none is read from the JSON.
// The local reference points into the new asset, so the fields are filled in place.
// BotSkeletonData stays null here, since only its key is read.
template <class TAsset>
std::shared_ptr<ConfigRaceBot> ReadBot(const ConfigJsonReader& fields) {
    auto asset = std::make_shared<TAsset>();
    RaceBotBase& bot = asset->_bot;
    bot.ID = fields.Int("ID");
    bot.BotName = fields.String("BotName");
    // An absent key is no fault at this point; ResolveBotSkeletons refuses an empty one.
    bot.BotSkeletonDataAsset = fields.OptionalString("BotSkeletonDataAsset");
    bot.StartAnimations = shell::ReadStrings(fields, "StartAnimations");
    bot.ActiveRaceAnimations = shell::ReadStrings(fields, "ActiveRaceAnimations");
    bot.WinAnimations = shell::ReadStrings(fields, "WinAnimations");
    bot.LoseAnimations = shell::ReadStrings(fields, "LoseAnimations");
    bot.MinUpgradeCount = fields.Int("MinUpgradeCount");
    bot.MaxUpgradeCount = fields.Int("MaxUpgradeCount");
    bot.UpgradeFrequencyCurve = shell::ReadCurve(fields, "UpgradeFrequencyCurve");
    return asset;
}

// Picks the bot's class by an exact match of AssetKind: "ConfigRaceBotHard" gives that class,
// while "Hard" alone ends in the failure at the bottom.
std::shared_ptr<ConfigRaceBot> ReadBotAsset(const ConfigJsonReader& item) {
    const ConfigJsonReader asset = item.Object("Bot");
    const std::string& kind = asset.String("AssetKind");
    const ConfigJsonReader fields = asset.Object("_bot");
    if (kind == "ConfigRaceBotEasy") return ReadBot<ConfigRaceBotEasy>(fields);
    if (kind == "ConfigRaceBotMedium") return ReadBot<ConfigRaceBotMedium>(fields);
    if (kind == "ConfigRaceBotHard") return ReadBot<ConfigRaceBotHard>(fields);
    asset.Fail("AssetKind", fmt::format("\"{}\" is no race bot asset kind", kind));
}

[[noreturn]] void Fail(std::string_view file, std::string_view field, std::string_view what) {
    throw std::runtime_error(fmt::format("{}: field \"{}\": {}", file, field, what));
}

}  // namespace

bool ConfigRace::IsUsableCurve(const platform::scene::AnimationCurve& curve) {
    if (!shell::AreCurveKeysFinite(curve)) return false;
    bool positive = false;
    // Both ends are sampled, as the index is divided by 199: i = 0 gives 0 and i = 199 gives 1. A
    // curve that is above 0 only between 0.001 and 0.004 is refused, because the first two samples
    // fall at 0 and about 0.005.
    for (int i = 0; i < kCoarsestSamples; ++i) {
        const float v = curve.Evaluate(static_cast<float>(i) / static_cast<float>(kCoarsestSamples - 1));
        // Finite keys do not ensure finite values between them, since very large keys or tangents
        // can overflow in the interpolation.
        if (!std::isfinite(v)) return false;
        if (v > 0) positive = true;
    }
    return positive;
}

// Stops at the first broken rule, so one throw reports one field.
void ConfigRace::Validate(const ConfigRace& c, std::string_view file) {
    // A countdown of 0 would leave an offer, a race or a cooldown without end.
    if (c.SecsUntilStart < 1) Fail(file, "SecsUntilStart", "must be at least 1");
    if (c.RaceDurationSeconds < 1) Fail(file, "RaceDurationSeconds", "must be at least 1");
    if (c.RaceCooldownSeconds < 1) Fail(file, "RaceCooldownSeconds", "must be at least 1");
    if (c.Trigger() == nullptr) Fail(file, "RaceTrigger", "the unlock rule is missing");
    if (!std::isfinite(c.RaceTriggerAreaMaxProgress))
        Fail(file, "RaceTriggerAreaMaxProgress", "must be a finite number");
    if (c.PossibleRewards.empty()) Fail(file, "PossibleRewards", "needs at least one reward");
    for (std::size_t i = 0; i < c.PossibleRewards.size(); ++i)
        if (c.PossibleRewards[i].Reward() == nullptr)
            Fail(file, fmt::format("PossibleRewards[{}]._reward", i), "the reward asset is not set");
    bool hasEasy = false;
    std::set<int> ids;
    for (std::size_t i = 0; i < c.AvailableBots.size(); ++i) {
        const std::string at = fmt::format("AvailableBots[{}].Bot", i);
        if (c.AvailableBots[i].Bot == nullptr) Fail(file, at, "the bot asset is not set");
        const RaceBotBase& bot = c.AvailableBots[i].Bot->Inst();
        if (bot.Difficulty() == shell::BotDifficulty::Easy) hasEasy = true;
        // A race finds its configured bot again by ID and takes the first match, so a second bot
        // with the same ID could never be reached.
        if (!ids.insert(bot.ID).second) Fail(file, at + "._bot.ID", fmt::format("{} is used by another bot", bot.ID));
        if (bot.MinUpgradeCount < 1) Fail(file, at + "._bot.MinUpgradeCount", "must be at least 1");
        if (bot.MaxUpgradeCount < bot.MinUpgradeCount)
            Fail(file, at + "._bot.MaxUpgradeCount", "must not be below MinUpgradeCount");
        if (!IsUsableCurve(bot.UpgradeFrequencyCurve))
            Fail(file, at + "._bot.UpgradeFrequencyCurve", "must be finite and positive somewhere in [0, 1]");
    }
    // An empty bot list ends here too, as the loop above then never sets the flag.
    if (!hasEasy) Fail(file, "AvailableBots", "needs an Easy bot, the fallback of every difficulty");
    for (std::size_t i = 0; i < c.BotUpgradeMultipliersPerArea.size(); ++i) {
        const float m = c.BotUpgradeMultipliersPerArea[i];
        // The sign test alone would let NaN through, because NaN < 0 is false. A multiplier of 0
        // is accepted.
        if (!std::isfinite(m) || m < 0)
            Fail(file, fmt::format("BotUpgradeMultipliersPerArea[{}]", i), "must be finite and not negative");
    }
}

std::shared_ptr<ConfigRace> ConfigRace::FromJson(const nlohmann::json& json, std::string_view file,
                                                 RewardAssets* rewardAssets, int areasCount) {
    const ConfigJsonReader r(json, file);
    auto c = std::make_shared<ConfigRace>();
    c->IsEnabled = r.Bool("IsEnabled");
    c->RaceTriggerArea = r.Int("RaceTriggerArea");
    c->RaceTriggerAreaMax = r.Int("RaceTriggerAreaMax");
    c->RaceTriggerAreaMaxProgress = r.Float("RaceTriggerAreaMaxProgress");
    c->RaceTrigger = TriggerAssets::ReadAssetField(r, "RaceTrigger");
    c->SecsUntilStart = r.Int("SecsUntilStart");
    c->RaceDurationSeconds = r.Int("RaceDurationSeconds");
    c->RaceCooldownSeconds = r.Int("RaceCooldownSeconds");
    const nlohmann::json& bots = r.Array("AvailableBots");
    for (std::size_t i = 0; i < bots.size(); ++i) c->AvailableBots.push_back({ReadBotAsset(r.Entry("AvailableBots", i))});
    c->BotUpgradeMultipliersPerArea = r.Floats("BotUpgradeMultipliersPerArea");
    // The rewards go into a registry of their own first, so a fault leaves the mode's as it was.
    RewardAssets local;
    const nlohmann::json& rewards = r.Array("PossibleRewards");
    for (std::size_t i = 0; i < rewards.size(); ++i)
        c->PossibleRewards.push_back({RewardAssets::ReadAssetField(r.Entry("PossibleRewards", i), "_reward", &local, areasCount)});
    c->DebugUi = r.Bool("DebugUi");
    Validate(*c, file);
    if (rewardAssets != nullptr)
        for (const FixedRaceReward& reward : c->PossibleRewards) {
            try {
                rewardAssets->Add(reward._reward);
            } catch (const std::invalid_argument& e) {
                // std::invalid_argument is not a std::runtime_error, the type promised to callers,
                // so it is turned into the reader's own failure with the file and field.
                r.Fail("PossibleRewards", e.what());
            }
        }
    return c;
}

}  // namespace tapcast::features

namespace tapcast::features {

std::string ConfigRace::BotSkeletonPath(std::string_view key) { return fmt::format("world/skeletons/{}.json", key); }

// Returns at the first fault: bots before it keep the data already loaded, and later ones get none
// from this call.
std::string ConfigRace::ResolveBotSkeletons(ConfigRace& config, platform::AssetLoader& assets, std::string_view file) {
    for (std::size_t i = 0; i < config.AvailableBots.size(); ++i) {
        if (!config.AvailableBots[i].Bot) continue;  // refused by Validate
        RaceBotBase& bot = config.AvailableBots[i].Bot->Inst();
        const std::string field = fmt::format("AvailableBots[{}].Bot._bot", i);
        if (bot.BotSkeletonDataAsset.empty())
            return fmt::format("{}: {}.BotSkeletonDataAsset: a skeleton key is expected", file, field);
        const std::string path = BotSkeletonPath(bot.BotSkeletonDataAsset);
        try {
            bot.BotSkeletonData = platform::skeleton::SkeletonAsset::Load(assets, path);
        } catch (const std::exception& e) {
            return fmt::format("{}: {}.BotSkeletonDataAsset: no skeleton data for \"{}\" ({})", file, field,
                               bot.BotSkeletonDataAsset, e.what());
        }
        // Each list is paired with its field name so the error can point at the entry: a bad first
        // win animation of the second bot is reported at
        // AvailableBots[1].Bot._bot.WinAnimations[0]. An empty list passes.
        const std::pair<const char*, const std::vector<std::string>*> lists[] = {
            {"StartAnimations", &bot.StartAnimations},
            {"ActiveRaceAnimations", &bot.ActiveRaceAnimations},
            {"WinAnimations", &bot.WinAnimations},
            {"LoseAnimations", &bot.LoseAnimations},
        };
        for (const auto& [name, list] : lists)
            for (std::size_t k = 0; k < list->size(); ++k)
                if (bot.BotSkeletonData->FindAnimation((*list)[k]) == nullptr)
                    return fmt::format("{}: {}.{}[{}]: \"{}\" is not an animation of {}", file, field, name, k, (*list)[k], path);
    }
    return {};
}

}  // namespace tapcast::features
