/*
 * Areas count from zero: with a Count of 5 the last is 4. A story that is switched off doesn't
 * hold the end back.
 */
#include "features/promo/Services/ContentFinished.h"

#include "features/area/Services/AreaService.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/stuffs/Configs/ConfigArea.h"

namespace tapcast::features {

bool IsContentFinished(const AreaService& area, const ConfigArea& configArea, const NarrativeService& narrative) {
    return area.Area() == configArea.Count - 1 && area.CachedProgress() >= 1 &&
           (!narrative.IsNarrativeOn() || narrative.IsNoScenesLeft());
}

}  // namespace tapcast::features
