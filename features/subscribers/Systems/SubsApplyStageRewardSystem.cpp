/*
 * Turns SubsApplyStageRewardCmd entries into RewardApplyCmd entries, using the reward and
 * multiplier from ConfigSubs and RewardsService to fix the amount. It neither checks nor moves the
 * stage; SubsStageSystem does that from its own commands.
 */
#include "features/subscribers/Systems/SubsApplyStageRewardSystem.h"

#include <exception>
#include <stdexcept>

#include "features/rewards/Services/RewardsService.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void SubsApplyStageRewardSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _config = context.Configs().Subs.get();
    if (_config == nullptr) throw std::logic_error("SubsApplyStageRewardSystem needs ConfigSubs");
    _rewards = &context.Services().Get<RewardsService>();
}

void SubsApplyStageRewardSystem::Run() {
    for (const SubsApplyStageRewardCmd& cmd : _applyCmd) {
        // The command alone decides whether the multiplier applies; without the flag the reward is
        // made with a factor of 1.
        const int mult = cmd.enabledRvReward ? _config->RvMultiForSubsReward : 1;
        // The try sits inside the loop, so a reward that cannot be made is logged and the
        // remaining commands are still handled. The entry is added before MakeFixed runs, which is
        // why a failure leaves one behind without a reward.
        try {
            RewardApplyCmd& apply = _rewardApplyCmd->Add();
            apply.Reward = _rewards->MakeFixed(_config->Reward(), mult);
            apply.Source = shell::ESource::SubsStageReward;
        } catch (const std::exception& e) {
            // A command without its reward is dropped by the reward application.
            plix::PlixLogger::Err(plix::ELogTag::Mixed, "SubsApplyStageRewardSystem: no stage reward: {}", e.what());
        }
    }
}

}  // namespace tapcast::features
