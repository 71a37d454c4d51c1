#pragma once
// Whether the player has rated the game and the first area in which the rating prompt may
// come again, read and written straight in the saved game. A game restart brings a new game
// model, with both back at their defaults; the service takes it at its next initialisation.

#include <cstdint>
#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class RateService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "RateService";

    bool IsRated() const;
    void SetRated();
    std::int32_t RateNextArea() const;
    void SetRateNextArea(std::int32_t area);

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame& Game() const;

    shell::ModelGame* _modelGame = nullptr;
};

}  // namespace tapcast::features
