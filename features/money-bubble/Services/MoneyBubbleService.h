#pragma once
// The state of the money bubble cycle: Cooldown for IntervalSecs, then Active with a bubble
// on screen for DurationSecs, then Cooldown again, caught or missed; and the golden reward
// chosen at the last golden catch until it is paid. In memory only: every start and restart
// begins in Cooldown with nothing pending.

#include <memory>
#include <string_view>

#include "game/shell/models/RewardBase.h"
#include "game/shell/services/ServiceBase.h"

namespace tapcast::features {

class ConfigMoneyBubble;

class MoneyBubbleService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "MoneyBubbleService";

    enum class State { Cooldown = 0, Active = 1 };

    State CurrentState() const { return _state; }
    float CurrentTimer() const { return _timer; }
    float CurrentDuration() const { return _duration; }

    // Null while no golden reward waits to be paid.
    const std::shared_ptr<shell::RewardBase>& CurrentGoldenBubbleReward() const { return _goldenReward; }
    void SetCurrentGoldenBubbleReward(std::shared_ptr<shell::RewardBase> reward) { _goldenReward = std::move(reward); }

    void SetCooldown();
    void SetActive();
    // Adds the seconds; the state is completed when its timer reaches its duration, where the
    // timer then stays.
    void UpdateTimer(float timeDelta, bool& isStateCompleted);

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    const ConfigMoneyBubble* _config = nullptr;
    State _state = State::Cooldown;
    float _timer = 0;
    float _duration = 0;
    std::shared_ptr<shell::RewardBase> _goldenReward;
};

}  // namespace tapcast::features
