#pragma once
// Pays an earned placement. A watched video, a spent ad skip ticket and a take-free tap of the
// same placement pay alike: a reward configured in ConfigAdOffers is made fixed and applied
// with the source Ad; the offline placements and the offers that own their placement
// become those features' commands.
// Placements whose feature reads the three inputs itself are left alone.

#include <memory>

#include "features/ad-multi-rv/Commands/AdMultiRvRewardUnlockCmd.h"
#include "features/ad-offers-core/Commands/AdOfferAcceptWithoutAdCmd.h"
#include "features/ad-progressive-gold/Commands/AdProgressiveGoldTakeRewardCmd.h"
#include "features/ad-no-ads-inter/Commands/AdNoAdsInterProgressCmd.h"
#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "features/ad-stuff/Commands/AdStuffApplyCmd.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/offline-income/Commands/OfflineRewardTakeForAdCmd.h"
#include "features/offline-income/Commands/OfflineRewardTakeForDynamicAdCmd.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/models/RewardBase.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/types/EAdId.h"

namespace tapcast::features {

class ConfigAdOffers;
class RewardsService;

class AdOffersRewardSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    void ApplyReward(shell::EAdId id);
    // The reward configured for the placement; none for a placement paid otherwise.
    std::shared_ptr<shell::RewardBase> FindReward(shell::EAdId id) const;
    // The placements whose watched video plays the money sound.
    static bool IsOfferAudio(shell::EAdId id) { return id == shell::EAdId::AdMoney || id == shell::EAdId::AdGold; }

private:
    plix::Pool<AdWatchedEvent, plix::Consume> _adWatchedEvent{this};
    plix::Pool<AdSkipTicketUsedEvent, plix::Consume> _adSkipTicketUsedEvent{this};
    plix::Pool<AdOfferAcceptWithoutAdCmd, plix::Consume> _acceptWithoutAdCmd{this};
    plix::Pool<RewardApplyCmd, plix::Produce, plix::NotOneFrame> _rewardApplyCmd{this};
    plix::Pool<shell::AudioPlayCmd, plix::Produce> _audioPlayCmd{this};
    plix::Pool<OfflineRewardTakeForAdCmd, plix::Produce> _offlineTakeForAdCmd{this};
    plix::Pool<OfflineRewardTakeForDynamicAdCmd, plix::Produce> _offlineTakeForDynamicAdCmd{this};
    plix::Pool<AdStuffApplyCmd, plix::Produce> _adStuffApplyCmd{this};
    plix::Pool<AdNoAdsInterProgressCmd, plix::Produce> _adNoAdsInterProgressCmd{this};
    plix::Pool<AdMultiRvRewardUnlockCmd, plix::Produce> _adMultiRvRewardUnlockCmd{this};
    plix::Pool<AdProgressiveGoldTakeRewardCmd, plix::Produce> _adProgressiveGoldTakeRewardCmd{this};

    const ConfigAdOffers* _config = nullptr;
    RewardsService* _rewards = nullptr;
};

}  // namespace tapcast::features
