/*
 * Reads the narrative settings and refuses scene targets that the locks put out of reach. FromJson
 * reads the plain values, then the scenes, then what depends on the number of scenes, and gives
 * the filled config to FindUnreachable last. That check builds a NarrativeLockMap of the nearest
 * locks from each scene onward and compares the scene's targets with it. The first fault throws
 * with its field's name.
 */
#include "features/narrative/Configs/ConfigNarrative.h"

#include <cstddef>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "features/stuffs/Configs/ConfigArea.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigJsonReader.h"

namespace tapcast::features {

using shell::ConfigJsonReader;

const ConfigScene& ConfigNarrative::GetScene(int index) const {
    // A negative index is refused as well: it could only come from a damaged save.
    if (index < 0 || index >= ScenesCount())
        throw std::out_of_range(fmt::format("No scene with {} index found in narrative config", index));
    return _scenes[static_cast<std::size_t>(index)];
}

// The old levels stay in _lvls; they do not count, because _has decides whether a level is read.
void NarrativeLockMap::Clear(int noLockArea) {
    _has.fill(false);
    _count = 0;
    _area = noLockArea;
}

// Gathers the locks that hold while scene `from` is next. The nearest scene wins: if scene 2 locks
// an item at 5 and scene 3 at 8, the map keeps 5. A `from` at or past the scene count leaves the
// map empty.
void NarrativeLockMap::Build(const ConfigNarrative& config, int from, int noLockArea) {
    Clear(noLockArea);
    bool isAreaLocked = false;
    for (int i = from < 0 ? 0 : from; i < config.ScenesCount(); ++i) {
        const SceneConditions& locks = config.GetScene(i).Locks;
        // Only the first area lock met counts; later ones are passed over.
        if (locks.IsAreaChange && !isAreaLocked) {
            _area = locks.Area;
            isAreaLocked = true;
        }
        for (const Condition& c : locks.All) {
            const auto at = static_cast<std::size_t>(c.Stuff);
            // Ids outside the table are skipped, and so are items already locked, which keeps
            // _count the number of different items.
            if (at >= _has.size() || _has[at]) continue;
            _has[at] = true;
            _lvls[at] = c.Lvl;
            ++_count;
        }
        // Every item locked: a later scene can change nothing but the area, which the
        // nearest scene has already given or which no scene locks.
        if (_count >= kIdsCount) break;
    }
}

// lvl is left untouched when the item has no lock.
bool NarrativeLockMap::TryGetLvl(shell::EStuffId id, int& lvl) const {
    const auto at = static_cast<std::size_t>(id);
    if (at >= _has.size() || !_has[at]) return false;
    lvl = _lvls[at];
    return true;
}

// Returns the field's path and the reason for the first target that cannot be reached, or two
// empty strings. A target must lie strictly below the lock, so one equal to it fails.
std::pair<std::string, std::string> FindUnreachable(const ConfigNarrative& config, const ConfigArea& area) {
    // Stands for "no area is locked"; FromJson allows area locks only up to Count - 1, so it
    // cannot be mistaken for one.
    const int noLockArea = area.Count + 1;
    NarrativeLockMap locks;
    for (int k = 0; k < config.ScenesCount(); ++k) {
        // A scene's own locks are included, since they hold while it is still the next one.
        locks.Build(config, k, noLockArea);
        const SceneConditions& targets = config.GetScene(k).Targets;
        const bool isAreaLocked = locks.Area() != noLockArea;
        if (targets.IsAreaChange && isAreaLocked && targets.Area >= locks.Area())
            return {fmt::format("_scenes[{}].Targets.Area", k),
                    fmt::format("area {} is at or past the area {} locked while this scene is next", targets.Area,
                                locks.Area())};
        for (std::size_t j = 0; j < targets.All.size(); ++j) {
            const Condition& c = targets.All[j];
            const std::string field = fmt::format("_scenes[{}].Targets.All[{}].Lvl", k, j);
            int lock = 0;
            if (locks.TryGetLvl(c.Stuff, lock) && c.Lvl >= lock)
                return {field, fmt::format("{} is at or above the lock {} on {} while this scene is next", c.Lvl, lock,
                                           plix::EnumToString(c.Stuff))};
            // A locked area also caps every item's level: with 10 levels in an area and area 3
            // locked, the limit is 30, so 29 passes and 30 fails.
            const int areaStart = area.LvlsInArea * locks.Area();
            if (isAreaLocked && c.Lvl >= areaStart)
                return {field, fmt::format("{} is at or above {}, the first level of the area {} locked while this "
                                           "scene is next",
                                           c.Lvl, areaStart, locks.Area())};
        }
    }
    struct FreeRaise {
        shell::EStuffId id;
        int scene;
        int lvl;
        const char* field;
    };
    const FreeRaise raises[] = {{shell::EStuffId::Tripod, config.TripodUpScene, config.TripodUpLvl, "TripodUpLvl"},
                                {shell::EStuffId::Mic, config.MicUpScene, config.MicUpLvl, "MicUpLvl"}};
    for (const FreeRaise& raise : raises) {
        // Scenes are counted from 1 here, so 0 means there is no raise to check.
        if (raise.scene < 1) continue;
        // After scene n (from 1) the scenes from index n on hold their locks.
        locks.Build(config, raise.scene, noLockArea);
        int lock = 0;
        if (locks.TryGetLvl(raise.id, lock) && raise.lvl >= lock)
            return {raise.field, fmt::format("{} is at or above the lock {} on {} after scene {}", raise.lvl, lock,
                                             plix::EnumToString(raise.id), raise.scene)};
    }
    return {};
}

namespace {

using Reader = ConfigJsonReader;

// Both ends of the range are allowed.
int IntIn(const Reader& r, std::string_view name, int lo, int hi) {
    const int v = r.Int(name);
    if (v < lo || v > hi) r.Fail(name, fmt::format("must be {} to {}", lo, hi));
    return v;
}

// Targets and locks share the form; only their ranges differ. Area and AreaProgress are
// read (and typed) either way, but ranged only where IsAreaChange makes them count.
SceneConditions ReadConditions(const Reader& r, const ConfigArea& area, bool isTargets) {
    SceneConditions c;
    c.IsAreaChange = r.Bool("IsAreaChange");
    c.Area = r.Int("Area");
    c.AreaProgress = r.Float("AreaProgress");
    if (c.IsAreaChange) {
        // Locks start at 1 where targets start at 0: a target has to be below its lock, and
        // nothing is below a lock at 0. The same holds for the levels of the items further down.
        if (isTargets) {
            // Called only for its check; c.Area already holds the value.
            IntIn(r, "Area", 0, area.Count - 1);
            if (c.AreaProgress < 0 || c.AreaProgress > 1) r.Fail("AreaProgress", "must be 0 to 1");
        } else {
            IntIn(r, "Area", 1, area.Count - 1);
        }
    }
    const std::size_t count = r.Array("All").size();
    c.All.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Reader entry = r.Entry("All", i);
        Condition condition;
        condition.Stuff = entry.Enum<shell::EStuffId>("Stuff");
        condition.Lvl = IntIn(entry, "Lvl", isTargets ? 0 : 1, area.MaxLvl());
        c.All.push_back(condition);
    }
    return c;
}

// Serves both kinds of hide rule; the enum to parse comes from the type of the rule's own Id.
template <class Rule>
std::vector<Rule> ReadHideRules(const Reader& r, std::string_view name, int scenesCount) {
    const std::size_t count = r.Array(name).size();
    std::vector<Rule> rules;
    rules.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Reader entry = r.Entry(name, i);
        Rule rule;
        rule.Id = entry.Enum<decltype(Rule::Id)>("Id");
        rule.ExceptionSceneIds = entry.Ints("ExceptionSceneIds");
        for (std::size_t j = 0; j < rule.ExceptionSceneIds.size(); ++j) {
            const int scene = rule.ExceptionSceneIds[j];
            // Exceptions are scene indexes from 0, so with 12 scenes they run from 0 to 11. With
            // no scenes any entry fails, under its own message, as the range would read "0 to -1".
            if (scene < 0 || scene >= scenesCount)
                entry.Fail(fmt::format("ExceptionSceneIds[{}]", j),
                           scenesCount == 0 ? std::string("names a scene, and there is none")
                                            : fmt::format("must be 0 to {}", scenesCount - 1));
        }
        rules.push_back(std::move(rule));
    }
    return rules;
}

}  // namespace

std::shared_ptr<ConfigNarrative> ConfigNarrative::FromJson(const nlohmann::json& json, std::string_view file,
                                                           const ConfigArea& area) {
    const Reader r(json, file);
    auto c = std::make_shared<ConfigNarrative>();
    c->InTextVarC = r.Float("InTextVarC");
    c->InTextVarX = r.Float("InTextVarX");
    // Above 0: the frames multiply the cost of the highest level by them, and an infinite cost
    // times 0 would give NaN in a text.
    c->InTextVarBigMoneyK = r.PositiveFloat("InTextVarBigMoneyK");
    c->InTextVarBiggestMoneyK = r.PositiveFloat("InTextVarBiggestMoneyK");
    // Only the type is checked here; the range needs the scene count and follows once the scenes
    // are read.
    c->TripodUpScene = r.Int("TripodUpScene");
    c->TripodUpLvl = IntIn(r, "TripodUpLvl", 0, area.MaxLvl());
    c->MicUpScene = r.Int("MicUpScene");
    c->MicUpLvl = IntIn(r, "MicUpLvl", 0, area.MaxLvl());
    c->UseBackButton = r.Bool("UseBackButton");

    const std::size_t count = r.Array("_scenes").size();
    std::vector<ConfigScene> scenes;
    scenes.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Reader entry = r.Entry("_scenes", i);
        ConfigScene scene;
        scene.SceneId = entry.String("SceneId");
        if (scene.SceneId.empty()) entry.Fail("SceneId", "must not be empty");
        scene.Targets = ReadConditions(entry.Object("Targets"), area, true);
        scene.Locks = ReadConditions(entry.Object("Locks"), area, false);
        scenes.push_back(std::move(scene));
    }
    // Has to come before ScenesCount is asked, as the ranges below rest on it.
    c->SetScenes(std::move(scenes));
    const int scenesCount = c->ScenesCount();
    // The upper end is the count itself, unlike the exception indexes, because these scenes are
    // numbered from 1 and 0 turns the raise off.
    IntIn(r, "TripodUpScene", 0, scenesCount);
    IntIn(r, "MicUpScene", 0, scenesCount);

    c->SceneStuffsHideRules = ReadHideRules<SceneStuffHideRule>(r, "SceneStuffsHideRules", scenesCount);
    c->SceneOthersHideRules = ReadHideRules<SceneOtherHideRule>(r, "SceneOthersHideRules", scenesCount);
    c->UseAutoPlay = r.Bool("UseAutoPlay");
    c->AutoPlayDelaySecsPerCharacter = r.NotNegativeFloat("AutoPlayDelaySecsPerCharacter");

    // Runs last, as it needs the scenes and both raises in place and already in range; an empty
    // field name means no fault was found.
    if (const auto [field, reason] = FindUnreachable(*c, area); !field.empty()) r.Fail(field, reason);
    return c;
}

}  // namespace tapcast::features
