#include "features/upgrades/UI/UiUpgradeItemLvl.h"

namespace tapcast::features {

void UiUpgradeItemLvl::SetLvl(int lvl, int lvlsCount, float visualPercentDelta) {
    _lvlBar.Require().Set(static_cast<float>(lvl) / static_cast<float>(lvlsCount));
    _percentNumb.Require().SetWithoutAnim(static_cast<float>(lvl) * visualPercentDelta);
}

}  // namespace tapcast::features
