#pragma once
// Replaces the game model at a restart by a new one that keeps what the player carries into
// the next game: the A/B mode, gold plus the restart's reward, the no-ads purchases (with both
// ad boosts on for good for the no-ads-full owner), the finished tutorials, the privacy
// consent as it was, and the upgrades and supplies. Everything else starts afresh.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ConfigExtra;
}

namespace tapcast::features {

class ConfigTutorial;

class GameRestartService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "GameRestartService";

    void SetModelsToRestart();

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ConfigsContext* _configs = nullptr;
    shell::ModelsContext* _models = nullptr;
};

}  // namespace tapcast::features
