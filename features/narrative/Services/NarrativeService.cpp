/*
 * Keeps the progress through the narrative scenes on top of one saved index, from which the next
 * scene's targets, the two target flags and the lock map are all derived. InitImpl fills in these
 * derived values, and SetCompleted moves the index on and derives them again. In between, the
 * TryUpdate methods compare the targets with the area progress and the saved levels and raise the
 * flags that CanLaunchNarrative reads. Any new code that changes the index has to call both update
 * methods afterwards, or targets and locks stay those of the old scene.
 */
#include "features/narrative/Services/NarrativeService.h"

#include <cstddef>
#include <stdexcept>

#include "features/area/Services/AreaService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void NarrativeService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models,
                                shell::ServicesContext& services) {
    if (configs.Narrative == nullptr) throw std::logic_error("NarrativeService needs ConfigNarrative");
    if (configs.Area == nullptr) throw std::logic_error("NarrativeService needs ConfigArea");
    if (!models.Game) throw std::logic_error("NarrativeService needs a game model");
    _configNarrative = configs.Narrative.get();
    _configArea = configs.Area.get();
    _modelGame = &*models.Game;
    _areaService = Lazy<AreaService>(services);
    // The index only grows from 0; a negative one can only be a damaged save, and would
    // address no scene.
    if (_modelGame->NarrativeSceneIdx < 0) {
        plix::PlixLogger::Warn(plix::ELogTag::Narrative, "saved narrative scene index {} is negative, set to 0",
                               _modelGame->NarrativeSceneIdx);
        _modelGame->NarrativeSceneIdx = 0;
    }
    // Only a switch without a value is filled, so a false the player has saved survives the start.
    if (!_modelGame->IsNarrativeSpeakAudioEnabled.has_value()) _modelGame->IsNarrativeSpeakAudioEnabled = true;
    if (!_modelGame->IsNarrativeAutoPlayEnabled.has_value()) _modelGame->IsNarrativeAutoPlayEnabled = true;
    // Has to follow the index repair above, since both updates look scenes up by that index.
    UpdateNextSceneTargets();
    UpdateLocksMap();
}

int NarrativeService::CurrentSceneIdx() const { return _modelGame != nullptr ? _modelGame->NarrativeSceneIdx : 0; }

const std::string& NarrativeService::CurrentSceneId() const {
    if (_configNarrative == nullptr) throw std::logic_error("NarrativeService is not initialised");
    return _configNarrative->GetScene(CurrentSceneIdx()).SceneId;
}

bool NarrativeService::IsNoScenesLeft() const {
    return _modelGame == nullptr || _configNarrative == nullptr ||
           _modelGame->NarrativeSceneIdx >= _configNarrative->ScenesCount();
}

bool NarrativeService::CanLaunchNarrative() const {
    return !IsNoScenesLeft() && _isNextSceneTargetsAreaProgressDone && _isNextSceneTargetsStuffsDone;
}

void NarrativeService::SetCompleted() {
    _isGoing = false;
    // The index moves before the two updates, which read it to find the next scene and the locks
    // from there on.
    ++_modelGame->NarrativeSceneIdx;
    UpdateNextSceneTargets();
    UpdateLocksMap();
}

void NarrativeService::UpdateNextSceneTargets() {
    // Points into the config itself, so it holds only as long as that config does.
    _configNextSceneTargets = IsNoScenesLeft() ? nullptr : &_configNarrative->GetScene(CurrentSceneIdx()).Targets;
    // The flags are cleared first because the TryUpdate methods leave at once on a set flag;
    // without this the old scene's result would carry over. With no scene left both stay false.
    _isNextSceneTargetsAreaProgressDone = false;
    _isNextSceneTargetsStuffsDone = false;
    TryUpdateTargetsAreaProgressStatus();
    TryUpdateTargetsStuffsStatus();
}

void NarrativeService::TryUpdateTargetsAreaProgressStatus() {
    if (_configNextSceneTargets == nullptr || _isNextSceneTargetsAreaProgressDone) return;
    const SceneConditions& targets = *_configNextSceneTargets;
    // A scene without an area condition passes at once, and the area service is then not even
    // reached.
    _isNextSceneTargetsAreaProgressDone =
        !targets.IsAreaChange || _areaService.Inst().IsCurrProgressBiggerOrEqualThan(targets.Area, targets.AreaProgress);
}

void NarrativeService::TryUpdateTargetsStuffsStatus() {
    if (_configNextSceneTargets == nullptr || _isNextSceneTargetsStuffsDone) return;
    // One item below its level ends the check with the flag still false: saved level 4 against a
    // required 5 returns. An empty list passes.
    for (const Condition& c : _configNextSceneTargets->All)
        if (SavedLvl(c.Stuff) < c.Lvl) return;
    _isNextSceneTargetsStuffsDone = true;
}

void NarrativeService::UpdateLocksMap() {
    if (!_isNarrativeOn || IsNoScenesLeft())
        _lockMap.Clear(NoLockArea());
    else
        _lockMap.Build(*_configNarrative, CurrentSceneIdx(), NoLockArea());
    // Read only after the map is cleared or built, so that IsAreaLocked compares with the current
    // locks.
    _lockArea = _lockMap.Area();
}

bool NarrativeService::TryGetStuffLockedLvl(shell::EStuffId id, int& lvl) const { return _lockMap.TryGetLvl(id, lvl); }

bool NarrativeService::IsAreaLocked() {
    // With no area locked the answer needs no area service.
    if (_configArea == nullptr || _lockArea == NoLockArea()) return false;
    // Only the very next area counts: with Area() at 3 and a lock on 4 this is true, at 2 it is
    // still false.
    return _areaService.Inst().Area() + 1 == _lockArea;
}

std::vector<shell::EStuffId> NarrativeService::GetTargStuffsLeft() const {
    std::vector<shell::EStuffId> left;
    if (!_isNarrativeOn || _configNextSceneTargets == nullptr) return left;
    for (const Condition& c : _configNextSceneTargets->All)
        if (SavedLvl(c.Stuff) < c.Lvl) left.push_back(c.Stuff);
    return left;
}

bool NarrativeService::IsAutoPlayEnabled() const {
    return _modelGame == nullptr || _modelGame->IsNarrativeAutoPlayEnabled.value_or(true);
}

void NarrativeService::SetIsAutoPlayEnabled(bool isEnabled) {
    if (_modelGame != nullptr) _modelGame->IsNarrativeAutoPlayEnabled = isEnabled;
}

bool NarrativeService::IsSpeakAudioEnabled() const {
    return _modelGame == nullptr || _modelGame->IsNarrativeSpeakAudioEnabled.value_or(true);
}

void NarrativeService::SetIsSpeakAudioEnabled(bool isEnabled) {
    if (_modelGame != nullptr) _modelGame->IsNarrativeSpeakAudioEnabled = isEnabled;
}

// One past the last area stands for no lock: a Count of 10 gives 11.
int NarrativeService::NoLockArea() const { return _configArea != nullptr ? _configArea->Count + 1 : 1; }

// Every item has its record at the index of its id; a save short of one reads as level 0.
int NarrativeService::SavedLvl(shell::EStuffId id) const {
    const auto at = static_cast<std::size_t>(id);
    // A negative id turns into a huge index by the cast and so reads as level 0 too.
    return at < _modelGame->Stuffs.size() ? _modelGame->Stuffs[at].Lvl : 0;
}

}  // namespace tapcast::features
