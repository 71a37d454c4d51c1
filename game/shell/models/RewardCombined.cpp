#include "game/shell/models/RewardCombined.h"

namespace tapcast::shell {

namespace {

bool SameReward(const RewardBase* a, const RewardBase* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return a->SameAs(*b);
}

}  // namespace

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

const RewardBase& AsReward(const IRewardFixed& fixed) { return dynamic_cast<const RewardBase&>(fixed); }

}  // namespace tapcast::shell
