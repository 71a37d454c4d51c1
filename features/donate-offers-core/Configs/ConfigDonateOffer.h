#pragma once
// One purchase offer of the configuration: its kind and product, the area whose offers hold
// it (-1: a global offer), its times, its trigger rule and its reward, and what its screens
// show. The five kinds are the classes below; a triple offer also sells three tracks, each a
// product with a reward of its own, beside its buy-all product.
//
// The reward setters change the reward asset itself, so every later reader of the asset
// (the purchase flow, the offer screens) sees the new reward.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "features/triggers/Configs/ConfigTrigger.h"
#include "framework/values/SafeEnum.h"
#include "game/shell/models/ConfigReward.h"
#include "game/shell/models/RewardBase.h"
#include "game/shell/types/EDonateId.h"
#include "game/shell/types/EOfferId.h"

namespace tapcast::features {

class ConfigDonateOffer {
public:
    virtual ~ConfigDonateOffer() = default;

    // The JSON "AssetKind" of the class.
    virtual std::string_view AssetKind() const = 0;
    // The offer kind every offer of the class has.
    virtual shell::EOfferId KindOfferId() const = 0;

    shell::EOfferId OfferId{};
    plix::SafeEnum<shell::EDonateId> DonateId;
    int Area = -1;                // -1: a global offer
    float Duration = 0;           // seconds after the first show; not above 0: never times out
    float DelayBeforeReady = 0;   // seconds between the trigger rule's end and readiness
    std::shared_ptr<ConfigTrigger> _trigger;
    std::shared_ptr<shell::ConfigReward> _reward;
    float Discount = 0;           // a share of the price: 0.3 is 30 % off
    int TextsIndex = 0;           // the set of texts a money offer's screen shows
    std::string BackgroundSprite;  // pictures of the special offer's screen
    std::string CharacterSprite;

    // The trigger rule; throws std::logic_error when the offer has none.
    TriggerBase& Trigger() const;
    // The reward the asset holds (null without an asset).
    std::shared_ptr<shell::RewardBase> Reward() const;
    // Null is refused with std::invalid_argument "Reward cannot be null (Parameter 'value')";
    // a reward the asset's class cannot hold with the asset's own "Cannot cast ..." error.
    void SetReward(std::shared_ptr<shell::RewardBase> value);

protected:
    static std::shared_ptr<shell::RewardBase> RewardOf(const std::shared_ptr<shell::ConfigReward>& asset);
    static void SetRewardOf(const std::shared_ptr<shell::ConfigReward>& asset, std::shared_ptr<shell::RewardBase> value);
};

template <shell::EOfferId Kind>
class ConfigDonateOfferOf : public ConfigDonateOffer {
public:
    static constexpr shell::EOfferId KIND = Kind;
    ConfigDonateOfferOf() { OfferId = Kind; }
    shell::EOfferId KindOfferId() const final { return Kind; }
};

class ConfigDonateOfferMoney final : public ConfigDonateOfferOf<shell::EOfferId::DonateMoney> {
public:
    static constexpr std::string_view kAssetKind = "ConfigDonateOfferMoney";
    std::string_view AssetKind() const override { return kAssetKind; }
};

class ConfigDonateOfferSpecial final : public ConfigDonateOfferOf<shell::EOfferId::DonateSpecial> {
public:
    static constexpr std::string_view kAssetKind = "ConfigDonateOfferSpecial";
    std::string_view AssetKind() const override { return kAssetKind; }
};

class ConfigDonateOfferStarterPack final : public ConfigDonateOfferOf<shell::EOfferId::DonateStarterPack> {
public:
    static constexpr std::string_view kAssetKind = "ConfigDonateOfferStarterPack";
    std::string_view AssetKind() const override { return kAssetKind; }
};

class ConfigDonateOfferWelcome final : public ConfigDonateOfferOf<shell::EOfferId::DonateWelcome> {
public:
    static constexpr std::string_view kAssetKind = "ConfigDonateOfferWelcome";
    std::string_view AssetKind() const override { return kAssetKind; }
};

// DonateId is the product that buys all three tracks (TripleN_All) and Reward its reward.
class ConfigDonateOfferTriple final : public ConfigDonateOfferOf<shell::EOfferId::DonateTriple> {
public:
    static constexpr std::string_view kAssetKind = "ConfigDonateOfferTriple";
    std::string_view AssetKind() const override { return kAssetKind; }

    plix::SafeEnum<shell::EDonateId> DonateIdTrack1;
    std::shared_ptr<shell::ConfigReward> _rewardTrack1;
    plix::SafeEnum<shell::EDonateId> DonateIdTrack2;
    std::shared_ptr<shell::ConfigReward> _rewardTrack2;
    plix::SafeEnum<shell::EDonateId> DonateIdTrack3;
    std::shared_ptr<shell::ConfigReward> _rewardTrack3;

    std::shared_ptr<shell::RewardBase> RewardTrack1() const { return RewardOf(_rewardTrack1); }
    std::shared_ptr<shell::RewardBase> RewardTrack2() const { return RewardOf(_rewardTrack2); }
    std::shared_ptr<shell::RewardBase> RewardTrack3() const { return RewardOf(_rewardTrack3); }
    void SetRewardTrack1(std::shared_ptr<shell::RewardBase> value) { SetRewardOf(_rewardTrack1, std::move(value)); }
    void SetRewardTrack2(std::shared_ptr<shell::RewardBase> value) { SetRewardOf(_rewardTrack2, std::move(value)); }
    void SetRewardTrack3(std::shared_ptr<shell::RewardBase> value) { SetRewardOf(_rewardTrack3, std::move(value)); }

    // Track 1 to 3 (anything else throws std::out_of_range).
    const plix::SafeEnum<shell::EDonateId>& TrackDonateId(int track) const;
    const std::shared_ptr<shell::ConfigReward>& TrackAsset(int track) const;
    void SetRewardTrack(int track, std::shared_ptr<shell::RewardBase> value);
};

}  // namespace tapcast::features
