#include "features/game-restart/Services/GameRestartService.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "features/tutorial/Configs/ConfigTutorial.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/types/ConfigExtra.h"

namespace tapcast::features {

void GameRestartService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext&) {
    if (configs.Extra == nullptr) throw std::logic_error("GameRestartService needs ConfigExtra");
    if (configs.Tutorial == nullptr) throw std::logic_error("GameRestartService needs ConfigTutorial");
    _configs = &configs;
    _models = &models;
}

void GameRestartService::SetModelsToRestart() {
    shell::ModelGame old = std::move(*_models->Game);
    shell::ModelGame& game = _models->Game.emplace();
    const ConfigTutorial& tutorial = *_configs->Tutorial;

    game.AbMode = old.AbMode;
    // Gold is a 32-bit int: the reward on top of a huge balance stops at the end.
    const std::int64_t gold = static_cast<std::int64_t>(old.Gold) + _configs->Extra->GameRestartRewardGold;
    game.Gold = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(gold, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    game.IsNoAdsFullPurchased = old.IsNoAdsFullPurchased;
    game.IsNoAdsInterPurchased = old.IsNoAdsInterPurchased;
    if (game.IsNoAdsFullPurchased) {
        // The ad boosts are not counted down for the owner: on for good.
        game.AdPassiveBoostSecsLeft = 1;
        game.AdTapBoostSecsLeft = 1;
    }

    game.IsTutorialHoldAtStartShown = true;
    game.IsTutorialHoldSecsFromStartShown = true;
    game.IsTutorialHoldPurchaseWaitShown = true;
    game.TutorialHoldPurchasesCount = tutorial.HoldPurchasesCount;
    game.IsTutorialStuffsBulkSwitchDone = true;
    game.TutorialAllStuffsPurchasedCount = tutorial.StuffAllPurchasedCount;
    game.IsTutorialStuffsOpenButtonsAnimShown = true;
    // Consent is the player's own answer: it goes on as it was, never set by the restart.
    game.IsPrivacyPolicyAccepted = old.IsPrivacyPolicyAccepted;

    game.Upgrades = std::move(old.Upgrades);
    game.Supplies = std::move(old.Supplies);
}

}  // namespace tapcast::features
