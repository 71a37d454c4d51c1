/*
 * Implements the access to an offer's trigger and rewards. The main reward and a triple offer's
 * three track rewards all pass through RewardOf and SetRewardOf, so they share one treatment of
 * missing assets: reading gives null, writing throws.
 */
#include "features/donate-offers-core/Configs/ConfigDonateOffer.h"

#include <stdexcept>

namespace tapcast::features {

TriggerBase& ConfigDonateOffer::Trigger() const {
    if (!_trigger) throw std::logic_error("the offer of " + DonateId.ToString() + " has no trigger");
    return _trigger->Inst();
}

std::shared_ptr<shell::RewardBase> ConfigDonateOffer::Reward() const { return RewardOf(_reward); }

void ConfigDonateOffer::SetReward(std::shared_ptr<shell::RewardBase> value) { SetRewardOf(_reward, std::move(value)); }

std::shared_ptr<shell::RewardBase> ConfigDonateOffer::RewardOf(const std::shared_ptr<shell::ConfigReward>& asset) {
    return asset ? asset->GetInst() : nullptr;
}

void ConfigDonateOffer::SetRewardOf(const std::shared_ptr<shell::ConfigReward>& asset,
                                    std::shared_ptr<shell::RewardBase> value) {
    // The value is checked before the asset, so a null reward is reported as such even when the
    // offer has no asset either.
    if (!value) throw std::invalid_argument("Reward cannot be null (Parameter 'value')");
    if (!asset) throw std::logic_error("the offer has no reward asset to hold a reward");
    asset->SetInst(std::move(value));
}

// Tracks count from 1, not 0. This numbering has to match TrackAsset, since callers pair the two:
// track 2 must give both DonateIdTrack2 and _rewardTrack2.
const plix::SafeEnum<shell::EDonateId>& ConfigDonateOfferTriple::TrackDonateId(int track) const {
    switch (track) {
        case 1: return DonateIdTrack1;
        case 2: return DonateIdTrack2;
        case 3: return DonateIdTrack3;
        default: throw std::out_of_range("a triple offer has tracks 1 to 3");
    }
}

const std::shared_ptr<shell::ConfigReward>& ConfigDonateOfferTriple::TrackAsset(int track) const {
    switch (track) {
        case 1: return _rewardTrack1;
        case 2: return _rewardTrack2;
        case 3: return _rewardTrack3;
        default: throw std::out_of_range("a triple offer has tracks 1 to 3");
    }
}

// TrackAsset runs before SetRewardOf is entered, so track 0 or 4 throws std::out_of_range even
// when the value is null too.
void ConfigDonateOfferTriple::SetRewardTrack(int track, std::shared_ptr<shell::RewardBase> value) {
    SetRewardOf(TrackAsset(track), std::move(value));
}

}  // namespace tapcast::features
