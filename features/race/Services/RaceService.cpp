/*
 * Gives access to the race saved in the game model and to the counters kept beside it. InitImpl
 * stores plain pointers to the mode's config and the game model; the accessors then work on the
 * saved data directly, with no copy in the service. SetState raises an event on every call, score
 * increases only when a pool is passed, and the plain setters raise none. A bot's skeleton and
 * animations are not saved with the race but looked up in the config by the race's bot ID on each
 * call.
 */
#include "features/race/Services/RaceService.h"

#include <stdexcept>

#include "features/race/Configs/ConfigRace.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/time/Countdown.h"

namespace tapcast::features {

namespace {

using shell::TryPopCountdown;

const std::string kNoName;

}  // namespace

// The game model must exist before this runs, otherwise it throws. A missing config is accepted
// and leaves Config() null. A saved race is kept; only a game without one gets an empty race.
void RaceService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("RaceService needs a game model");
    _configRace = configs.Race.get();
    _modelGame = &*models.Game;
    if (!_modelGame->ModelRace) _modelGame->ModelRace.emplace();
}

shell::ModelGame& RaceService::Game() const {
    if (_modelGame == nullptr) throw std::logic_error("RaceService is not initialised");
    return *_modelGame;
}

// Creates an empty race when the game has none, so even a const getter can change the model, and
// callers need no test for a missing race.
shell::ModelRace& RaceService::Race() const {
    shell::ModelGame& game = Game();
    if (!game.ModelRace) game.ModelRace.emplace();
    return *game.ModelRace;
}

shell::ERaceState RaceService::GetState() const { return Race().State; }

void RaceService::SetState(shell::ERaceState state, plix::PlixSignal<RaceStateChangedEvent>& pool, bool animate) {
    Race().State = state;
    RaceStateChangedEvent& e = pool.Add();
    e.State = Race().State;
    e.Animate = animate;
}

shell::ERaceState RaceService::GetPrevGlobalState() const { return Game().PrevGlobalState; }
shell::ERaceState RaceService::SetPrevGlobalState(shell::ERaceState state) { return Game().PrevGlobalState = state; }
shell::ERaceSource RaceService::GetSource() const { return Race().RaceSource; }
void RaceService::SetSource(shell::ERaceSource source) { Race().RaceSource = source; }

// Advances the game's counter, not the current race: with 4 saved it returns 5, while GetRaceID
// keeps the old number until SetNewRace stores the new one. Each call uses up a number.
int RaceService::BuildRaceID() { return ++Game().RaceID; }
int RaceService::GetRaceID() const { return Race().RaceID; }
void RaceService::SetRaceTriggerAreaMax(int area) { Game().RaceTriggerAreaMax = area; }
void RaceService::SetRaceTriggerAreaMaxProgress(float progress) { Game().RaceTriggerAreaMaxProgress = progress; }
void RaceService::AddPlayerWin() { ++Game().PlayerWins; }
void RaceService::AddPlayerLoss() { ++Game().PlayerLosses; }
void RaceService::SetFirstRaceShown() { Game().IsFirstRaceCreated = true; }
bool RaceService::IsFirstRaceShown() const { return Game().IsFirstRaceCreated; }

float RaceService::GetSecsUntilStart() const { return Race().SecsUntilStart; }
float RaceService::GetSecsUntilEnd() const { return Race().SecsUntilEnd; }
float RaceService::GetSecsUntilCooldown() const { return Race().SecsUntilCooldown; }
// The countdowns are independent: each call moves its own field only, so the caller decides which
// one runs. With 0.5 left, a delta of 1 stores 0 and returns true; the next call returns false.
bool RaceService::TryPopSecsUntilStart(float delta) { return TryPopCountdown(Race().SecsUntilStart, delta); }
bool RaceService::TryPopSecsUntilEnd(float delta) { return TryPopCountdown(Race().SecsUntilEnd, delta); }
bool RaceService::TryPopSecsUntilCooldown(float delta) { return TryPopCountdown(Race().SecsUntilCooldown, delta); }

int RaceService::GetPlayerUpgrades() const { return Race().PlayerUpgrades; }
void RaceService::SetPlayerUpgrades(int count) { Race().PlayerUpgrades = count; }

void RaceService::IncreasePlayerUpgrades(int count, plix::PlixSignal<RaceUpgradesChangedEvent>* pool) {
    shell::ModelRace& race = Race();
    race.PlayerUpgrades += count;
    // Without a pool the score still changes, only silently.
    if (pool == nullptr) return;
    RaceUpgradesChangedEvent& e = pool->Add();
    e.PlayerUpgrades = race.PlayerUpgrades;
    e.BotUpgrades = race.BotUpgrades;
}

int RaceService::GetBotUpgrades() const { return Race().BotUpgrades; }
void RaceService::SetBotUpgrades(int count) { Race().BotUpgrades = count; }

// Adds one without comparing against TotalBotUpgrades or moving BotUpgradeIndex; both are left to
// the caller.
void RaceService::IncreaseBotUpgrades(plix::PlixSignal<RaceUpgradesChangedEvent>* pool) {
    shell::ModelRace& race = Race();
    ++race.BotUpgrades;
    if (pool == nullptr) return;
    RaceUpgradesChangedEvent& e = pool->Add();
    e.PlayerUpgrades = race.PlayerUpgrades;
    e.BotUpgrades = race.BotUpgrades;
}

int RaceService::GetTotalBotUpgrades() const { return Race().TotalBotUpgrades; }
int RaceService::GetBotID() const { return Race().BotID; }
const std::string& RaceService::GetBotName() const { return Race().BotName; }
shell::BotDifficulty RaceService::GetBotDifficulty() const { return Race().BotDifficulty; }
const shell::RewardBase* RaceService::GetReward() const { return Race().RewardData.get(); }

shell::BotDifficulty RaceService::GetGlobalBotDifficulty() const { return Game().GlobalBotDifficulty; }
void RaceService::IncreaseGlobalBotDifficulty() {
    Game().GlobalBotDifficulty = static_cast<shell::BotDifficulty>(static_cast<int>(Game().GlobalBotDifficulty) + 1);
}
void RaceService::DecreaseGlobalBotDifficulty() {
    Game().GlobalBotDifficulty = static_cast<shell::BotDifficulty>(static_cast<int>(Game().GlobalBotDifficulty) - 1);
}

int RaceService::GetBotUpgradeIndex() const { return Race().BotUpgradeIndex; }
void RaceService::SetBotUpgradeIndex(int index) { Race().BotUpgradeIndex = index; }
// Edits through this reference change the saved plan at once, and a later SetNewRace leaves the
// plan empty.
std::vector<double>& RaceService::GetBotUpgradeTimes() { return Race().UpgradeScheduledTimes; }
void RaceService::SetBotUpgradeTimes(std::vector<double> times) { Race().UpgradeScheduledTimes = std::move(times); }
void RaceService::SetBotLastTimeUpgrade(double time) { Race().BotLastTimeUpgrade = time; }

// A saved race can name a bot the present config lacks: BotID 7 against configured IDs 1, 2 and 3
// gives null, as does a missing config, so callers must test the result.
const RaceBotBase* RaceService::GetCurrentBot() const {
    if (_configRace == nullptr) return nullptr;
    const int id = Race().BotID;
    for (const ConfigRaceBotItem& item : _configRace->AvailableBots) {
        if (item.Bot == nullptr) continue;
        const RaceBotBase& bot = item.Bot->Inst();
        if (bot.ID == id) return &bot;
    }
    return nullptr;
}

// Shared ownership lets the holder keep the data alive by itself; the animation getters below
// return pointers into the config's bot, valid only as long as it lives.
std::shared_ptr<const platform::skeleton::SkeletonAsset> RaceService::GetBotSkeletonDataAsset() const {
    const RaceBotBase* bot = GetCurrentBot();
    return bot != nullptr ? bot->BotSkeletonData : nullptr;
}
const std::vector<std::string>* RaceService::GetBotStartAnimations() const {
    const RaceBotBase* bot = GetCurrentBot();
    return bot != nullptr ? &bot->StartAnimations : nullptr;
}
const std::vector<std::string>* RaceService::GetBotActiveRaceAnimations() const {
    const RaceBotBase* bot = GetCurrentBot();
    return bot != nullptr ? &bot->ActiveRaceAnimations : nullptr;
}
const std::vector<std::string>* RaceService::GetBotWinAnimations() const {
    const RaceBotBase* bot = GetCurrentBot();
    return bot != nullptr ? &bot->WinAnimations : nullptr;
}
const std::vector<std::string>* RaceService::GetBotLoseAnimations() const {
    const RaceBotBase* bot = GetCurrentBot();
    return bot != nullptr ? &bot->LoseAnimations : nullptr;
}

// The new race is built apart and moved in last. botName and reward may point into the race being
// replaced, for instance from GetBotName or GetReward, and both are copied before that race goes.
shell::ModelRace& RaceService::SetNewRace(int id, shell::ERaceState state, int botID, const std::string& botName,
                                          shell::BotDifficulty botDifficulty, int totalBotUpgrades,
                                          const shell::RewardBase* reward) {
    plix::PlixLogger::Verb(plix::ELogTag::Race,
                           "RaceService:: SetNewRace: id={0}, botID={1}, BotName={2}, botDifficulty={3}, "
                           "totalBotUpgrades={4}, reward.Type={5}",
                           id, botID, botName, plix::EnumToString(botDifficulty), totalBotUpgrades,
                           reward != nullptr ? plix::EnumToString(reward->Type()) : std::string("null"));
    shell::ModelRace race;
    race.RaceID = id;
    race.RaceSource = shell::ERaceSource::popup;
    race.State = state;
    const ConfigRace* c = _configRace;
    // All three countdowns are filled now, whatever the starting state. Without a config they are
    // 0, and a countdown at 0 never fires.
    race.SecsUntilStart = c != nullptr ? static_cast<float>(c->SecsUntilStart) : 0;
    race.SecsUntilEnd = c != nullptr ? static_cast<float>(c->RaceDurationSeconds) : 0;
    race.SecsUntilCooldown = c != nullptr ? static_cast<float>(c->RaceCooldownSeconds) : 0;
    race.PlayerName = "Tobrin";
    race.BotID = botID;
    race.BotName = botName;
    race.TotalBotUpgrades = totalBotUpgrades;
    race.BotDifficulty = botDifficulty;
    // The copy keeps the saved prize apart from the config's reward object, which Reward() hands
    // out again on each call. A null reward leaves the race without a prize.
    if (reward != nullptr) race.RewardData = shell::RewardHolder::CopyOf(*reward);
    shell::ModelGame& game = Game();
    game.ModelRace = std::move(race);
    return *game.ModelRace;
}

}  // namespace tapcast::features
