#pragma once
// One part of a prize as a list screen shows it: the icon kind and a ready text.

#include <string>

#include "framework/values/PlixEnum.h"
#include "game/shell/assets/ESimpleRewardItemType.h"

namespace tapcast::features {

struct SimpleRewardItem {
    shell::ESimpleRewardItemType RewardType = shell::ESimpleRewardItemType::Money;
    std::string RewardText;

    // "{kind}-{text}".
    std::string ToString() const { return plix::EnumToString(RewardType) + "-" + RewardText; }

    friend bool operator==(const SimpleRewardItem&, const SimpleRewardItem&) = default;
};

}  // namespace tapcast::features
