#pragma once
// The narrative of an A/B mode (ConfigsContext::Narrative): the scenes in playing order, each
// with the targets that must hold before it starts and the locks it keeps on the game until it
// has been played, the scene-time hiding of world objects, and the settings of the frames and
// the auto-play. Values come with the mode's asset; the class gives none of its own.
//
// JSON form (<mode folder>/ConfigNarrative.json): every field below by its name, the scene
// list as "_scenes"; ids by name or by number. Reading checks the whole file against the area
// config: ranges, ids, and that every scene can start under the locks of the scenes from it
// on (see FromJson).

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EWorldSceneOtherId.h"
#include "game/shell/types/StuffIdAndTypeExt.h"

namespace tapcast::features {

class ConfigArea;

// An item at a level: as a target, the saved level must be at least Lvl; as a lock, the
// item may not reach Lvl.
struct Condition {
    shell::EStuffId Stuff{};
    int Lvl = 0;
};

// As targets: with IsAreaChange, a later area than Area, or Area at AreaProgress or more; every
// condition of All met. As locks: with IsAreaChange, area Area may not be entered (AreaProgress
// is not read); every condition of All locks its item at its level.
struct SceneConditions {
    bool IsAreaChange = false;
    int Area = 0;
    float AreaProgress = 0;
    std::vector<Condition> All;  // in author order
};

struct ConfigScene {
    std::string SceneId;  // the key of the scene's asset and texts
    SceneConditions Targets;
    SceneConditions Locks;
};

// An item's scene object hidden while scenes play, but for the scenes listed (0-based).
struct SceneStuffHideRule {
    shell::EStuffId Id{};
    std::vector<int> ExceptionSceneIds;
};

// An area's backdrop or boxes hidden while scenes play, but for the scenes listed (0-based).
struct SceneOtherHideRule {
    shell::EWorldSceneOtherId Id{};
    std::vector<int> ExceptionSceneIds;
};

class ConfigNarrative {
public:
    static constexpr std::string_view kFileName = "ConfigNarrative.json";

    float InTextVarC = 0;              // "{VAR_C}" of scene texts
    float InTextVarX = 0;              // "{VAR_X}"
    float InTextVarBigMoneyK = 0;      // "{BIGMONEY}" = this times the cost of the highest level
    float InTextVarBiggestMoneyK = 0;  // "{BIGGESTMONEY}" = this times "{BIGMONEY}"
    int TripodUpScene = 0;             // scene number, from 1, after which the Tripod is raised; 0 none
    int TripodUpLvl = 0;
    int MicUpScene = 0;                // the same for the Mic
    int MicUpLvl = 0;
    bool UseBackButton = false;

private:
    std::vector<ConfigScene> _scenes;  // in playing order

public:
    std::vector<SceneStuffHideRule> SceneStuffsHideRules;
    std::vector<SceneOtherHideRule> SceneOthersHideRules;
    bool UseAutoPlay = false;
    float AutoPlayDelaySecsPerCharacter = 0;

    int ScenesCount() const { return static_cast<int>(_scenes.size()); }
    // Throws std::out_of_range "No scene with {0} index found in narrative config" for an
    // index outside the list.
    const ConfigScene& GetScene(int index) const;
    const std::vector<ConfigScene>& Scenes() const { return _scenes; }
    void SetScenes(std::vector<ConfigScene> scenes) { _scenes = std::move(scenes); }

    // Throws std::runtime_error naming `file` and the field for a field missing or of the
    // wrong type, an empty SceneId, an unknown id, a value out of its range (areas and levels
    // of `area`, scene numbers and indices of the list, the in-text factors above 0) and a
    // scene that can never start or a free raise that would pass a lock (CheckReachable).
    static std::shared_ptr<ConfigNarrative> FromJson(const nlohmann::json& json, std::string_view file,
                                                     const ConfigArea& area);
};

// The locks that hold while scene `from` is next, over the scenes from it to the last: the
// area of the nearest scene that locks one, and per item the level of the nearest scene that
// locks it (within one scene its first condition). Building allocates nothing.
class NarrativeLockMap {
public:
    // `noLockArea` is the area answered when no scene locks one.
    void Build(const ConfigNarrative& config, int from, int noLockArea);
    void Clear(int noLockArea);

    int Area() const { return _area; }
    bool TryGetLvl(shell::EStuffId id, int& lvl) const;
    int Count() const { return _count; }

private:
    static constexpr int kIdsCount = shell::StuffIdAndTypeExt::IdsCount;
    std::array<int, kIdsCount> _lvls{};
    std::array<bool, kIdsCount> _has{};
    int _count = 0;
    int _area = 0;
};

// The first scene that can never start, or free raise that breaks a lock, as the field path
// and the reason ("_scenes[1].Targets.All[0].Lvl", "40 is at or above the lock 40 on Cam
// while this scene is next"); empty when there is none. A scene cannot start when, under the
// locks of the scenes from it on (its own included), a target level reaches the lock on its
// item or the first level of the locked area, or a target area is the locked area or later.
// A free raise after scene n must stay below the lock on its item of the scenes from n on.
std::pair<std::string, std::string> FindUnreachable(const ConfigNarrative& config, const ConfigArea& area);

}  // namespace tapcast::features
