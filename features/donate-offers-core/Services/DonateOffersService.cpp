/*
 * Keeps the active offers in step across four places: the save's record list, the ordered key
 * list, the product-to-kind map and the key-to-configuration map. Start-up filters the saved
 * records and activates the good ones; later creations and removals change the records and the
 * lookups together. The keyed getters and setters go through one record lookup, which checks that
 * the key is active and then writes straight into the save model. No-ads replacement works on the
 * configured rewards instead, and runs after the restore when the save says a no-ads product is
 * owned.
 */
#include "features/donate-offers-core/Services/DonateOffersService.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/rewards/Services/SimpleRewardHelper.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardKinds.h"

namespace tapcast::features {

namespace {

using plix::ELogTag;
using plix::PlixLogger;

DonateOfferDesc KeyOf(const shell::ModelDonateOffer& record) { return {record.OfferId, record.DonateId.Val()}; }

}  // namespace

void DonateOffersService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!configs.Donates) throw std::logic_error("DonateOffersService needs ConfigDonates");
    if (!models.Game) throw std::logic_error("DonateOffersService needs a game model");
    _configDonates = configs.Donates.get();
    shell::ModelGame& game = *models.Game;
    // Read before the list is created below; afterwards a new save would look the same as one
    // whose offers have all been removed.
    _isInitialFillRequired = !game.DonateOffers.has_value();
    if (!game.DonateOffers) game.DonateOffers.emplace();
    // Points into the save model's optional, so the model has to outlive the service and the
    // optional must not be reset or filled anew while the service is in use.
    _models = &*game.DonateOffers;

    // A record that cannot be taken up is dropped from the save, so the saved list keeps
    // exactly the active offers and the rest of the offers load.
    for (auto it = _models->begin(); it != _models->end();) {
        if (!CanRestore(*it)) {
            it = _models->erase(it);
            continue;
        }
        const DonateOfferDesc desc = KeyOf(*it);
        // Has to happen inside the loop: CanRestore finds duplicates by looking at the products
        // activated so far, so the first record of a product wins and later ones are dropped.
        Activate(desc);
        ++it;
    }

    // The full purchase is tested first because its replacement also covers the plain no-ads part;
    // with both flags set, one call does all the work.
    if (game.IsNoAdsFullPurchased) ReplaceNoAdsFullReward();
    else if (game.IsNoAdsInterPurchased) ReplaceNoAdsReward();
}

bool DonateOffersService::CanRestore(const shell::ModelDonateOffer& record) const {
    const std::string& name = record.DonateId.ToString();
    // Comes before the other checks because they take the product's value, which needs a valid id.
    if (!record.DonateId.IsValid()) {
        PlixLogger::Warn(ELogTag::DonateOffer, "saved offer of \"{}\" dropped: no such product", name);
        return false;
    }
    const auto config = _configDonates->FindOfferByDonateId(record.DonateId.Val());
    if (!config) {
        PlixLogger::Warn(ELogTag::DonateOffer, "saved offer of {} dropped: no offer sells it any more", name);
        return false;
    }
    // A product can have moved to an offer of another kind since the save was made. Its old key
    // would then not match the configuration, so the record is given up.
    if (config->OfferId != record.OfferId) {
        PlixLogger::Warn(ELogTag::DonateOffer, "saved offer {} dropped: {} is sold by a {} offer", KeyOf(record).ToString(),
                         name, plix::EnumToString(config->OfferId));
        return false;
    }
    if (_donateIdToOfferId.contains(record.DonateId.Val())) {
        PlixLogger::Warn(ELogTag::DonateOffer, "saved offer {} dropped: a second record of {}", KeyOf(record).ToString(), name);
        return false;
    }
    return true;
}

// Fills the three lookups but not the saved list, since a restored record is already there and
// CreateOffer adds its own. The caller must have checked that the product is configured and not
// yet active: a second call would list the key twice.
void DonateOffersService::Activate(const DonateOfferDesc& desc) {
    _activeOffers.push_back(desc);
    _donateIdToOfferId[desc.DonateId] = desc.OfferId;
    _offerToConfig[desc] = _configDonates->FindOfferByDonateId(desc.DonateId);
}

// Both checks come before the first change, so a creation that throws leaves the records, the
// lookups and the initial-fill flag as they were. The configuration kept for the key is the one
// found by product, not the argument itself.
DonateOfferDesc DonateOffersService::CreateOffer(const ConfigDonateOffer& config) {
    const DonateOfferDesc desc{config.OfferId, config.DonateId.Val()};
    if (_donateIdToOfferId.contains(desc.DonateId))
        throw std::logic_error(fmt::format("{}: an offer of {} is already active", desc.ToString(),
                                           plix::EnumToString(desc.DonateId)));
    if (!_configDonates->FindOfferByDonateId(desc.DonateId)) _configDonates->GetOfferByDonateId(desc.DonateId);  // throws
    _isInitialFillRequired = false;
    shell::ModelDonateOffer record;
    record.OfferId = desc.OfferId;
    record.DonateId = desc.DonateId;
    record.State = shell::EDonateOfferState::WaitTrigger;
    record.SecsLeft = 0;
    record.TriggerToken = 0;
    // May move the records in memory, so a reference obtained from Record must not be held across
    // a creation.
    _models->push_back(std::move(record));
    Activate(desc);
    PlixLogger::Verb(ELogTag::DonateOffer, fmt::format("{} created", desc.ToString()));
    return desc;
}

bool DonateOffersService::TryRemoveOffer(const DonateOfferDesc& desc) {
    if (!IsActive(desc)) return false;
    // Matching by product alone is enough, because a product has at most one active offer and
    // IsActive has already confirmed the kind.
    std::erase_if(*_models, [&](const shell::ModelDonateOffer& r) { return r.DonateId == desc.DonateId; });
    std::erase(_activeOffers, desc);
    // The key's entry in _offerToConfig stays on purpose: GetConfig still has to answer for an
    // offer that has just been removed.
    _donateIdToOfferId.erase(desc.DonateId);
    PlixLogger::Verb(ELogTag::DonateOffer, fmt::format("{} removed", desc.ToString()));
    return true;
}

// Both halves of the key must match. While DonateMoney-Money1A is active, a key with the same
// product and another kind is not.
bool DonateOffersService::IsActive(const DonateOfferDesc& desc) const {
    const auto it = _donateIdToOfferId.find(desc.DonateId);
    return it != _donateIdToOfferId.end() && it->second == desc.OfferId;
}

std::optional<DonateOfferDesc> DonateOffersService::FindDesc(shell::EDonateId donateId) const {
    const auto it = _donateIdToOfferId.find(donateId);
    if (it == _donateIdToOfferId.end()) return std::nullopt;
    return DonateOfferDesc{it->second, donateId};
}

const ConfigDonateOffer& DonateOffersService::GetConfig(const DonateOfferDesc& desc) const {
    const auto it = _offerToConfig.find(desc);
    // An empty pointer counts as missing, so the caller gets an exception and not a null
    // dereference.
    if (it == _offerToConfig.end() || !it->second)
        throw std::out_of_range(fmt::format("{} was never an active offer", desc.ToString()));
    return *it->second;
}

// Const, yet it gives write access, because the records belong to the save model and not to the
// service. The reference holds only until an offer is created or removed.
shell::ModelDonateOffer& DonateOffersService::Record(const DonateOfferDesc& desc) const {
    if (IsActive(desc))
        for (shell::ModelDonateOffer& record : *_models)
            if (record.DonateId == desc.DonateId) return record;
    throw std::out_of_range(fmt::format("{} is not an active offer", desc.ToString()));
}

shell::EDonateOfferState DonateOffersService::GetState(const DonateOfferDesc& desc) const { return Record(desc).State; }

// Any state is accepted from any other; the order of the life cycle is kept by the systems.
// Seconds left and trigger token are not touched, so a caller that starts a countdown sets them
// itself.
void DonateOffersService::SetState(const DonateOfferDesc& desc, shell::EDonateOfferState state) {
    Record(desc).State = state;
    PlixLogger::Verb(ELogTag::DonateOffer, fmt::format("{} -> {}", desc.ToString(), plix::EnumToString(state)));
}

int DonateOffersService::GetTriggerToken(const DonateOfferDesc& desc) const { return Record(desc).TriggerToken; }

void DonateOffersService::SetTriggerToken(const DonateOfferDesc& desc, int token) { Record(desc).TriggerToken = token; }

float DonateOffersService::GetSecsLeft(const DonateOfferDesc& desc) const { return Record(desc).SecsLeft; }

void DonateOffersService::SetSecsLeft(const DonateOfferDesc& desc, float secsLeft) { Record(desc).SecsLeft = secsLeft; }

// With 1.5 seconds left and steps of 1, the first call stores 0.5 and returns false, the second
// stores 0 and returns true, and the third returns false because nothing is left to count.
bool DonateOffersService::TryPopSecsLeft(const DonateOfferDesc& desc, float deltaSecs) {
    shell::ModelDonateOffer& record = Record(desc);
    if (!(record.SecsLeft > 0)) return false;
    const float left = record.SecsLeft - deltaSecs;
    if (left <= 0) {
        record.SecsLeft = 0;
        return true;
    }
    record.SecsLeft = left;
    return false;
}

void DonateOffersService::ReplaceNoAdsReward() { ReplaceRewardOfType(shell::ERewardType::NoAds, kNoAdsGold); }

// The two parts are replaced separately, so a bundle holding one of each ends up with 500 + 1500 =
// 2000 gold in their place.
void DonateOffersService::ReplaceNoAdsFullReward() {
    ReplaceRewardOfType(shell::ERewardType::NoAds, kNoAdsGold);
    ReplaceRewardOfType(shell::ERewardType::NoAdsFull, kNoAdsFullGold);
}

void DonateOffersService::ReplaceRewardOfType(shell::ERewardType rewardType, int goldAmount) {
    // Every configured offer, created yet or not: one created after the purchase must not
    // sell a no-ads part its buyer already owns.
    auto replaceIn = [&](const ConfigDonateOffer& offer, const std::shared_ptr<shell::RewardBase>& reward,
                         auto&& setRoot) {
        shell::RewardBase* found = nullptr;
        shell::RewardCombined* parent = nullptr;
        int index = -1;
        // One match is replaced per reward tree and call. Running the replacement again is
        // harmless once no reward of the type is left, since the search then finds nothing.
        if (!SimpleRewardHelper::FindRewardOfType(reward.get(), rewardType, found, parent, index)) return;
        auto gold = std::make_shared<shell::RewardGoldFixed>();
        gold->Amount = goldAmount;
        // A parent means the match sits inside a combined reward: the list is copied, the entry at
        // the found index swapped and the list set back, so the neighbours keep their places.
        // Without a parent the match is the whole reward, and the owner's own pointer has to
        // change.
        if (parent != nullptr) {
            std::vector<std::shared_ptr<shell::RewardBase>> nesteds = parent->Nesteds();
            nesteds[static_cast<std::size_t>(index)] = std::move(gold);
            parent->SetNesteds(&nesteds);
            return;
        }
        // An owner may refuse gold as its whole reward. That is logged and the loop goes on, so
        // one such offer does not keep the others from being converted.
        try {
            setRoot(std::move(gold));
        } catch (const std::invalid_argument& e) {
            PlixLogger::Warn(ELogTag::DonateOffer, "the {} reward of {} stays: {}", plix::EnumToString(rewardType),
                             offer.DonateId.ToString(), e.what());
        }
    };
    for (const auto& offer : _configDonates->Offers()) {
        if (!offer) continue;
        replaceIn(*offer, offer->Reward(), [&](std::shared_ptr<shell::RewardBase> r) { offer->SetReward(std::move(r)); });
        // A triple offer has a reward for each of its three tracks besides the one handled above,
        // and tracks are numbered from 1. A track without an asset is skipped.
        if (auto* triple = dynamic_cast<ConfigDonateOfferTriple*>(offer.get()))
            for (int track = 1; track <= 3; ++track) {
                const auto& asset = triple->TrackAsset(track);
                if (!asset) continue;
                replaceIn(*offer, asset->GetInst(),
                          [&](std::shared_ptr<shell::RewardBase> r) { triple->SetRewardTrack(track, std::move(r)); });
            }
    }
}

}  // namespace tapcast::features
