#pragma once
// The saved streamer competition and the competition counters of the game: a new competition
// with the player and the tiers' bots and every place's prize, the player's progress by the
// subscribers gained, the bots' progress by their rate model, the ranking with its place
// events, the two countdowns, and the reward items of the places for the screen (cached per
// competition id). The competition lives in ModelGame and is replaced by each new one, so
// callers hold no reference into it across a SetNewCompetition.
//
// Draws come from the random source it is given, the shared one by default. A tick and a
// ranking allocate nothing: the ranking sorts an index buffer kept between ticks.

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "features/rewards/Services/SimpleRewardItem.h"
#include "features/streamer-competition/Events/CompetitionPlayerPositionChangedEvent.h"
#include "features/streamer-competition/Events/CompetitionStateChangedEvent.h"
#include "features/streamer-competition/Events/CompetitionUpdateLeaderboardDataEvent.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/models/ECompetitionSource.h"
#include "game/shell/models/ECompetitionState.h"
#include "game/shell/models/ModelStreamerCompetition.h"
#include "game/shell/models/RewardHolder.h"
#include "game/shell/services/ServiceBase.h"

namespace tapcast::platform {
class Random;
}

namespace tapcast::shell {
struct ModelGame;
class TimeService;
}  // namespace tapcast::shell

namespace tapcast::features {

class ConfigStreamerCompetition;
class RewardsService;
class SubsService;

class StreamerCompetitionService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "StreamerCompetitionService";
    static constexpr const char* kPlayerName = "You";

    using RewardList = std::vector<shell::RewardHolder>;
    using RewardItemsMap = std::map<int, std::vector<SimpleRewardItem>>;

    StreamerCompetitionService();
    explicit StreamerCompetitionService(platform::Random& random);

    // The draws of later competitions and ticks come from `random` (a test's seeded stream).
    void SetRandom(platform::Random& random) { _random = &random; }

    // The asset of the mode in force; null when the mode has none (the competition is off).
    const ConfigStreamerCompetition* Config() const { return _config; }

    shell::ECompetitionState GetState() const;
    // Stores the state and adds its event (also when the state stays).
    void SetState(shell::ECompetitionState state, plix::PlixSignal<CompetitionStateChangedEvent>& pool, bool animate);

    // Replaces the current competition with a new one in `state` (no event) and returns it.
    shell::ModelStreamerCompetition& SetNewCompetition(int id, shell::ECompetitionState state);
    // The player's progress counts from the current subscriber count on.
    void SetPlayerProgressBase();
    // One progress tick of `secs`: the player by the subscribers gained since the last one,
    // the bots by their rate model over at most the seconds left before the end.
    void UpdateCompetitorsProgress(float secs);
    // Ranks every competitor; a pool may be null.
    void UpdateLeaderboardData(plix::PlixSignal<CompetitionUpdateLeaderboardDataEvent>* leaderboardPool,
                               plix::PlixSignal<CompetitionPlayerPositionChangedEvent>* positionPool);

    // Counts a countdown down; true exactly once, on the call that brings it to 0.
    bool TryPopSecsUntilEnd(float secs);
    bool TryPopSecsUntilCooldown(float secs);
    float GetSecsUntilEnd() const;
    float GetSecsUntilCooldown() const;

    int GetPlayerPosition() const;
    float GetPlayerProgress() const;
    // The saved list itself: the player first, then the bots in creation order.
    std::vector<shell::CompetitorData>& GetCompetitors() const;
    int GetCompetitorCount() const;
    int GetCompetitionID() const;
    void SetSource(shell::ECompetitionSource source);

    // The place's saved prize list; one shared empty list for a place without one.
    const RewardList& GetRewardsForPosition(int place) const;
    // Money (each truncated) and gold of the fixed rewards of a list, one level into
    // configured combined rewards; other kinds count nothing.
    static int ExtractRewardsCash(const RewardList& rewards);
    static int ExtractRewardsGold(const RewardList& rewards);

    // The reward items of the player's current place.
    std::vector<SimpleRewardItem> GetPlayerRewards(RewardsService& rewards) const;
    // The reward items of every place that has any, cached for the current competition id.
    const RewardItemsMap& GetLeaderboardRewardsMap(RewardsService& rewards);
    const RewardItemsMap& RefreshLeaderboardRewardsMap(RewardsService& rewards);
    void ClearRewardsCache();

    bool IsFirstCompetitionShown() const;
    void SetFirstCompetitionShown();
    int BuildCompetitionID();
    void AddPlayerWin();
    void AddPlayerLoss();

    shell::ModelStreamerCompetition& Competition() const;

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame& Game() const;
    SubsService& Subs();
    void UpdatePlayerProgress();
    void SetPlayerProgress(float progress);
    shell::CompetitorData* FindPlayerCompetitor() const;
    std::string GetRandomBotName();
    shell::EBotProgressionType GetRandomProgressionType();
    void SetRewardsForCompetition(shell::ModelStreamerCompetition& competition);
    std::vector<SimpleRewardItem> ConvertToVisualRewards(const RewardList& rewards, RewardsService& rewardsService) const;

    platform::Random* _random;
    const ConfigStreamerCompetition* _config = nullptr;
    shell::ModelGame* _modelGame = nullptr;
    shell::ServicesContext* _services = nullptr;
    shell::TimeService* _time = nullptr;
    SubsService* _subs = nullptr;
    std::array<float, 3> _curveValues{};
    std::vector<int> _order;  // ranking buffer: competitor indexes
    RewardItemsMap _rewardsCache;
    int _rewardsCacheId = -1;
};

}  // namespace tapcast::features
