/*
 * Bridges the gift's own command to the general reward command. Each gift command is handled by
 * itself: a multiplier is chosen, the configured reward is made fixed, and the result is handed on
 * with the gift as its source.
 */
#include "features/gift/Systems/GiftRewardSystem.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/ConfigReward.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void GiftRewardSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _config = context.Configs().AdOffers.get();
    if (_config == nullptr) throw std::logic_error("GiftRewardSystem needs ConfigAdOffers");
    _rewards = &context.Services().Get<RewardsService>();
}

void GiftRewardSystem::Run() {
    for (const GiftApplyRewardCmd& cmd : _applyCmd) {
        // With a configured multiplier of 3, a gift with the video asks for 3 and a plain one for
        // 1.
        const int mult = cmd.enabledRvReward ? _config->RvMultiForGiftReward : 1;
        std::shared_ptr<shell::IRewardFixed> reward;
        try {
            // A missing gift in the config is passed on as null.
            reward = _rewards->MakeFixed(_config->GiftReward ? _config->GiftReward->GetInst() : nullptr, mult);
        } catch (const std::exception& e) {
            plix::PlixLogger::Err(plix::ELogTag::Mixed, "GiftRewardSystem: no gift: {}", e.what());
            // A failure drops this gift only, and the loop goes on. The reward command is added
            // after the try, so no empty one is left behind.
            continue;
        }
        RewardApplyCmd& apply = _rewardApplyCmd->Add();
        apply.Reward = std::move(reward);
        apply.Source = shell::ESource::Gift;
        apply.SourceOfferId = shell::EOfferId::Gift;
    }
}

}  // namespace tapcast::features
