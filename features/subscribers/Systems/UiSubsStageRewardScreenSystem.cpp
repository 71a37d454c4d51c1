/*
 * Connects the stage reward screen to the config, RewardsService and NoAdsFullService. Init looks
 * the screen up once; Run fills it when its shown event arrives and then passes on a finished
 * video or a used ticket. Paying the reward is left to SubsApplyStageRewardSystem, which works
 * from a separate command.
 */
#include "features/subscribers/Systems/UiSubsStageRewardScreenSystem.h"

#include <memory>
#include <stdexcept>

#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "features/subscribers/UI/UiSubsStageRewardScreen.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/models/ConfigReward.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

void UiSubsStageRewardScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _config = context.Configs().Subs.get();
    if (_config == nullptr) throw std::logic_error("UiSubsStageRewardScreenSystem needs ConfigSubs");
    _rewards = &context.Services().Get<RewardsService>();
    _noAdsFull = &context.Services().Get<NoAdsFullService>();
    // Null when the system was built without an accessor or the lookup finds no such screen; Run
    // then returns at once.
    _screen = _screensAccess ? ui::FindScreen<UiSubsStageRewardScreen>(_screensAccess(context)) : nullptr;
    if (_screen == nullptr)
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "UiSubsStageRewardScreenSystem: no stage reward screen in the scene");
}

void UiSubsStageRewardScreenSystem::Run() {
    if (_screen == nullptr) return;
    // Filling comes before the video check below, so a screen shown in this run has its amount and
    // buttons set before ApplyVideoReward can be called.
    if (shell::EventExtensions::IsShown<UiSubsStageRewardScreen>(_screenShownEvent)) {
        // The local shared_ptr keeps the reward alive while ExtractMoney works on the raw pointer;
        // a config without a reward shows 0.
        const std::shared_ptr<shell::RewardBase> reward = _config->Reward();
        _screen->SetReward(reward ? _rewards->ExtractMoney(reward.get()) : 0.0f);
        // The same config value that SubsApplyStageRewardSystem uses for the payout, so the
        // multiplier on the screen matches the one applied.
        _screen->SetRvMultiText(_config->RvMultiForSubsReward);
        _screen->SetScreenButtons(_config->IsActiveRvMultiplierSubsReward, _noAdsFull->IsPurchased());
    }
    // One reward per showing: the screen takes the first paid video or spent ticket.
    if (_screen->IsShown() && (shell::EventExtensions::IsWatched(_adWatchedEvent, shell::EAdId::AdSubsMoney) ||
                               shell::EventExtensions::IsWatched(_adSkipTicketUsedEvent, shell::EAdId::AdSubsMoney)))
        _screen->ApplyVideoReward();
}

}  // namespace tapcast::features
