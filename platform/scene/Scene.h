#pragma once
// The scene of the stand-in engine: every object of the running game (the roots and their
// trees), the screen, the injected input and the UI event system, tied to one frame host.
//
// Namespace: the scene and its UI toolkit live in tapcast::platform::scene (names such as
// Image, Camera or Screen would be too plain for tapcast::platform itself).
//
// Per frame it adds to the host's documented order (platform/frame/FrameHost.h):
//   Input hook      the input injected since the last frame becomes current, then the event
//                   system dispatches pointer down / up / click and drags;
//   Animation hook  animators, clip animations and particle systems advance by the scaled
//                   delta, in creation order (tweens are another engine on the same hook);
//   Layout hook     content size fitters size their rectangles to their labels;
//   after the step  the memory of objects destroyed during it (or since the last step) is
//                   freed.
// Behaviours (Behaviour.h) are frame-host components of their own: Start, FixedUpdate,
// Update and OnEndOfFrame come from the host in creation order.
//
// A process-wide current scene stands for the engine's scene, as the frame host's current
// host does: the first scene made becomes current. Main thread only. The frame host must
// outlive the scene.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/frame/FrameHost.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {

class AnimatedComponent;
class Camera;
class ContentSizeFitter;
class EventSystem;
class Input;
class Screen;

class Scene {
public:
    explicit Scene(FrameHost& host);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Destroys every object (with their OnDisable and OnDestroy calls) and leaves the host.
    ~Scene();

    static Scene* Current();
    // Throws std::logic_error when there is no current scene.
    static Scene& Require();
    void MakeCurrent();

    FrameHost& Host() const { return *host_; }
    Screen& GetScreen() const { return *screen_; }
    Input& GetInput() const { return *input_; }
    EventSystem& Events() const { return *events_; }

    // A new active object with a plain or a rect transform at its parent's origin (a root
    // when parent is null), the last of its siblings.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject& CreateUiObject(std::string name, SceneObject* parent = nullptr);
    // A copy of `original` and its subtree (names, active flags, local placements, every
    // component through its Clone) under `parent`, keeping the local placement; references
    // of the copies into the template are pointed at the copies. The last of its siblings.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Frees the memory of destroyed objects now. Normally done after each frame step; only
    // safe when no destroyed object's code is running.
    void FreeDestroyed();

    std::size_t RootCount() const { return roots_.size(); }
    SceneObject& Root(std::size_t index) const { return *roots_.at(index); }
    // "Root/Child/..." from the roots, active or not; the first match at each step.
    SceneObject* Find(std::string_view path) const;
    // Every component of a type in the scene, in hierarchy order.
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = true) const;
    template <class T>
    T* FindComponent(bool includeInactive = true) const;
    // Objects alive in the scene (not destroyed).
    std::size_t ObjectCount() const;

    // The first active and enabled camera marked main, or null.
    Camera* MainCamera() const;

    // Native sizes of sprites in canvas units, for Image::SetNativeSize (asset data).
    void SetSpriteSize(std::string spriteId, Vector2 size) { spriteSizes_[std::move(spriteId)] = size; }
    std::optional<Vector2> SpriteSize(std::string_view spriteId) const;

    // For the components that advance with the animation hook or fit in the layout hook.
    void RegisterAnimated(AnimatedComponent& component) { animated_.Add(&component); }
    void UnregisterAnimated(AnimatedComponent& component) { animated_.Remove(&component); }
    void RegisterFitter(ContentSizeFitter& fitter) { fitters_.Add(&fitter); }
    void UnregisterFitter(ContentSizeFitter& fitter) { fitters_.Remove(&fitter); }

private:
    friend class SceneObject;

    // Components stepped by a hook, in registration order; removal during a step is safe.
    template <class T>
    class PhaseList {
    public:
        void Add(T* item) { items_.push_back(item); }
        void Remove(T* item) {
            for (auto& i : items_) {
                if (i == item) {
                    i = nullptr;
                    removed_ = true;
                }
            }
        }
        template <class Visit>
        void ForEach(Visit&& visit) {
            // By index: a visit may add or remove items.
            for (std::size_t i = 0; i < items_.size(); ++i)
                if (T* item = items_[i]) visit(*item);
            if (removed_) {
                std::erase(items_, nullptr);
                removed_ = false;
            }
        }

    private:
        std::vector<T*> items_;
        bool removed_ = false;
    };

    SceneObject& AddObject(std::unique_ptr<SceneObject> object, SceneObject* parent);
    std::vector<std::unique_ptr<SceneObject>>& SiblingsOf(const SceneObject& object);
    std::unique_ptr<SceneObject> Detach(SceneObject& object);
    // Recomputes active-in-hierarchy below (and at) `top` and calls OnEnable / OnDisable on
    // the components whose state changed.
    void PropagateActive(SceneObject& top);
    void Bury(std::unique_ptr<SceneObject> object);
    void Bury(std::unique_ptr<Component> component);
    void ScheduleFree();
    std::unique_ptr<SceneObject> CloneTree(const SceneObject& original, class CloneMap& map);
    void StepAnimations();
    void FitLayouts();
    std::vector<SceneObject*> TakeScratch();
    void ReturnScratch(std::vector<SceneObject*> scratch);

    FrameHost* host_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<EventSystem> events_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    PhaseList<AnimatedComponent> animated_;
    PhaseList<ContentSizeFitter> fitters_;
    std::vector<std::vector<SceneObject*>> scratch_;
    std::unordered_map<std::string, Vector2> spriteSizes_;
    std::shared_ptr<bool> alive_;
    bool freeScheduled_ = false;
    bool tearingDown_ = false;
    FrameHost::HookId inputHook_ = 0;
    FrameHost::HookId animationHook_ = 0;
    FrameHost::HookId layoutHook_ = 0;
};

template <class T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& root : roots_) root->ForEachComponentInChildren<T>(includeInactive, [&](T& t) { found.push_back(&t); });
    return found;
}

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
    for (const auto& root : roots_)
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace tapcast::platform::scene
