/*
 * Keeps the count and stage in the game model and derives from them the stage's bounds and the
 * gains per tick and over time away. InitImpl has to run first, since the other methods read the
 * pointers it sets. _stageStart and _stageEnd are a cache of the current stage, so whatever writes
 * SubsStage must call UpdateStage afterwards. Changing the count does not move the stage; that
 * takes a separate call to NextStage.
 */
#include "features/subscribers/Services/SubsService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <stdexcept>

#include "features/area/Services/AreaService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void SubsService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) {
    if (configs.Subs == nullptr) throw std::logic_error("SubsService needs ConfigSubs");
    if (!models.Game) throw std::logic_error("SubsService needs a game model");
    _config = configs.Subs.get();
    // May stay null: ConfigArea is needed by the L formula alone, and RawDeltaPerTick checks for
    // it there.
    _configArea = configs.Area.get();
    _game = &*models.Game;
    _upgrades = Lazy<UpgradesService>(services);
    _area = Lazy<AreaService>(services);
    // A negative stage would pass the s < n test in UpdateStage and turn into a huge index when
    // cast to size_t, so it is repaired before the bounds are derived.
    if (_game->SubsStage < 0) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "SubsService: saved stage {} is negative, starting at 0", _game->SubsStage);
        _game->SubsStage = 0;
    }
    // The loader refuses such a config; one built in code runs on stages past the table.
    if (_config->Stages.empty()) plix::PlixLogger::Warn(plix::ELogTag::Mixed, "SubsService: ConfigSubs has no stages");
    UpdateStage();
}

float SubsService::Subs() const { return _game->Subs; }

int SubsService::Stage() const { return _game->SubsStage; }

// With bounds 100 and 300, a count of 150 gives 50 / 200 = 0.25. The clamp covers counts outside
// the bounds, and a stage without width reports 0 or 1 instead of dividing by zero.
float SubsService::StageRatio() const {
    const float width = _stageEnd - _stageStart;
    if (!(width > 0)) return IsStageFull() ? 1.f : 0.f;
    return std::clamp((_game->Subs - _stageStart) / width, 0.f, 1.f);
}

bool SubsService::IsStageFull() const { return _game->Subs >= _stageEnd; }

// Stages 0 to n - 1 come from the table, later ones are computed. With 3 table stages ending at
// 1000 and a FinalStagesCount of 500, stage 3 starts at 1000, and stage 5 runs from 1000 + 500 * 2
// = 2000 to 2500.
void SubsService::UpdateStage() {
    const auto& stages = _config->Stages;
    const auto n = static_cast<int>(stages.size());
    const int s = _game->SubsStage;
    if (s < n) {
        _stageStart = stages[static_cast<std::size_t>(s)].StartCount;
        _stageEnd = stages[static_cast<std::size_t>(s)].EndCount;
    } else {
        _stageStart = TableEnd() + _config->FinalStagesCount * static_cast<float>(s - n);
        _stageEnd = _stageStart + _config->FinalStagesCount;
    }
}

float SubsService::TableEnd() const { return _config->Stages.empty() ? 0.f : _config->Stages.back().EndCount; }

float SubsService::RawDeltaPerTick() {
    if (!_config->UseLFormula) {
        const auto s = static_cast<std::size_t>(_game->SubsStage);
        if (s < _config->Stages.size()) return _config->Stages[s].DeltaPerSec;
        // Drawn anew on each call, so two calls in the same stage can give different gains and
        // each one advances the random stream.
        return _random->Range(_config->DeltaPerTickInFinalStageMin, _config->DeltaPerTickInFinalStageMax);
    }
    if (_configArea == nullptr) throw std::logic_error("SubsService: the L formula needs ConfigArea");
    const auto& mults = _configArea->IncomeMults();
    // This return also protects the clamp below, whose upper bound would be -1 for an empty list.
    if (mults.empty()) return _config->LFormulaDeltaBase;
    const int area = std::clamp(_game->Area, 0, static_cast<int>(mults.size()) - 1);
    // The sum over the areas already passed is cached per area; the initial -1 never equals a
    // clamped area, so the first call fills it. With base 1, up 2, multipliers 1, 3, 5 and area 2
    // it is 1 + 2 + 6 = 9.
    if (area != _cachedRawLDeltaArea) {
        float sum = _config->LFormulaDeltaBase;
        for (int i = 0; i < area; ++i) sum += _config->LFormulaDeltaUp * mults[static_cast<std::size_t>(i)];
        _cachedRawLDelta = sum;
        _cachedRawLDeltaArea = area;
    }
    // The current area's share follows its progress and is therefore computed on each call. In the
    // example above, a progress of 0.5 adds 2 * 5 * 0.5 = 5, giving 14.
    return _cachedRawLDelta + _config->LFormulaDeltaUp * mults[static_cast<std::size_t>(area)] * _area.Inst().CachedProgress();
}

float SubsService::GetDeltaPerTick() { return RawDeltaPerTick() * _upgrades.Inst().GetValue(shell::EUpgradeId::SubsSpeed); }

// Leaves out the SubsSpeed upgrade, but past the table without the L formula it still takes a draw
// from the same random stream.
float SubsService::GetBaseSubsGainForBots() { return RawDeltaPerTick(); }

// Walks the segments, using up `secs` as it goes. With a gain of 2 and segments of 100 s at K 1
// and 200 s at K 0.5, 250 s earn 2 * 100 * 1 + 2 * 150 * 0.5 = 350, and 400 s earn 200 + 200 =
// 400. The early returns come before the gain is computed, so they use up no random draw.
float SubsService::GetOfflineSubs(float secs) {
    const int area = _area.Inst().Area();
    if (area < 0 || static_cast<std::size_t>(area) >= _config->OfflineGenByArea.size()) return 0;
    const auto& segments = _config->OfflineGenByArea[static_cast<std::size_t>(area)].OfflineGenPairs;
    if (segments.empty() || !(secs > 0)) return 0;
    const float gain = GetDeltaPerTick();  // one draw serves the whole call
    float total = 0;
    for (const ConfigSubs::OfflineSecsAndK& segment : segments) {
        if (secs <= segment.TillSecs) return total + gain * secs * segment.K;
        total += gain * segment.TillSecs * segment.K;
        secs -= segment.TillSecs;
    }
    return total;
}

// Neither clamps the count nor touches the stage, and adds an event even for a delta of 0.
void SubsService::Change(float delta, bool /*isReward: the count and the event are the same either way*/,
                         plix::PlixSignal<SubsChangedEvent>& changed) {
    _game->Subs = _game->Subs + delta;
    changed.Add().delta = delta;
}

void SubsService::NextStage() {
    // Here the stage moves on by one whether or not it is full; SubsStageSystem checks that before
    // calling.
    if (!_config->SkipFilledStages) {
        _game->SubsStage += 1;
        UpdateStage();
        return;
    }
    // Past the table the stage that holds the count is found by division rather than one
    // step per stage; a few steps more settle float rounding, and a bound keeps a count far
    // beyond float precision from stepping without end.
    const auto n = static_cast<int>(_config->Stages.size());
    for (int steps = 0; _game->Subs >= _stageEnd && steps < n + 64; ++steps) {
        int next = _game->SubsStage + 1;
        // Stage n is reached by a plain step, and the division takes over from there. With n = 3,
        // a table end of 1000, a width of 500 and a count of 2300, k = floor(1300 / 500) = 2 gives
        // stage 5, which spans 2000 to 2500.
        if (next > n && _config->FinalStagesCount > 0) {
            const double k = std::floor((static_cast<double>(_game->Subs) - TableEnd()) /
                                        _config->FinalStagesCount);
            // The cap is applied while the value is still a double, so the cast to int below stays
            // in range.
            const double target = std::min(static_cast<double>(n) + k, static_cast<double>(INT32_MAX - 1));
            // Guarantees at least one step forward when rounding puts the computed target at or
            // below the current stage.
            next = std::max(next, static_cast<int>(target));
        }
        _game->SubsStage = next;
        // The loop condition reads _stageEnd, so the bounds must be refreshed on every step.
        UpdateStage();
    }
}

void SubsService::ForceCompleteStage(plix::PlixSignal<SubsChangedEvent>& changed) {
    const float before = _game->Subs;
    // For large floats the added 1 can be lost in rounding; the stage still counts as full,
    // because IsStageFull accepts a count equal to the end.
    _game->Subs = _stageEnd + 1;
    changed.Add().delta = _game->Subs - before;
}

}  // namespace tapcast::features
