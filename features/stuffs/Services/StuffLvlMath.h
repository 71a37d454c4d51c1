#pragma once
// The level arithmetic of equipment items. Levels are global: runs of LvlsInArea levels
// form the areas, and inside an area runs of LvlsInTier levels form the tiers. Both must
// be positive (the config loader refuses others).

#include <algorithm>

#include "features/stuffs/Configs/ConfigArea.h"

namespace tapcast::features {

struct StuffLvlMath {
    int LvlsInArea = 1;
    int LvlsInTier = 1;
    int MaxLvl = 0;

    static StuffLvlMath Of(const ConfigArea& area) { return {area.LvlsInArea, area.LvlsInTier, area.MaxLvl()}; }

    int AreaOf(int lvl) const { return lvl / LvlsInArea; }
    int LvlOnArea(int lvl) const { return lvl % LvlsInArea; }
    int TierInArea(int lvl) const { return (lvl % LvlsInArea) / LvlsInTier; }
    int TierGlobal(int lvl) const { return lvl / LvlsInTier; }
    // The first level of the next tier, or MaxLvl when that lies beyond it.
    int NextTierLvl(int lvl) const { return std::min(lvl + LvlsInTier - lvl % LvlsInTier, MaxLvl); }
    // 0 at MaxLvl.
    int LvlCountToNextTier(int lvl) const { return NextTierLvl(lvl) - lvl; }
};

}  // namespace tapcast::features
