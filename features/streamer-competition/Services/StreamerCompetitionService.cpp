/*
 * Runs one competition stored in the game model: it creates the competitors and their prizes,
 * moves their progress, ranks them and answers questions about the result. InitImpl must come
 * first, and SetNewCompetition replaces the stored competition as a whole. Within a tick, progress
 * is updated before the end countdown is popped, because the bots' curves read the time left, and
 * ranking follows progress. The game model holds the lasting state, while the service keeps
 * pointers, scratch buffers and a cache of display rewards tied to the competition's ID.
 */
#include "features/streamer-competition/Services/StreamerCompetitionService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "features/rewards/Services/SimpleRewardHelper.h"
#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"
#include "features/subscribers/Services/SubsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/Countdown.h"
#include "game/shell/time/TimeService.h"
#include "platform/random/Random.h"

namespace tapcast::features {

namespace {

using shell::CompetitorData;
using shell::EBotProgressionType;
using shell::ECompetitionState;
using shell::ModelStreamerCompetition;

// Lets GetRewardsForPosition return a reference for a place without a prize, where a local empty
// list would dangle.
const StreamerCompetitionService::RewardList kNoRewards;

// Money and gold of one reward: fixed kinds only.
void AddFixed(const shell::RewardBase* reward, int& cash, int& gold) {
    if (const auto* money = dynamic_cast<const shell::RewardMoneyFixed*>(reward)) cash += static_cast<int>(money->Amount);
    else if (const auto* g = dynamic_cast<const shell::RewardGoldFixed*>(reward)) gold += g->Amount;
}

// Looks one level into a combined reward. A list of 500 money and a combined reward of 20 gold and
// a supply gives cash 500 and gold 20; the supply adds to neither. A combined reward nested in
// another would not be opened.
void Extract(const StreamerCompetitionService::RewardList& rewards, int& cash, int& gold) {
    for (const shell::RewardHolder& holder : rewards) {
        if (auto* combined = holder.As<shell::RewardCombined>()) {
            for (const std::shared_ptr<shell::RewardBase>& nested : combined->Nesteds()) AddFixed(nested.get(), cash, gold);
        } else {
            AddFixed(holder.get(), cash, gold);
        }
    }
}

}  // namespace

StreamerCompetitionService::StreamerCompetitionService() : StreamerCompetitionService(platform::Random::Shared()) {}

// The generator is kept by pointer, so it must outlive the service. Passing a seeded one makes the
// draws repeatable.
StreamerCompetitionService::StreamerCompetitionService(platform::Random& random) : _random(&random) {}

// Can be run again for another game: the cached services are dropped and looked up anew on first
// use, and the display cache is cleared because IDs of two games may coincide. A null config is
// accepted here, but SetNewCompetition then throws.
void StreamerCompetitionService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models,
                                          shell::ServicesContext& services) {
    if (!models.Game) throw std::logic_error("StreamerCompetitionService needs a game model");
    _config = configs.StreamerCompetition.get();
    _modelGame = &*models.Game;
    _services = &services;
    _time = nullptr;
    _subs = nullptr;
    if (!_modelGame->ModelStreamerCompetition) _modelGame->ModelStreamerCompetition.emplace();
    // Reserved ahead so that ranking need not allocate on a tick.
    _order.reserve(static_cast<std::size_t>(_config != nullptr ? _config->CompetitorCount() : 0));
    ClearRewardsCache();
}

shell::ModelGame& StreamerCompetitionService::Game() const {
    if (_modelGame == nullptr) throw std::logic_error("StreamerCompetitionService is not initialised");
    return *_modelGame;
}

// Makes a default competition when the model has none, so a getter can change the model although
// it is const. The reference ends when SetNewCompetition replaces the competition.
ModelStreamerCompetition& StreamerCompetitionService::Competition() const {
    shell::ModelGame& game = Game();
    if (!game.ModelStreamerCompetition) game.ModelStreamerCompetition.emplace();
    return *game.ModelStreamerCompetition;
}

SubsService& StreamerCompetitionService::Subs() {
    if (_subs == nullptr) _subs = &_services->Get<SubsService>();
    return *_subs;
}

ECompetitionState StreamerCompetitionService::GetState() const { return Competition().State; }

// Adds an event even when the state stays the same, so listeners must cope with repeats. The model
// is written first and already agrees with the event when it is read.
void StreamerCompetitionService::SetState(ECompetitionState state, plix::PlixSignal<CompetitionStateChangedEvent>& pool,
                                          bool animate) {
    Competition().State = state;
    CompetitionStateChangedEvent& e = pool.Add();
    e.State = state;
    e.Animate = animate;
}

// The caller should pass a fresh ID, as from BuildCompetitionID: the display cache compares IDs
// and would go on showing old prizes under a reused one. No state event is added here; SetState
// does that.
ModelStreamerCompetition& StreamerCompetitionService::SetNewCompetition(int id, ECompetitionState state) {
    if (_config == nullptr) throw std::logic_error("StreamerCompetitionService: no competition config in this mode");
    plix::PlixLogger::Verb(plix::ELogTag::Competition, "StreamerCompetitionService::SetNewCompetition : id={0}", id);
    std::vector<CompetitorData> competitors;
    competitors.reserve(static_cast<std::size_t>(_config->CompetitorCount()));
    CompetitorData& player = competitors.emplace_back();
    player.ID = 0;
    player.Name = kPlayerName;
    player.ProgressionType = EBotProgressionType::Steady;
    player.IsPlayer = true;
    player.Position = 1;
    player.ProgressMultiplier = 1;
    // The player holds ID 0 and place 1, so bot IDs start at 1 and a bot's first place is its ID +
    // 1: the 99th bot has ID 99 and place 100. Equal progress is ranked in list order, which keeps
    // these places until somebody moves.
    int nextId = 1;
    for (const BotDifficultyTier& tier : _config->BotDifficultyTiers) {
        for (int i = 0; i < tier.Count; ++i) {
            // The draws in this order: name, multiplier, progression type.
            std::string name = GetRandomBotName();
            const float multiplier = _random->Range(tier.ProgressionRateRange.x, tier.ProgressionRateRange.y);
            const EBotProgressionType type = GetRandomProgressionType();
            CompetitorData& bot = competitors.emplace_back();
            bot.ID = nextId++;
            bot.Name = std::move(name);
            bot.Position = bot.ID + 1;
            bot.ProgressMultiplier = multiplier;
            bot.ProgressionType = type;
        }
    }
    ModelStreamerCompetition competition;
    competition.CompetitionID = id;
    competition.CompetitionSource = shell::ECompetitionSource::PopUp;
    competition.State = state;
    competition.SecsUntilEnd = static_cast<float>(_config->CompetitionDurationSeconds);
    competition.SecsUntilCooldown = static_cast<float>(_config->CompetitionCooldownSeconds);
    competition.PlayerName = kPlayerName;
    competition.Competitors = std::move(competitors);
    competition.PlayerPosition = 1;
    if (_time == nullptr) _time = &_services->Get<shell::TimeService>();
    competition.LastUpdateTime = static_cast<float>(_time->RealSecsFromGameStart());
    // Pointers and references into the former competition, its competitors and its reward lists
    // are invalid from here on.
    ModelStreamerCompetition& stored = Game().ModelStreamerCompetition.emplace(std::move(competition));
    // Draws from the same generator after all the bots, so changing the number of bots also
    // changes which prizes a seed gives.
    SetRewardsForCompetition(stored);
    _order.reserve(stored.Competitors.size());
    return stored;
}

std::string StreamerCompetitionService::GetRandomBotName() {
    const std::vector<std::string>& names = _config->BotNames;
    if (names.empty()) return "Bot_" + std::to_string(_random->Range(1000, 9999));
    // The upper bound is exclusive: three names give an index from 0 to 2. Nothing removes a drawn
    // name, so two bots can share one and the ID is what tells them apart.
    return names[static_cast<std::size_t>(_random->Range(0, static_cast<int>(names.size())))];
}

EBotProgressionType StreamerCompetitionService::GetRandomProgressionType() {
    // Draws 0, 1 or 2 and casts it, so the three progression types must keep those values; a new
    // type needs a wider range and a curve of its own.
    return static_cast<EBotProgressionType>(_random->Range(0, 3));
}

// Prizes are drawn once and stored with the competition, so they stay the same while it runs. Top
// places go first and ranges fill the gaps: with tops at 1 to 3 and a range from 1 to 10, the
// range reaches places 4 to 10.
void StreamerCompetitionService::SetRewardsForCompetition(ModelStreamerCompetition& competition) {
    auto& map = competition.RewardsMappedByPosition;
    map.clear();
    for (const PositionSpecificReward& top : _config->TopPositionRewards) {
        RewardList list;
        if (const std::shared_ptr<shell::RewardBase> gold = top.GoldReward()) list.push_back(shell::RewardHolder::CopyOf(*gold));
        if (!top.PossibleConsumableGroups.empty()) {
            const int pick = _random->Range(0, static_cast<int>(top.PossibleConsumableGroups.size()));
            if (const std::shared_ptr<shell::RewardBase> reward =
                    top.PossibleConsumableGroups[static_cast<std::size_t>(pick)].Reward())
                list.push_back(shell::RewardHolder::CopyOf(*reward));
        }
        // Assigned even when the list is empty, which still blocks a range from filling the place.
        // If two entries name the same place, the later one wins.
        map[top.Position] = std::move(list);
    }
    for (const PositionRangeReward& range : _config->RangeRewards) {
        const std::shared_ptr<shell::RewardBase> reward = range.Reward();
        if (reward == nullptr) continue;
        for (int place = range.StartPosition; place <= range.EndPosition; ++place)
            if (!map.contains(place)) map[place].push_back(shell::RewardHolder::CopyOf(*reward));
    }
}

// Takes the current subscribers as the starting point, so those gained earlier do not count. Call
// it before the first progress update of a new competition.
void StreamerCompetitionService::SetPlayerProgressBase() { Competition().PlayerProgress_Base = Subs().Subs(); }

CompetitorData* StreamerCompetitionService::FindPlayerCompetitor() const {
    for (CompetitorData& c : Competition().Competitors)
        if (c.IsPlayer) return &c;
    return nullptr;
}

// The progress is kept both in the competition and in the player's competitor entry, which is the
// one ranked. Setting them together keeps the two equal.
void StreamerCompetitionService::SetPlayerProgress(float progress) {
    Competition().PlayerProgress = progress;
    if (CompetitorData* player = FindPlayerCompetitor()) player->Progress = progress;
}

// Adds what was gained since the last call and moves the base along. With base 1000, progress 300
// and 1250 subscribers, progress becomes 550 and the base 1250. A drop in subscribers lowers
// progress in the same way.
void StreamerCompetitionService::UpdatePlayerProgress() {
    ModelStreamerCompetition& c = Competition();
    const float subs = Subs().Subs();
    const float gained = subs - c.PlayerProgress_Base;
    c.PlayerProgress_Base = subs;
    SetPlayerProgress(c.PlayerProgress + gained);
}

// A bot gains base gain × seconds × multiplier × curve × (1 + variance). With gain 2, 10 seconds,
// multiplier 1.1, curve 0.5 and variance 0.01 that is 1.01 × 11 = 11.11. The player is updated
// first because the bots' start depends on the player's progress.
void StreamerCompetitionService::UpdateCompetitorsProgress(float secs) {
    UpdatePlayerProgress();
    ModelStreamerCompetition& c = Competition();
    const CompetitorData* player = FindPlayerCompetitor();
    if (player == nullptr || player->Progress == 0) return;  // the bots wait for the player's first subscriber
    const float duration = static_cast<float>(_config->CompetitionDurationSeconds);
    // The elapsed share before this tick's countdown, kept within the curves' [0, 1].
    const float t = duration > 0 ? std::clamp(1 - c.SecsUntilEnd / duration, 0.0f, 1.0f) : 1.0f;
    // Evaluated once per tick and shared by the bots. The slots must match the indices chosen in
    // the loop below. With 129600 of 172800 seconds left, t is 0.25.
    _curveValues[0] = _config->SteadyProgressionCurve.Evaluate(t);
    _curveValues[1] = _config->EarlyBurstProgressionCurve.Evaluate(t);
    _curveValues[2] = _config->LateSurgeProgressionCurve.Evaluate(t);
    const float g = Subs().GetBaseSubsGainForBots();
    // A long absence moves the bots only up to the end, never past it.
    const float dt = std::min(secs, std::max(c.SecsUntilEnd, 0.0f));
    const float variance = _config->MicroVarianceRange;
    for (CompetitorData& bot : c.Competitors) {
        if (bot.IsPlayer) continue;
        const std::size_t curve = bot.ProgressionType == EBotProgressionType::EarlyBurst  ? 1
                                  : bot.ProgressionType == EBotProgressionType::LateSurge ? 2
                                                                                          : 0;
        // Drawn anew for each bot on each tick, so small differences come and go instead of adding
        // up to a fixed lead.
        const float v = _random->Range(-variance, variance);
        bot.Progress += (1 + v) * (_curveValues[curve] * ((g * dt) * bot.ProgressMultiplier));
    }
}

// Ranks by sorting indices, so the competitors keep their order in the list and pointers to them
// stay valid. Progress of 5, 9 and 9 gives the index order 1, 2, 0 and thus places 3, 1 and 2.
// Either pool may be null, which leaves out its event but not the ranking.
void StreamerCompetitionService::UpdateLeaderboardData(
    plix::PlixSignal<CompetitionUpdateLeaderboardDataEvent>* leaderboardPool,
    plix::PlixSignal<CompetitionPlayerPositionChangedEvent>* positionPool) {
    ModelStreamerCompetition& c = Competition();
    std::vector<CompetitorData>& list = c.Competitors;
    _order.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Saved before the new places are written, so a row can tell where it moved from.
        list[i].PrevPosition = list[i].Position;
        _order[i] = static_cast<int>(i);
    }
    // Progress first, then the list order: the stable order, by a total order in place.
    std::sort(_order.begin(), _order.end(), [&list](int a, int b) {
        const float pa = list[static_cast<std::size_t>(a)].Progress;
        const float pb = list[static_cast<std::size_t>(b)].Progress;
        // A NaN here would break the ordering that std::sort requires, which is one reason the
        // curves are checked for finite values.
        if (pa != pb) return pa > pb;
        return a < b;
    });
    for (std::size_t place = 0; place < _order.size(); ++place)
        list[static_cast<std::size_t>(_order[place])].Position = static_cast<int>(place) + 1;
    if (const CompetitorData* player = FindPlayerCompetitor()) {
        const int previous = c.PlayerPosition;
        c.PlayerPosition = player->Position;
        if (positionPool != nullptr && c.PlayerPosition != previous) positionPool->Add().PlayerPosition = c.PlayerPosition;
    }
    if (leaderboardPool != nullptr) leaderboardPool->Add();
}

// Call it after UpdateCompetitorsProgress in the same tick, or the bots would lose the seconds
// already taken off.
bool StreamerCompetitionService::TryPopSecsUntilEnd(float secs) { return shell::TryPopCountdown(Competition().SecsUntilEnd, secs); }
bool StreamerCompetitionService::TryPopSecsUntilCooldown(float secs) {
    return shell::TryPopCountdown(Competition().SecsUntilCooldown, secs);
}
float StreamerCompetitionService::GetSecsUntilEnd() const { return Competition().SecsUntilEnd; }
float StreamerCompetitionService::GetSecsUntilCooldown() const { return Competition().SecsUntilCooldown; }
int StreamerCompetitionService::GetPlayerPosition() const { return Competition().PlayerPosition; }
float StreamerCompetitionService::GetPlayerProgress() const { return Competition().PlayerProgress; }
std::vector<CompetitorData>& StreamerCompetitionService::GetCompetitors() const { return Competition().Competitors; }
int StreamerCompetitionService::GetCompetitorCount() const { return static_cast<int>(Competition().Competitors.size()); }
int StreamerCompetitionService::GetCompetitionID() const { return Competition().CompetitionID; }
void StreamerCompetitionService::SetSource(shell::ECompetitionSource source) { Competition().CompetitionSource = source; }

// The reference points into the stored competition, or to the shared empty list for a place
// without a prize, so it should not be kept across a new competition.
const StreamerCompetitionService::RewardList& StreamerCompetitionService::GetRewardsForPosition(int place) const {
    const auto& map = Competition().RewardsMappedByPosition;
    const auto it = map.find(place);
    return it != map.end() ? it->second : kNoRewards;
}

int StreamerCompetitionService::ExtractRewardsCash(const RewardList& rewards) {
    int cash = 0, gold = 0;
    Extract(rewards, cash, gold);
    return cash;
}

int StreamerCompetitionService::ExtractRewardsGold(const RewardList& rewards) {
    int cash = 0, gold = 0;
    Extract(rewards, cash, gold);
    return gold;
}

std::vector<SimpleRewardItem> StreamerCompetitionService::ConvertToVisualRewards(const RewardList& rewards,
                                                                                 RewardsService& rewardsService) const {
    std::vector<SimpleRewardItem> items;
    items.reserve(rewards.size());
    for (const shell::RewardHolder& reward : rewards)
        items.push_back(SimpleRewardHelper::ConvertRewardBaseToSimpleRewardItem(rewardsService, reward.get()));
    return items;
}

// Uses the place from the last ranking, so rank once more after the last progress update before
// asking for the final prize.
std::vector<SimpleRewardItem> StreamerCompetitionService::GetPlayerRewards(RewardsService& rewards) const {
    return ConvertToVisualRewards(GetRewardsForPosition(GetPlayerPosition()), rewards);
}

// Rebuilds when the competition's ID has changed since the last build. Changes under the same ID
// need RefreshLeaderboardRewardsMap or ClearRewardsCache.
const StreamerCompetitionService::RewardItemsMap& StreamerCompetitionService::GetLeaderboardRewardsMap(
    RewardsService& rewards) {
    if (_rewardsCacheId == GetCompetitionID()) return _rewardsCache;
    return RefreshLeaderboardRewardsMap(rewards);
}

const StreamerCompetitionService::RewardItemsMap& StreamerCompetitionService::RefreshLeaderboardRewardsMap(
    RewardsService& rewards) {
    _rewardsCache.clear();
    const int count = GetCompetitorCount();
    for (int place = 1; place <= count; ++place) {
        const RewardList& list = GetRewardsForPosition(place);
        // Places without a prize get no entry, so callers must look a place up and not assume that
        // it is there.
        if (list.empty()) continue;
        std::vector<SimpleRewardItem> items = ConvertToVisualRewards(list, rewards);
        if (!items.empty()) _rewardsCache.emplace(place, std::move(items));
    }
    _rewardsCacheId = GetCompetitionID();
    return _rewardsCache;
}

void StreamerCompetitionService::ClearRewardsCache() {
    _rewardsCache.clear();
    // -1 marks the cache as belonging to no competition, apart from the IDs that
    // BuildCompetitionID counts upwards.
    _rewardsCacheId = -1;
}

bool StreamerCompetitionService::IsFirstCompetitionShown() const { return Game().IsFirstCompetitionCreated; }
void StreamerCompetitionService::SetFirstCompetitionShown() { Game().IsFirstCompetitionCreated = true; }
// Raises the counter in the game model and returns the new value: 4 becomes 5, and 5 is the ID.
// Calling it twice for one competition skips a number.
int StreamerCompetitionService::BuildCompetitionID() { return ++Game().CompetitionID; }
void StreamerCompetitionService::AddPlayerWin() { ++Game().CompetitionWins; }
void StreamerCompetitionService::AddPlayerLoss() { ++Game().CompetitionLosses; }

}  // namespace tapcast::features
