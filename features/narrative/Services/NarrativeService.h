#pragma once
// Which narrative scene comes next (the saved ModelGame.NarrativeSceneIdx, the number of scenes
// completed), whether a scene is playing, whether the next scene's targets are met, and which
// levels and which next area the coming scenes lock. Progression asks it for those locks; the
// trigger system starts a scene once both target flags are set.
//
// The targets and the locks change only at initialisation and at a completion; between two
// completions only the two target flags move, from false to true.

#include <string>
#include <string_view>
#include <vector>

#include "features/narrative/Configs/ConfigNarrative.h"
#include "game/shell/services/ServiceBase.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class AreaService;
class ConfigArea;

class NarrativeService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "NarrativeService";

    NarrativeService(bool isNarrativeOn, bool shouldSkipNarrative)
        : _isNarrativeOn(isNarrativeOn), _shouldSkipNarrative(shouldSkipNarrative) {}

    // Build setting: narrative scenes are played. Off, nothing starts, nothing is locked and
    // no target is reported missing.
    bool IsNarrativeOn() const { return _isNarrativeOn; }
    // Build setting: every scene starts and ends at once, without its frames.
    bool ShouldSkipNarrative() const { return _shouldSkipNarrative; }

    // A scene plays: from the frame its start command is taken until it is completed.
    bool IsGoing() const { return _isGoing; }
    void SetIsGoing(bool isGoing) { _isGoing = isGoing; }
    void SetGoing() { _isGoing = true; }
    // Ends the playing scene: the next index, its targets and the locks from it on.
    void SetCompleted();

    int CurrentSceneIdx() const;
    // The SceneId of the next scene; throws the config's "No scene with {0} index ..." error
    // when none is left (its callers run only while a scene plays).
    const std::string& CurrentSceneId() const;
    // Every scene completed (also before initialisation and with no scenes at all).
    bool IsNoScenesLeft() const;
    // A scene is left and both of its target flags are set.
    bool CanLaunchNarrative() const;

    void UpdateNextSceneTargets();
    void UpdateLocksMap();
    // Each sets its flag once its part of the next scene's targets holds; a set flag stays set.
    void TryUpdateTargetsAreaProgressStatus();
    void TryUpdateTargetsStuffsStatus();

    // True with the level at which the nearest coming scene that locks the item locks it;
    // progression caps the item one level below.
    bool TryGetStuffLockedLvl(shell::EStuffId id, int& lvl) const;
    // Relocating into the next area (Area + 1) is locked by a coming scene.
    bool IsAreaLocked();
    // The items of the next scene's targets whose saved level is still below the required
    // one, in the targets' order (an item listed twice may come twice); empty with the
    // narrative off or no scene left.
    std::vector<shell::EStuffId> GetTargStuffsLeft() const;

    // The player's switches, saved as nullable fields: no value reads as true.
    bool IsAutoPlayEnabled() const;
    void SetIsAutoPlayEnabled(bool isEnabled);
    bool IsSpeakAudioEnabled() const;
    void SetIsSpeakAudioEnabled(bool isEnabled);

protected:
    // Takes the configs and the save, turns a negative saved index into 0 (with a warning),
    // stores true into the switches that hold no value, then the targets and the locks.
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    int NoLockArea() const;
    int SavedLvl(shell::EStuffId id) const;

    bool _isNarrativeOn;
    bool _shouldSkipNarrative;
    bool _isGoing = false;
    const ConfigNarrative* _configNarrative = nullptr;
    const ConfigArea* _configArea = nullptr;
    shell::ModelGame* _modelGame = nullptr;
    Lazy<AreaService> _areaService;  // later in the order: initialised on first use
    NarrativeLockMap _lockMap;
    int _lockArea = 0;  // ConfigArea.Count + 1 when no area is locked
    const SceneConditions* _configNextSceneTargets = nullptr;  // none when no scene is left
    bool _isNextSceneTargetsAreaProgressDone = false;
    bool _isNextSceneTargetsStuffsDone = false;
};

}  // namespace tapcast::features
