#pragma once
// Game statistics kept in the saved game: the game time of the last watched ad
// (ModelGame.LastAdGameTime), which the interstitial pacing's cool-down reads.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class GameStatsService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "GameStatsService";

    // Stamps the last watched ad with the game seconds of now.
    void ReportAdWatched();
    float LastAdGameTime() const;

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame* _modelGame = nullptr;
};

}  // namespace tapcast::features
