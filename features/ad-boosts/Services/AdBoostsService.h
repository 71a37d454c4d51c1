#pragma once
// The two income ad boosts, tap and passive: running while their saved seconds are above 0.
// The boosts' own system counts them down and raises their start and end events.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class AdBoostsService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "AdBoostsService";

    bool IsPassiveBoostGoing() const;
    bool IsTapBoostGoing() const;
    float PassiveBoostSecsLeft() const;
    float TapBoostSecsLeft() const;
    void StartOrExtendPassiveBoost(float duration);
    void StartOrExtendTapBoost(float duration);
    // Takes `delta` seconds off a running boost, down to 0; true when it reached 0 now.
    bool TryPopPassiveBoostSecs(float delta);
    bool TryPopTapBoostSecs(float delta);

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    static bool TryPop(float& secsLeft, float delta);

    shell::ModelGame* _game = nullptr;
};

}  // namespace tapcast::features
