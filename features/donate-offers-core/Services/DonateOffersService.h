#pragma once
// The active purchase offers: each one's key, saved record (state, seconds left, trigger
// token) and configuration. The records are the save model's own list, restored at every
// start; the life cycle moves the offers through their states with the keyed operations
// below, which require an active key (std::out_of_range otherwise).
//
// For an owner of a no-ads product the no-ads parts of offer rewards become gold (500 for
// the no-interstitials part, 1500 for the full one), in every configured offer, so a reward
// that is paid for is never worth nothing.

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "features/donate-offers-core/Configs/ConfigDonateOffer.h"
#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "game/shell/models/EDonateOfferState.h"
#include "game/shell/models/ERewardType.h"
#include "game/shell/models/ModelDonateOffer.h"
#include "game/shell/services/ServiceBase.h"

namespace tapcast::features {

class ConfigDonates;

class DonateOffersService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "DonateOffersService";
    static constexpr int kNoAdsGold = 500;
    static constexpr int kNoAdsFullGold = 1500;

    // True when the save had no offer list at start; cleared by the first CreateOffer.
    bool IsInitialFillRequired() const { return _isInitialFillRequired; }
    void SetIsInitialFillRequired(bool value) { _isInitialFillRequired = value; }

    // In order of restore, then of creation.
    const std::vector<DonateOfferDesc>& ActiveOffers() const { return _activeOffers; }

    // Makes the offer active in WaitTrigger; throws std::logic_error when its product is
    // already active, and std::out_of_range when no configured offer sells it.
    DonateOfferDesc CreateOffer(const ConfigDonateOffer& config);
    // False, and nothing changes, when the key is not active.
    bool TryRemoveOffer(const DonateOfferDesc& desc);
    bool IsActive(const DonateOfferDesc& desc) const;
    // The key of the active offer of the product (never a triple's track).
    std::optional<DonateOfferDesc> FindDesc(shell::EDonateId donateId) const;
    // Also for an offer removed since the services were built.
    const ConfigDonateOffer& GetConfig(const DonateOfferDesc& desc) const;

    shell::EDonateOfferState GetState(const DonateOfferDesc& desc) const;
    void SetState(const DonateOfferDesc& desc, shell::EDonateOfferState state);
    int GetTriggerToken(const DonateOfferDesc& desc) const;
    void SetTriggerToken(const DonateOfferDesc& desc, int token);
    float GetSecsLeft(const DonateOfferDesc& desc) const;
    void SetSecsLeft(const DonateOfferDesc& desc, float secsLeft);
    // Counts the seconds down by `deltaSecs`; true exactly once, when they run out. A
    // countdown at 0 or below never ends.
    bool TryPopSecsLeft(const DonateOfferDesc& desc, float deltaSecs);

    // The no-interstitials product was bought: no-ads parts become 500 gold.
    void ReplaceNoAdsReward();
    // The no-ads product was bought: no-ads parts become 500 gold, full no-ads parts 1500.
    void ReplaceNoAdsFullReward();

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelDonateOffer& Record(const DonateOfferDesc& desc) const;
    void ReplaceRewardOfType(shell::ERewardType rewardType, int goldAmount);
    // Whether a saved record can be taken up; logs why not.
    bool CanRestore(const shell::ModelDonateOffer& record) const;
    void Activate(const DonateOfferDesc& desc);

    const ConfigDonates* _configDonates = nullptr;
    // The save model's own list; the records of the active offers, no others.
    std::vector<shell::ModelDonateOffer>* _models = nullptr;
    std::vector<DonateOfferDesc> _activeOffers;
    std::unordered_map<shell::EDonateId, shell::EOfferId> _donateIdToOfferId;
    // Keeps the offers removed since the services were built.
    std::unordered_map<DonateOfferDesc, std::shared_ptr<ConfigDonateOffer>> _offerToConfig;
    bool _isInitialFillRequired = false;
};

}  // namespace tapcast::features
