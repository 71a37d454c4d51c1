#pragma once
// The income curve of equipment: the total stuff income of the game when all items stand at
// one level, and each item's passive and tap share of one level's step. Its inputs are
// configuration only, so each level is computed once per run.

#include <string_view>
#include <vector>

#include "features/stuffs/Services/StuffLvlMath.h"
#include "game/shell/models/ModelStuff.h"
#include "game/shell/services/ServiceBase.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EStuffType.h"

namespace tapcast::features {

class ConfigArea;
class ConfigStuffs;

class StuffsIncomeService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "StuffsIncomeService";

    // 0 below level 1, IncomeDelta at 1; levels beyond MaxLvl read MaxLvl's value.
    float GetTotalIncome(int lvl);
    // One item's share of the step from lvl - 1 to lvl.
    float GetStuffIncomeDelta(int lvl);
    float GetTapIncomeRatio(shell::EStuffType type) const;
    float GetPassiveIncomeRatio(shell::EStuffType type) const { return 1 - GetTapIncomeRatio(type); }
    float GetIncomeDeltaTap(shell::EStuffType type, int lvl) { return GetStuffIncomeDelta(lvl) * GetTapIncomeRatio(type); }
    float GetIncomeDeltaPassive(shell::EStuffType type, int lvl) {
        return GetStuffIncomeDelta(lvl) * GetPassiveIncomeRatio(type);
    }
    // Adds the tap and the passive deltas of levels 0 to `toLvl` of an item of `type`, level
    // by level, to `tap` and `passive` (the same sums as calling the two above per level).
    void AddIncomeDeltas(shell::EStuffType type, int toLvl, float& tap, float& passive);
    // The whole percentages the stuffs screens show for the item's level.
    int GetVisualIncomePassivePercent(shell::EStuffId id) const;
    int GetVisualIncomeTapPercent(shell::EStuffId id) const;
    int LvlToArea(int lvl) const { return _math.AreaOf(lvl); }

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    float Compute(int lvl);
    int VisualPercent(shell::EStuffId id, float ratio) const;

    const ConfigArea* _area = nullptr;
    const ConfigStuffs* _stuffs = nullptr;
    const std::vector<shell::ModelStuff>* _models = nullptr;
    StuffLvlMath _math;
    std::vector<float> _cache;  // by level; 0 marks a level not computed yet
    // By level up to MaxLvl + 1: GetTotalIncome(lvl) - GetTotalIncome(lvl - 1); NaN marks a
    // level not computed yet.
    std::vector<float> _stepCache;
};

}  // namespace tapcast::features
