/*
 * Builds in code a purchase configuration whose offers carry gold, ticket and no-ads rewards, and
 * runs the real offers service over it. Small makers create the rewards, one function wraps a
 * reward in the asset class matching its type, and another puts that asset into an offer of the
 * wanted class. The world class holds the config beside a game model and a services registry, and
 * registers the offers feature when it is constructed. The service itself is created only by
 * Start, so a test can change the config or the model first and have the service built over the
 * changed state.
 */
#pragma once
// A small purchase configuration built in code and the offers service over it.

#include <array>
#include <memory>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/RegisterDonateOffersCore.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/rewards/Configs/ConfigRewardAssets.h"
#include "features/triggers/Configs/ConfigTriggerKinds.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/services/ServiceConstructionArgs.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "tests/support/TagLogLines.h"

namespace tapcast::features::test {

using shell::EDonateId;
using shell::EOfferId;
using RewardPtr = std::shared_ptr<shell::RewardBase>;

inline RewardPtr Gold(int amount) {
    auto r = std::make_shared<shell::RewardGoldFixed>();
    r->Amount = amount;
    return r;
}
inline RewardPtr Tickets(int count) {
    auto r = std::make_shared<shell::RewardAdSkipTicketFixed>();
    r->TicketCount = count;
    return r;
}
inline RewardPtr NoAds() { return std::make_shared<shell::RewardNoAds>(); }
inline RewardPtr NoAdsFull() { return std::make_shared<shell::RewardNoAdsFull>(); }
// The parts are taken by value and moved on, so callers can pass a braced list of the makers
// above.
inline RewardPtr Combined(std::vector<RewardPtr> parts) {
    return std::make_shared<shell::RewardCombined>(std::move(parts));
}

// The asset of the reward's own class holding it, as a config reader makes it.
inline std::shared_ptr<shell::ConfigReward> AssetOf(const RewardPtr& reward) {
    std::shared_ptr<shell::ConfigReward> asset;
    // The asset pointer is null until a case fills it, and the default throws, so the SetInst
    // below never runs on null. A reward type new to these tests needs its own case here.
    switch (reward->Type()) {
        case shell::ERewardType::Combined: asset = std::make_shared<ConfigRewardCombined>(); break;
        case shell::ERewardType::GoldFixed: asset = std::make_shared<ConfigRewardGoldFixed>(); break;
        case shell::ERewardType::AdSkipTicket: asset = std::make_shared<ConfigRewardAdSkipTicketFixed>(); break;
        case shell::ERewardType::NoAds: asset = std::make_shared<ConfigRewardNoAds>(); break;
        case shell::ERewardType::NoAdsFull: asset = std::make_shared<ConfigRewardNoAdsFull>(); break;
        default: throw std::logic_error("no asset class for the reward in these tests");
    }
    asset->SetInst(reward);
    return asset;
}

// Returns the concrete offer type rather than a base, so the caller can still set fields of its
// own class, as the triple offer's tracks below.
template <class TOffer>
std::shared_ptr<TOffer> Offer(EDonateId id, int area, RewardPtr reward) {
    auto offer = std::make_shared<TOffer>();
    offer->DonateId = id;
    offer->Area = area;
    // Duration and trigger kind are the same for all offers made here; the class, id, area and
    // reward are what tell two of them apart.
    offer->Duration = 3600;
    offer->_trigger = std::make_shared<ConfigTriggerAreaProgress>();
    offer->_reward = AssetOf(reward);
    return offer;
}

// Special1 {gold 50, no-ads, no-ads-full}, Money1A (gold 10), Triple1 with its three tracks,
// Welcome with two no-ads parts, global StarterPack; the shop's ShopGoldB and ticket pack 2.
inline std::shared_ptr<ConfigDonates> SmallDonatesConfig() {
    auto c = std::make_shared<ConfigDonates>();
    // Only the outer combined reward gets an asset; its three parts stay plain rewards inside it.
    c->_offers.push_back(Offer<ConfigDonateOfferSpecial>(EDonateId::Special1, 0, Combined({Gold(50), NoAds(), NoAdsFull()})));
    c->_offers.push_back(Offer<ConfigDonateOfferMoney>(EDonateId::Money1A, 0, Gold(10)));
    // The offer as a whole has its own id and reward, and each track has another pair. The tracks
    // hold 100, 20 and 120 gold, 240 together, while the whole gives 300, so a result shows which
    // of them was used.
    auto triple = Offer<ConfigDonateOfferTriple>(EDonateId::Triple1_All, 1, Gold(300));
    triple->DonateIdTrack1 = EDonateId::Triple1_A;
    triple->_rewardTrack1 = AssetOf(Gold(100));
    triple->DonateIdTrack2 = EDonateId::Triple1_B;
    triple->_rewardTrack2 = AssetOf(Combined({Gold(20), NoAdsFull()}));
    triple->DonateIdTrack3 = EDonateId::Triple1_C;
    triple->_rewardTrack3 = AssetOf(Gold(120));
    c->_offers.push_back(triple);
    // The no-ads part stands on both sides of the gold, so code that walks the parts meets a
    // duplicate.
    c->_offers.push_back(Offer<ConfigDonateOfferWelcome>(EDonateId::Welcome, -1, Combined({NoAds(), Gold(5), NoAds()})));
    c->_offers.push_back(Offer<ConfigDonateOfferStarterPack>(EDonateId::StarterPack, -1, Gold(40)));
    ConfigDonateShopGold pack;
    pack.DonateId = EDonateId::ShopGoldB;
    pack.Reward->Amount = 500;
    c->_shopGolds.push_back(pack);
    ConfigAdSkipTicket tickets;
    tickets.AdSkipTicketId = shell::EAdSkipTicketId::AdSkipTicket_2;
    tickets.Reward->TicketCount = 5;
    c->_shopAdSkipTickets.push_back(tickets);
    return c;
}

// The names the offers' registration gives its systems.
inline constexpr std::array<std::string_view, 9> kOfferSystemNames = {
    "DonateOfferPurchasedSystem",  "DonateOfferAreaSystem",     "DonateOfferCreateRemoveSystem",
    "DonateOfferTriggerSystem",    "DonateOfferDelaySystem",    "DonateOfferFirstShowSystem",
    "DonateOfferTimeoutSystem",    "DonateOfferLastShowSystem", "DonateOfferRemoveOnTimeoutSystem"};

// The offers service alone over a config and a game model.
class OffersServiceWorld {
public:
    // The default argument is evaluated on each construction, so every world gets a fresh config
    // and edits in one test do not reach another.
    explicit OffersServiceWorld(std::shared_ptr<ConfigDonates> config = SmallDonatesConfig()) {
        _configs.Donates = std::move(config);
        _models.FixNulls();
        // Registration takes both registries, but only the services one is kept: this one ends
        // with the constructor, and the class runs no systems.
        shell::SystemsRegistry systems({kOfferSystemNames});
        RegisterDonateOffersCore(systems, _registry);
    }

    shell::ModelGame& Game() { return *_models.Game; }
    shell::ModelsContext& Models() { return _models; }
    ConfigDonates& Config() { return *_configs.Donates; }

    // The returned reference lives as long as the services. A second call builds new ones and
    // destroys the old, so a reference from the first call must not be used afterwards.
    DonateOffersService& Start() {
        _services = std::make_unique<shell::ServicesContext>(_registry, shell::ServiceConstructionArgs{}, _configs, _models);
        return _services->Get<DonateOffersService>();
    }

private:
    shell::ServicesRegistry _registry;
    shell::ConfigsContext _configs;
    shell::ModelsContext _models;
    // Declared last and so destroyed first, while the registry, configs and models it was built
    // from still exist.
    std::unique_ptr<shell::ServicesContext> _services;
};

}  // namespace tapcast::features::test
