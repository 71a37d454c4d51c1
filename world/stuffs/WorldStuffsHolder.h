#pragma once
// Shows the player's equipment in the world: which visual state (desc) each item shows, and
// through which part: objects placed in the scene, items on the main character, or items on
// side characters; the fourth part shows the backdrops and the boxes. It is also the one
// place through which an area's scene objects are loaded and released. Its own object is
// the parent of every object the parts create.

#include <map>
#include <memory>
#include <optional>

#include "game/shell/contexts/IContextForWorld.h"
#include "game/shell/types/WorldStuffDesc.h"
#include "platform/scene/Component.h"
#include "world/person/WorldPerson.h"
#include "world/stuffs/WorldStuffsOnPerson.h"
#include "world/stuffs/WorldStuffsOnScene.h"
#include "world/stuffs/WorldStuffsOnSceneOthers.h"
#include "world/stuffs/WorldStuffsOnSlaves.h"

namespace tapcast::world {

class WorldStuffsHolder final : public platform::scene::Component {
public:
    static constexpr const char* kNotInited = "WorldStuffsHolder is not inited";

    WorldStuffsHolder() = default;

    // Builds the four parts anew from the context's world assets. A second Init (a restart)
    // destroys the objects of the parts it replaces; the shown descs stay.
    void Init(const shell::IContextForWorld& context, WorldPerson& person);
    bool IsInited() const { return _sceneStuffs != nullptr; }

    // Loads every record of the area (scene stuffs, then backs and boxes, then side
    // characters); objects of the area still releasing come back as they are.
    void StartLoadingArea(int area);
    // True once the scene stuffs, then the others, then the side characters have nothing
    // loading; a part is polled only when the ones before it are done.
    bool TryLoadPended();
    void StartReleasingExcept(int areaToKeep);
    bool TryReleasePended();

    std::optional<shell::WorldStuffDesc> TryGetShown(shell::EStuffId id) const;
    // Throws std::logic_error "Attempt show {0}, but {1} is still shown" while the item
    // shows another desc; nothing changes then.
    void Show(const shell::WorldStuffDesc& desc, bool withAnim);
    void TryHide(shell::EStuffId id, bool withAnim);
    void ShowAreaBack(int area) { Others().ShowAreaBack(area); }
    void HideOthersAllExcept(int area) { Others().HideAllExcept(area); }
    void SetRendererEnabled(shell::EStuffId id, bool isEnabled);
    void SetRendererEnabled(shell::EWorldSceneOtherId id, bool isEnabled) { Others().SetRendererEnabled(id, isEnabled); }
    void SetSlavesRenderersEnabled(bool isEnabled) { Slaves().SetRenderersEnabled(isEnabled); }

    const WorldStuffsOnScene& SceneStuffs() const;
    const WorldStuffsOnSceneOthers& SceneOthers() const;
    const WorldStuffsOnSlaves& SlavesStuffs() const;

private:
    enum class EPart { None, Scene, Person, Slaves };
    EPart PartOf(const shell::WorldStuffDesc& desc) const;
    WorldStuffsOnSceneOthers& Others() const;
    WorldStuffsOnSlaves& Slaves() const;
    void RequireInited() const;

    std::shared_ptr<const WorldAssets> _worldAssets;
    std::unique_ptr<WorldStuffsOnScene> _sceneStuffs;
    std::unique_ptr<WorldStuffsOnSceneOthers> _sceneOthers;
    std::unique_ptr<WorldStuffsOnPerson> _personStuffs;
    std::unique_ptr<WorldStuffsOnSlaves> _slavesStuffs;
    std::map<shell::EStuffId, shell::WorldStuffDesc> _shownStuffs;
};

}  // namespace tapcast::world
