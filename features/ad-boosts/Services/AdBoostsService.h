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

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame* _game = nullptr;
};

}  // namespace tapcast::features
