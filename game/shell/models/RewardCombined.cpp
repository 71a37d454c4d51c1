/*
 * Resolves a combined reward's nested rewards and compares the two combined kinds by content. The
 * resolved list is cached in the reward itself, so the first read changes the object and later
 * reads return the same list. Comparison never triggers that resolving: it looks only at what is
 * already held.
 */
#include "game/shell/models/RewardCombined.h"

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"

namespace tapcast::shell {

namespace {

// Two empty slots are equal, an empty slot and a reward are not; SameAs needs both sides present.
bool SameReward(const RewardBase* a, const RewardBase* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return a->SameAs(*b);
}

}  // namespace

const std::vector<std::shared_ptr<RewardBase>>& RewardCombined::Nesteds() {
    if (_nesteds) return *_nesteds;
    if (!_configs) {
        static const std::vector<std::shared_ptr<RewardBase>> none;
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "_configs is null in RewardCombined");
        return none;
    }
    // Sized up front so each slot keeps its index: entries A, missing, B give three slots with the
    // middle one empty.
    std::vector<std::shared_ptr<RewardBase>> resolved(_configs->size());
    for (std::size_t i = 0; i < _configs->size(); ++i) {
        const ConfigRewardRef& ref = (*_configs)[i];
        if (ref.Asset == nullptr) {
            plix::PlixLogger::Err(plix::ELogTag::Mixed, "_configs[{}] is null in RewardCombined", i);
            continue;
        }
        resolved[i] = ref.Asset->GetInst();
    }
    // Failed slots are cached too, so they are logged once and not tried again.
    return _nesteds.emplace(std::move(resolved));
}

void RewardCombined::SetNesteds(const std::vector<std::shared_ptr<RewardBase>>* value) {
    if (value == nullptr) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "Setting Nesteds to null is not allowed, ignoring.");
        return;
    }
    // Copies the pointers, so the rewards themselves are shared with the caller's list.
    _nesteds = *value;
}

bool operator==(const RewardCombined& a, const RewardCombined& b) {
    if (a._type != b._type || a._configs != b._configs) return false;
    if (a._configs) return true;  // the nested rewards are a cache of the asset list
    if (a._nesteds.has_value() != b._nesteds.has_value()) return false;
    if (!a._nesteds) return true;
    if (a._nesteds->size() != b._nesteds->size()) return false;
    for (std::size_t i = 0; i < a._nesteds->size(); ++i)
        if (!SameReward((*a._nesteds)[i].get(), (*b._nesteds)[i].get())) return false;
    return true;
}

bool operator==(const RewardCombinedFixed& a, const RewardCombinedFixed& b) {
    if (a._nesteds.size() != b._nesteds.size()) return false;
    for (std::size_t i = 0; i < a._nesteds.size(); ++i) {
        const auto& x = a._nesteds[i];
        const auto& y = b._nesteds[i];
        if (!SameReward(x ? &AsReward(*x) : nullptr, y ? &AsReward(*y) : nullptr)) return false;
    }
    return true;
}

// A cast between sibling bases needs the run-time type; an object that is no RewardBase throws
// std::bad_cast.
const RewardBase& AsReward(const IRewardFixed& fixed) { return dynamic_cast<const RewardBase&>(fixed); }

}  // namespace tapcast::shell
