#pragma once
// The world side of the narrative scenes: loads the persons and props a scene names, makes
// and releases their objects (children of this one), and zooms the world while a scene plays.
//
// Per scene: StartLoadingScene once; IsSceneLoaded every frame until true (it makes the
// objects then; props start hidden), or until IsSceneLoadFailed; then GetPerson / SetPropShow
// while the frames play; ReleaseScene once behind closed curtains.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/contexts/IContextForWorld.h"
#include "platform/assets/AssetLoader.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "world/narrative/NarrativeAssets.h"
#include "world/narrative/WorldNarrativePerson.h"

namespace tapcast::world {

// Zooms the world in on the stage (y -2, scale 1.2, the equipment at 0.8) and back, over 2/3 s,
// from wherever the transforms stand.
class WorldNarrativeEffectZoom {
public:
    static constexpr float kDuration = 2.0f / 3.0f;

    platform::scene::Transform* _worldT = nullptr;
    platform::scene::Transform* _stuffsT = nullptr;
    platform::Sequence _tween;

    // The zoom's duration; stops a running zoom where it stands first.
    float Play(bool isShow);
};

class WorldNarrative final : public platform::scene::Component {
public:
    // Failed polls of one reference in a row after which the scene's load counts as failed.
    static constexpr int kMaxFailedPolls = 3;

    struct PersonInstance {
        std::string Id;
        platform::AssetReference Ref;
        WorldNarrativePerson* Person = nullptr;
        int FailedPolls = 0;
        bool Warned = false;
    };
    struct PropInstance {
        std::string Id;
        platform::AssetReference Ref;
        platform::scene::SceneObject* Prop = nullptr;
        int FailedPolls = 0;
        bool Warned = false;
    };

    WorldNarrative() = default;

    // Once per game initialisation, after the character, the holder and the tap-hold. Keeps
    // the lists as they are.
    void Init(const shell::IContextForWorld& context);
    const std::shared_ptr<NarrativeAssets>& Assets() const { return _narrativeAssets; }
    bool IsInited() const { return _isInited; }

    // Looks the scene and all its persons and props up first: on an unknown id it throws the
    // assets' error and lists nothing.
    void StartLoadingScene(std::string_view sceneId);
    bool IsSceneLoaded();
    // A reference failed kMaxFailedPolls polls in a row; the loads are still retried.
    bool IsSceneLoadFailed() const { return _isLoadFailed; }
    void ReleaseScene();
    // Throw "person {id} is not acting in scene" / "prop {id} is not acting in scene".
    WorldNarrativePerson& GetPerson(std::string_view id) const;
    void SetPropShow(std::string_view id, bool isShow);
    float PlayZoom(bool isShow) { return _effectZoom.Play(isShow); }

    const std::vector<PersonInstance>& Persons() const { return _persons; }
    const std::vector<PropInstance>& Props() const { return _props; }

    WorldNarrativeEffectZoom _effectZoom;

private:
    template <class Instance>
    bool IsReady(Instance& instance);

    std::shared_ptr<NarrativeAssets> _narrativeAssets;
    std::vector<PersonInstance> _persons;
    std::vector<PropInstance> _props;
    bool _isLoadFailed = false;
    bool _isInited = false;
};

}  // namespace tapcast::world
