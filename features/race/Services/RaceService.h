#pragma once
// The saved race and the race counters of the game: every race system reads and changes
// them here, and a new race is made here. The race model lives in ModelGame and is replaced
// in place by a new race, so callers hold no pointer into it across a SetNewRace.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/race/Events/RaceStateChangedEvent.h"
#include "features/race/Events/RaceUpgradesChangedEvent.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/models/BotDifficulty.h"
#include "game/shell/models/ERaceSource.h"
#include "game/shell/models/ERaceState.h"
#include "game/shell/models/RewardBase.h"
#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
struct ModelRace;
}

namespace tapcast::platform::skeleton {
class SkeletonAsset;
}

namespace tapcast::features {

class ConfigRace;
class RaceBotBase;

class RaceService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "RaceService";

    // The asset of the mode in force; null when the mode has none (the race is off).
    const ConfigRace* Config() const { return _configRace; }

    shell::ERaceState GetState() const;
    // Sets the state and adds its event (raised also when the state stays).
    void SetState(shell::ERaceState state, plix::PlixSignal<RaceStateChangedEvent>& pool, bool animate);
    shell::ERaceState GetPrevGlobalState() const;
    shell::ERaceState SetPrevGlobalState(shell::ERaceState state);
    shell::ERaceSource GetSource() const;
    void SetSource(shell::ERaceSource source);

    int BuildRaceID();
    int GetRaceID() const;
    void SetRaceTriggerAreaMax(int area);
    void SetRaceTriggerAreaMaxProgress(float progress);
    void AddPlayerWin();
    void AddPlayerLoss();
    void SetFirstRaceShown();
    bool IsFirstRaceShown() const;

    float GetSecsUntilStart() const;
    float GetSecsUntilEnd() const;
    float GetSecsUntilCooldown() const;
    // Counts one countdown down by `delta`; true exactly once, on the call that brings it to 0
    // (stored as 0). A countdown at 0 never fires again.
    bool TryPopSecsUntilStart(float delta);
    bool TryPopSecsUntilEnd(float delta);
    bool TryPopSecsUntilCooldown(float delta);

    int GetPlayerUpgrades() const;
    void SetPlayerUpgrades(int count);
    // With a pool, one RaceUpgradesChangedEvent with both counts after the change.
    void IncreasePlayerUpgrades(int count, plix::PlixSignal<RaceUpgradesChangedEvent>* pool);
    int GetBotUpgrades() const;
    void SetBotUpgrades(int count);
    void IncreaseBotUpgrades(plix::PlixSignal<RaceUpgradesChangedEvent>* pool);

    int GetTotalBotUpgrades() const;
    int GetBotID() const;
    const std::string& GetBotName() const;
    shell::BotDifficulty GetBotDifficulty() const;
    // The saved prize of the race; null when it has none.
    const shell::RewardBase* GetReward() const;

    shell::BotDifficulty GetGlobalBotDifficulty() const;
    // No bounds of their own: the caller keeps the difficulty within Easy to Hard.
    void IncreaseGlobalBotDifficulty();
    void DecreaseGlobalBotDifficulty();

    int GetBotUpgradeIndex() const;
    void SetBotUpgradeIndex(int index);
    // The bot's plan: the saved list itself.
    std::vector<double>& GetBotUpgradeTimes();
    void SetBotUpgradeTimes(std::vector<double> times);
    void SetBotLastTimeUpgrade(double time);

    // The first configured bot whose ID is the race's; null when none is.
    const RaceBotBase* GetCurrentBot() const;
    // That bot's data; null (or an empty key) when no bot matches.
    // Null when the race's bot is not configured or its data was not resolved.
    std::shared_ptr<const platform::skeleton::SkeletonAsset> GetBotSkeletonDataAsset() const;
    const std::vector<std::string>* GetBotStartAnimations() const;
    const std::vector<std::string>* GetBotActiveRaceAnimations() const;
    const std::vector<std::string>* GetBotWinAnimations() const;
    const std::vector<std::string>* GetBotLoseAnimations() const;

    // Replaces the current race with a new one (countdowns from the config, scores 0, an
    // empty plan, a copy of `reward`) and returns it. No event.
    shell::ModelRace& SetNewRace(int id, shell::ERaceState state, int botID, const std::string& botName,
                                 shell::BotDifficulty botDifficulty, int totalBotUpgrades, const shell::RewardBase* reward);

    shell::ModelRace& Race() const;

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame& Game() const;

    const ConfigRace* _configRace = nullptr;
    shell::ModelGame* _modelGame = nullptr;
};

}  // namespace tapcast::features
