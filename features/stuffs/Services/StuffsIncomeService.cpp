/*
 * Computes the income curve over global levels and splits its steps among items and between tap
 * and passive income. GetTotalIncome fills a cache upward through Compute, which builds each level
 * on earlier ones. The per-item methods take the difference of two neighbouring totals, divide it
 * by the number of items and apply the type's tap ratio.
 */
#include "features/stuffs/Services/StuffsIncomeService.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "features/stuffs/Services/StuffsConfigRefs.h"
#include "game/shell/helpers/ArraysHelper.h"
#include "game/shell/types/StuffIdAndTypeExt.h"

namespace tapcast::features {

void StuffsIncomeService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models,
                                   shell::ServicesContext&) {
    _area = &detail::NeedAreaConfig(configs, "StuffsIncomeService");
    _stuffs = &detail::NeedStuffsConfig(configs, "StuffsIncomeService");
    // The records themselves are made by StuffsService, which initialises earlier.
    _models = &detail::NeedGame(models, "StuffsIncomeService").Stuffs;
    _math = StuffLvlMath::Of(*_area);
    _cache.assign(static_cast<std::size_t>(_math.MaxLvl + 1), 0.f);
    // Not-a-number marks an empty slot because 0 is a real step, for instance at MaxLvl + 1, where
    // both totals read MaxLvl's value.
    _stepCache.assign(static_cast<std::size_t>(_math.MaxLvl + 2), std::numeric_limits<float>::quiet_NaN());
}

// Levels 0 and 1 are answered before the cache is consulted, which is why the backward search
// below can stop at 2.
float StuffsIncomeService::GetTotalIncome(int lvl) {
    if (lvl < 0) return 0;
    const int top = std::min(lvl, _math.MaxLvl);
    if (top <= 0) return 0;
    if (top == 1) return _stuffs->IncomeDelta;
    if (_cache[static_cast<std::size_t>(top)] > 0) return _cache[static_cast<std::size_t>(top)];
    // Fill upward from the first level not cached, so no level recurses deeply.
    int from = top;
    while (from > 2 && !(_cache[static_cast<std::size_t>(from - 1)] > 0)) --from;
    float value = 0;
    // Upward order matters: Compute reads the total of the level before, which is then already in
    // the cache.
    for (int l = from; l <= top; ++l) {
        value = Compute(l);
        _cache[static_cast<std::size_t>(l)] = value;
    }
    return value;
}

// One step of the curve. With IncomeDelta 1, area factor 1, 25 levels in a tier and a tier
// multiplier of 2, level 24 totals 24; level 25 opens tier 1, its step is 2 and the total becomes
// 26.
float StuffsIncomeService::Compute(int lvl) {
    const int a = _math.AreaOf(lvl);
    const float k = shell::ArraysHelper::ByIndexOrLast(_area->IncomeMults(), a);
    // An area's first level restarts from the end of area 0, scaled by the area's factor.
    if (_math.LvlOnArea(lvl) == 0) return k * GetTotalIncome(_area->LvlsInArea - 1);
    const int t = _math.TierInArea(lvl);
    const float m = t == 0 ? 1.f : shell::ArraysHelper::ByIndexOrLast(_stuffs->IncomeTierMultPerArea, a) * static_cast<float>(t);
    return GetTotalIncome(lvl - 1) + m * (k * _stuffs->IncomeDelta);
}

// The curve describes all items together, so a step of 6 with 12 items gives each 0.5.
float StuffsIncomeService::GetStuffIncomeDelta(int lvl) {
    return (GetTotalIncome(lvl) - GetTotalIncome(lvl - 1)) / static_cast<float>(_models->size());
}

// Adds onto the values passed in without resetting them. The cache keeps the undivided step, which
// is then divided and multiplied in the same order as in the per-level methods, so the float
// results agree.
void StuffsIncomeService::AddIncomeDeltas(shell::EStuffType type, int toLvl, float& tap, float& passive) {
    const float tapRatio = GetTapIncomeRatio(type);
    const float passiveRatio = GetPassiveIncomeRatio(type);
    const auto items = static_cast<float>(_models->size());
    for (int lvl = 0; lvl <= toLvl; ++lvl) {
        float step = 0;  // a level past MaxLvl + 1 adds nothing
        if (lvl < static_cast<int>(_stepCache.size())) {
            float& cached = _stepCache[static_cast<std::size_t>(lvl)];
            if (std::isnan(cached)) cached = GetTotalIncome(lvl) - GetTotalIncome(lvl - 1);
            step = cached;
        }
        const float delta = step / items;
        tap += delta * tapRatio;
        passive += delta * passiveRatio;
    }
}

float StuffsIncomeService::GetTapIncomeRatio(shell::EStuffType type) const { return _stuffs->TapRatio(type); }

int StuffsIncomeService::VisualPercent(shell::EStuffId id, float ratio) const {
    const float product = _stuffs->VisualIncomePercentBase * ratio;
    const int lvl = (*_models)[static_cast<std::size_t>(id)].Lvl;
    // Rounded before multiplying by the level, so each level adds the same whole percentage: a
    // product of 2.6 at level 3 shows 9, not 8.
    return lvl * static_cast<int>(std::nearbyint(product));  // halves to even
}

int StuffsIncomeService::GetVisualIncomePassivePercent(shell::EStuffId id) const {
    return VisualPercent(id, GetPassiveIncomeRatio(shell::StuffIdAndTypeExt::ToType(id)));
}

int StuffsIncomeService::GetVisualIncomeTapPercent(shell::EStuffId id) const {
    return VisualPercent(id, GetTapIncomeRatio(shell::StuffIdAndTypeExt::ToType(id)));
}

}  // namespace tapcast::features
