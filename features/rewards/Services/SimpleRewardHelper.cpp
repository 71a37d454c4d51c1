/*
 * Turns rewards into icon-and-text items for list screens and searches reward trees. The two list
 * conversions pass each reward through ConvertRewardBaseToSimpleRewardItem, which picks the item
 * by reward type and replaces a thrown exception with an empty money item, so one bad reward costs
 * one row and not the whole list. Amounts come from RewardsService, and no state is kept between
 * calls. Supply and equipment icons are computed from enum numbers, so those enums must keep
 * matching orders.
 */
#include "features/rewards/Services/SimpleRewardHelper.h"

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "features/rewards/Services/RewardsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/text/Numbers.h"

namespace tapcast::features {

using shell::ERewardType;
using shell::ESimpleRewardItemType;

namespace {

SimpleRewardItem Item(ESimpleRewardItemType type, std::string text) { return {type, std::move(text)}; }

// Chooses by Type(), not by class, so variants of one kind share an icon and differ only in what
// the service extracts. It throws for a type without a case, so it must be called where the
// exception is caught.
SimpleRewardItem ConvertOrThrow(RewardsService& rewards, const shell::RewardBase& reward) {
    using shell::StrNumbExtension;
    switch (reward.Type()) {
        case ERewardType::MoneyFixed:
        case ERewardType::MoneyGift:
        case ERewardType::MoneyAd:
        case ERewardType::MoneyAreaProgress:
            return Item(ESimpleRewardItemType::Money, StrNumbExtension::StrNumb(rewards.ExtractMoney(&reward), 1, true));
        case ERewardType::GoldFixed:
        case ERewardType::GoldAd:
        case ERewardType::GoldDonateShop:
        case ERewardType::GoldPiggy:
        case ERewardType::GoldGift:
            return Item(ESimpleRewardItemType::Gold, StrNumbExtension::StrNumb(rewards.ExtractGold(&reward), 1, true));
        case ERewardType::SupplyFixed:
        case ERewardType::SupplyAd:
        case ERewardType::SupplyShop:
            return SimpleRewardHelper::CreateSupplyReward(rewards, reward);
        case ERewardType::FireboostFixed:
        case ERewardType::FireboostAd:
            return SimpleRewardHelper::CreateFireboostReward(rewards, reward);
        case ERewardType::SubsFixed:
        case ERewardType::SubsOffline:
            return Item(ESimpleRewardItemType::Subs, StrNumbExtension::StrNumb(rewards.ExtractSubs(&reward), 1, true));
        case ERewardType::Stuff:
            return SimpleRewardHelper::CreateStuffReward(rewards, reward);
        case ERewardType::AdSkipTicket:
            return SimpleRewardHelper::CreateAdSkipTicketReward(rewards, reward);
        case ERewardType::NoAds:
            // There is no amount to show, so the text stays empty; the icon kind alone tells this
            // item from the empty money item used for failures.
            return Item(ESimpleRewardItemType::NoAds, {});
        case ERewardType::NoAdsFull:
            return Item(ESimpleRewardItemType::NoAdsFull, {});
        // A combined reward ends here too, which is why one nested inside another becomes a single
        // empty money item and is not expanded.
        default:
            throw std::invalid_argument(fmt::format("Unknown reward type: {}", plix::EnumToString(reward.Type())));
    }
}

}  // namespace

SimpleRewardItem SimpleRewardHelper::ConvertRewardBaseToSimpleRewardItem(RewardsService& rewardsService,
                                                                         const shell::RewardBase* rewardBase) {
    try {
        // Thrown inside the try so that a null reward is logged and shown like an unknown kind,
        // and the dereference below is not reached.
        if (rewardBase == nullptr) throw std::invalid_argument("Unknown reward type: none");
        return ConvertOrThrow(rewardsService, *rewardBase);
    } catch (const std::exception& e) {
        // An ad supply's value is known only once it is made fixed: shown, like a kind
        // without an item form, as an empty money item rather than failing the screen.
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "Exception: {}", e.what());
        return Item(ESimpleRewardItemType::Money, {});
    }
}

std::optional<std::vector<SimpleRewardItem>> SimpleRewardHelper::ExtractSimpleRewardItemsFromRewardBase(
    RewardsService& rewardsService, shell::RewardBase* config) {
    if (config == nullptr) return std::nullopt;
    std::vector<SimpleRewardItem> items;
    // The class decides here, not Type(). A combined reward without parts gives an empty list,
    // which callers can tell from the nullopt of a null config.
    if (auto* combined = dynamic_cast<shell::RewardCombined*>(config)) {
        // Null parts are converted as well, so item i belongs to part i.
        for (const auto& nested : combined->Nesteds())
            items.push_back(ConvertRewardBaseToSimpleRewardItem(rewardsService, nested.get()));
    } else {
        items.push_back(ConvertRewardBaseToSimpleRewardItem(rewardsService, config));
    }
    return items;
}

std::vector<SimpleRewardItem> SimpleRewardHelper::ConvertRewardBaseToSimpleRewardItems(
    RewardsService& rewardsService, const std::vector<std::shared_ptr<shell::RewardBase>>& rewardsList) {
    std::vector<SimpleRewardItem> items;
    items.reserve(rewardsList.size());
    // A null or failing entry still adds its item, so the result has the size and order of the
    // input.
    for (const auto& reward : rewardsList) items.push_back(ConvertRewardBaseToSimpleRewardItem(rewardsService, reward.get()));
    return items;
}

ESimpleRewardItemType SimpleRewardHelper::GetSpecialItemRewardType(shell::ESupplyId supplyId) {
    const int index = static_cast<int>(supplyId);
    // Checked before the arithmetic below, as an undefined id would land on an unrelated icon or
    // on no icon at all.
    if (!plix::EnumIsDefined(supplyId)) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "Unknown SupplyId type: {}", index);
        return ESimpleRewardItemType::Money;
    }
    // The booster icons must follow one another in the order of ESupplyId, starting at
    // Booster_EnergyDrink: an id numbered 2 gives the icon two places after it. A supply added to
    // one enum alone shifts or breaks the mapping.
    return static_cast<ESimpleRewardItemType>(index + static_cast<int>(ESimpleRewardItemType::Booster_EnergyDrink));
}

ESimpleRewardItemType SimpleRewardHelper::GetSpecialItemRewardType(shell::EStuffSpecialOfferId stuffId) {
    const int index = static_cast<int>(stuffId);
    if (!plix::EnumIsDefined(stuffId)) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "Unknown StuffId type: {}", index);
        return ESimpleRewardItemType::Money;
    }
    // Same offset rule as for supplies, counted from House: an id numbered 3 gives the icon three
    // places after House.
    return static_cast<ESimpleRewardItemType>(index + static_cast<int>(ESimpleRewardItemType::House));
}

SimpleRewardItem SimpleRewardHelper::CreateFireboostReward(RewardsService& rewardsService,
                                                           const shell::RewardBase& rewardBase) {
    const auto [mult, duration] = rewardsService.ExtractFireboost(&rewardBase);
    // The text holds a line break, so the label needs room for two lines: the multiplier above,
    // the seconds below.
    return Item(ESimpleRewardItemType::Fireboost,
                fmt::format("X {}\n{} sec", platform::Numbers::ToString(mult), platform::Numbers::ToString(duration)));
}

SimpleRewardItem SimpleRewardHelper::CreateSupplyReward(RewardsService& rewardsService, const shell::RewardBase& rewardBase) {
    RewardsService::ExtractedSupplyData data;
    // The data is read only after a successful extraction. A false result gives the empty money
    // item without a log line from here, while an exception passes through to the caller.
    if (!rewardsService.TryExtractSupply(&rewardBase, data)) return Item(ESimpleRewardItemType::Money, {});
    return Item(GetSpecialItemRewardType(data.Id), std::to_string(data.Count));
}

SimpleRewardItem SimpleRewardHelper::CreateStuffReward(RewardsService& rewardsService, const shell::RewardBase& rewardBase) {
    RewardsService::ExtractedStuffData data;
    if (!rewardsService.TryExtractStuff(&rewardBase, data)) return Item(ESimpleRewardItemType::Money, {});
    return Item(GetSpecialItemRewardType(data.Id), std::to_string(data.Count));
}

SimpleRewardItem SimpleRewardHelper::CreateAdSkipTicketReward(RewardsService& rewardsService,
                                                              const shell::RewardBase& rewardBase) {
    return Item(ESimpleRewardItemType::AdSkipTicket, std::to_string(rewardsService.ExtractAdSkipTicket(&rewardBase)));
}

// Looks at the reward itself, then at its parts in order. With A holding gold and a combined B,
// and B holding subscribers, a search for the subscribers' type returns that reward, parent B and
// index 0. The pointers returned are borrowed from the tree and last only while it holds those
// rewards.
bool SimpleRewardHelper::FindRewardOfType(shell::RewardBase* reward, shell::ERewardType rewardType,
                                          shell::RewardBase*& foundReward, shell::RewardCombined*& parent,
                                          int& indexInParent) {
    // Cleared first so that early returns, and a match at the top, leave no values from an earlier
    // search.
    foundReward = nullptr;
    parent = nullptr;
    indexInParent = -1;
    if (reward == nullptr) return false;
    if (reward->Type() == rewardType) {
        foundReward = reward;
        return true;
    }
    auto* combined = dynamic_cast<shell::RewardCombined*>(reward);
    if (combined == nullptr) return false;
    const auto& nesteds = combined->Nesteds();
    for (std::size_t i = 0; i < nesteds.size(); ++i) {
        shell::RewardBase* nested = nesteds[i].get();
        // The skipped slot still counts in i, so the index reported stays a true position in
        // Nesteds().
        if (nested == nullptr) continue;  // an asset that is missing
        // Compared before descending, because this loop knows the holder and the position; a call
        // that matches its own top reports neither.
        if (nested->Type() == rewardType) {
            foundReward = nested;
            parent = combined;
            indexInParent = static_cast<int>(i);
            return true;
        }
        // Descending at once means a match deep inside part i wins over a direct match at part i +
        // 1.
        if (dynamic_cast<shell::RewardCombined*>(nested) != nullptr &&
            FindRewardOfType(nested, rewardType, foundReward, parent, indexInParent)) {
            if (parent == nullptr) parent = static_cast<shell::RewardCombined*>(nested);
            return true;
        }
    }
    foundReward = nullptr;
    parent = nullptr;
    indexInParent = -1;
    return false;
}

}  // namespace tapcast::features
