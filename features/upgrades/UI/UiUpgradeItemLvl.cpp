#include "features/upgrades/UI/UiUpgradeItemLvl.h"

namespace tapcast::features {

void UiUpgradeItemLvl::SetLvl(int lvl, int lvlsCount, float visualPercentDelta) {
    // An upgrade without levels is at its maximum from the start: a full bar, not 0 / 0.
    const float progress = lvlsCount > 0 ? static_cast<float>(lvl) / static_cast<float>(lvlsCount) : 1.0f;
    _lvlBar.Require().Set(progress);
    _percentNumb.Require().SetWithoutAnim(static_cast<float>(lvl) * visualPercentDelta);
}

}  // namespace tapcast::features
