/*
 * Leads watched videos, used skip tickets and take-free accepts into one payment path keyed by
 * placement. ApplyReward first looks for a configured reward, which RewardsService makes fixed and
 * which is then queued as a RewardApplyCmd. Without one, the placement may map to another
 * feature's command. Init must come before Run, as it fills the config and service pointers this
 * path reads.
 */
#include "features/ad-offers-core/Systems/AdOffersRewardSystem.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/ConfigReward.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

namespace {

std::shared_ptr<shell::RewardBase> InstOf(const std::shared_ptr<shell::ConfigReward>& asset) {
    return asset ? asset->GetInst() : nullptr;
}

}  // namespace

void AdOffersRewardSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    // Stops at initialisation, since FindReward later reads the config without a null check.
    if (!context.Configs().AdOffers) throw std::logic_error("AdOffersRewardSystem needs ConfigAdOffers");
    _config = context.Configs().AdOffers.get();
    _rewards = &context.Services().Get<RewardsService>();
}

void AdOffersRewardSystem::Run() {
    for (const AdWatchedEvent& e : _adWatchedEvent) {
        ApplyReward(e.Id);
        // Only a watched video queues the sound; the ticket and take-free loops below queue none.
        if (IsOfferAudio(e.Id)) _audioPlayCmd->Add().SoundType = shell::ESoundType::MoneyReward;
    }
    for (const AdSkipTicketUsedEvent& e : _adSkipTicketUsedEvent) ApplyReward(e.Id);
    for (const AdOfferAcceptWithoutAdCmd& cmd : _acceptWithoutAdCmd) ApplyReward(cmd.Id);
}

// Null covers two cases: a placement not listed here and a listed one whose asset is not set.
// ApplyReward treats both alike and goes on to its command switch.
std::shared_ptr<shell::RewardBase> AdOffersRewardSystem::FindReward(shell::EAdId id) const {
    switch (id) {
        case shell::EAdId::AdPassiveBoost: return InstOf(_config->AdBoostPassiveReward);
        case shell::EAdId::AdTapBoost: return InstOf(_config->AdBoostTapReward);
        case shell::EAdId::AdMoney: return InstOf(_config->AdMoneyReward);
        case shell::EAdId::AdGold: return InstOf(_config->AdGoldReward);
        case shell::EAdId::AdSupply: return InstOf(_config->AdSupplyReward);
        case shell::EAdId::AdFireboost: return InstOf(_config->AdFireboostReward);
        default: return nullptr;
    }
}

void AdOffersRewardSystem::ApplyReward(shell::EAdId id) {
    if (const std::shared_ptr<shell::RewardBase> reward = FindReward(id)) {
        // Sized now, from the state of this moment.
        std::shared_ptr<shell::IRewardFixed> fixed;
        // An exception from MakeFixed costs only this reward: it is logged, nothing is queued, and
        // Run goes on with the remaining signals.
        try {
            fixed = _rewards->MakeFixed(reward, 1);
        } catch (const std::exception& e) {
            plix::PlixLogger::Err(plix::ELogTag::Mixed, "AdOffersRewardSystem: the reward of {} is dropped: {}",
                                  plix::EnumToString(id), e.what());
            return;
        }
        RewardApplyCmd& cmd = _rewardApplyCmd->Add();
        cmd.Reward = std::move(fixed);
        cmd.Source = shell::ESource::Ad;
        cmd.SourceAdId = id;
        // Leaving here keeps a placement from being paid both by its reward and by a command.
        return;
    }
    switch (id) {
        case shell::EAdId::AdOfflineIncome: _offlineTakeForAdCmd->Add(); break;
        case shell::EAdId::AdOfflineDynamicIncome: _offlineTakeForDynamicAdCmd->Add(); break;
        case shell::EAdId::AdForStuff: _adStuffApplyCmd->Add(); break;
        case shell::EAdId::AdNoAdsInter: _adNoAdsInterProgressCmd->Add(); break;
        case shell::EAdId::AdMultiRv: _adMultiRvRewardUnlockCmd->Add(); break;
        case shell::EAdId::AdGoldProgressive: _adProgressiveGoldTakeRewardCmd->Add(); break;
        default: break;  // paid by the placement's own feature, or not at all
    }
}

}  // namespace tapcast::features
