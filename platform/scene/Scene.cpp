/*
 * Owns the object tree through unique_ptr lists and runs the changes that call into game code.
 * Each change first settles flags, links or copies for the whole subtree and calls the components
 * after that, so a callback meets a consistent tree. What is destroyed moves from the live lists
 * to the dead lists; FreeDestroyed, queued on the host, releases the memory later, so pointers
 * held by running code stay valid until then. The constructor's hooks tie input, animation and
 * layout to the host's frame.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/scene/AnimatedComponent.h"
#include "platform/scene/Camera.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Input.h"
#include "platform/scene/LayoutComponents.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"

namespace tapcast::platform::scene {

namespace {

// Not owned. When the scene it points at is destroyed it becomes null, and another living scene
// has to call MakeCurrent to take over.
Scene* g_current = nullptr;

// Visits a parent before its children, so the active passes can read a parent's flag already
// updated. The visit must not change the tree: callers gather pointers here and call components
// afterwards.
template <class Visit>
void PreOrder(SceneObject& object, Visit&& visit) {
    visit(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) PreOrder(object.Child(i), visit);
}

}  // namespace

Scene::Scene(FrameHost& host)
    : host_(&host),
      screen_(std::make_unique<Screen>()),
      input_(std::make_unique<Input>()),
      events_(std::make_unique<EventSystem>(*this)),
      alive_(std::make_shared<bool>(true)) {
    // BeginFrame comes first so that events are dispatched from this frame's input, not the last
    // one's.
    inputHook_ = host_->AddHook(FrameHook::Input, [this] {
        input_->BeginFrame();
        events_->Process();
    });
    animationHook_ = host_->AddHook(FrameHook::Animation, [this] { StepAnimations(); });
    layoutHook_ = host_->AddHook(FrameHook::Layout, [this] { FitLayouts(); });
    if (g_current == nullptr) g_current = this;
}

Scene::~Scene() {
    // Set first, so that ScheduleFree queues nothing on the host. The explicit FreeDestroyed below
    // does that work while the scene's members still exist for destructors that reach back to
    // them.
    tearingDown_ = true;
    while (!roots_.empty()) Destroy(*roots_.back());
    FreeDestroyed();
    host_->RemoveHook(inputHook_);
    host_->RemoveHook(animationHook_);
    host_->RemoveHook(layoutHook_);
    *alive_ = false;
    if (g_current == this) g_current = nullptr;
}

Scene* Scene::Current() { return g_current; }

Scene& Scene::Require() {
    if (g_current == nullptr) throw std::logic_error("No scene is loaded.");
    return *g_current;
}

void Scene::MakeCurrent() { g_current = this; }

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    return AddObject(std::make_unique<SceneObject>(SceneObject::Key{}, *this, std::move(name), false), parent);
}

SceneObject& Scene::CreateUiObject(std::string name, SceneObject* parent) {
    return AddObject(std::make_unique<SceneObject>(SceneObject::Key{}, *this, std::move(name), true), parent);
}

// The object may bring a copied subtree, so active flags are computed for all of it. No component
// is called here; Instantiate does that once references are remapped.
SceneObject& Scene::AddObject(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    if (parent != nullptr) {
        if (&parent->GetScene() != this) throw std::logic_error("An object cannot be parented into another scene.");
        if (parent->IsDestroyed()) throw std::logic_error("An object cannot be parented to a destroyed object.");
    }
    SceneObject& added = *object;
    added.parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    PreOrder(added, [](SceneObject& o) {
        o.activeInHierarchy_ = o.activeSelf_ && (o.parent_ == nullptr || o.parent_->activeInHierarchy_);
    });
    return added;
}

std::vector<std::unique_ptr<SceneObject>>& Scene::SiblingsOf(const SceneObject& object) {
    return object.parent_ != nullptr ? object.parent_->children_ : roots_;
}

// The caller becomes the owner and must store the object in another list or bury it, otherwise the
// whole subtree is deleted at once. Active flags are left as they were.
std::unique_ptr<SceneObject> Scene::Detach(SceneObject& object) {
    auto& siblings = SiblingsOf(object);
    const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == siblings.end()) throw std::logic_error("Scene: the object is not in its parent's children.");
    std::unique_ptr<SceneObject> owned = std::move(*it);
    siblings.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

// Hands out an empty vector that keeps the capacity of an earlier use. Callbacks can re-enter
// PropagateActive or Destroy, so each call needs a list of its own.
std::vector<SceneObject*> Scene::TakeScratch() {
    if (scratch_.empty()) return {};
    std::vector<SceneObject*> s = std::move(scratch_.back());
    scratch_.pop_back();
    s.clear();
    return s;
}

void Scene::ReturnScratch(std::vector<SceneObject*> scratch) {
    scratch.clear();
    scratch_.push_back(std::move(scratch));
}

// Settles the flags of the subtree in one pass and calls components in a second. With A on, B
// under it off and C under B on, switching B on changes both B and C from false to true, so both
// are called, parent first. A child of C whose own flag is off does not change and is left out.
void Scene::PropagateActive(SceneObject& top) {
    std::vector<SceneObject*> changed = TakeScratch();
    PreOrder(top, [&](SceneObject& o) {
        const bool active = !o.destroyed_ && o.activeSelf_ && (o.parent_ == nullptr || o.parent_->activeInHierarchy_);
        if (active != o.activeInHierarchy_) {
            o.activeInHierarchy_ = active;
            changed.push_back(&o);
        }
    });
    // Handles: a call may destroy what is still to be visited.
    for (SceneObject* o : changed) {
        Ref<SceneObject> alive = o;
        for (std::size_t i = 0; alive && i < o->components_.size(); ++i) o->components_[i]->RefreshEnabledState();
    }
    ReturnScratch(std::move(changed));
}

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
    if (original.IsDestroyed()) throw std::logic_error("A destroyed object cannot be instantiated.");
    CloneMap map;
    // The copy is complete before it joins the tree, so instantiating an object under itself does
    // not copy the copy.
    std::unique_ptr<SceneObject> copy = CloneTree(original, map);
    SceneObject& added = AddObject(std::move(copy), parent);
    std::vector<Component*> components;
    PreOrder(added, [&](SceneObject& o) {
        for (auto& c : o.components_) components.push_back(c.get());
    });
    // Each pass covers the whole copy before the next begins, so Attached and RunCreated find
    // references already remapped. From RunCreated on, a call may destroy components of the copy,
    // so those loops use handles.
    for (Component* c : components) c->RemapReferences(map);
    for (Component* c : components) c->Attached();
    std::vector<Ref<Component>> handles(components.begin(), components.end());
    for (const Ref<Component>& c : handles)
        if (Component* live = c.Get()) live->RunCreated();
    for (const Ref<Component>& c : handles)
        if (Component* live = c.Get()) live->RefreshEnabledState();
    return added;
}

// Builds a detached copy and enters each object, transform and component in the map beside its
// source. activeInHierarchy_ is left to AddObject, since it depends on the new parent.
std::unique_ptr<SceneObject> Scene::CloneTree(const SceneObject& original, CloneMap& map) {
    auto copy = std::make_unique<SceneObject>(SceneObject::Key{}, *this, original.name_, original.transform_->IsRect());
    copy->transform_->CopyPlacement(*original.transform_);
    map.Add(original, *copy);
    map.Add(*original.transform_, *copy->transform_);
    copy->activeSelf_ = original.activeSelf_;
    for (const auto& c : original.components_) {
        std::unique_ptr<Component> cloned = c->Clone();
        cloned->owner_ = copy.get();
        map.Add(*c, *cloned);
        copy->components_.push_back(std::move(cloned));
    }
    for (const auto& child : original.children_) {
        std::unique_ptr<SceneObject> childCopy = CloneTree(*child, map);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

void Scene::Destroy(SceneObject& object) {
    if (object.destroying_ || object.destroyed_) return;
    std::vector<SceneObject*> tree = TakeScratch();
    // Marked before any callback, so a nested Destroy of something in this tree returns at once.
    // An object whose own Destroy is already under way is skipped here and finished by that outer
    // call.
    PreOrder(object, [&](SceneObject& o) {
        if (o.destroying_) return;
        o.destroying_ = true;
        tree.push_back(&o);
    });
    for (SceneObject* o : tree)
        for (auto& c : o->components_) c->destroying_ = true;
    // Every OnDisable of the tree, then every OnDestroy.
    for (SceneObject* o : tree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->RefreshEnabledState();
    for (SceneObject* o : tree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->RunDestroyed();
    for (SceneObject* o : tree) {
        o->destroyed_ = true;
        o->activeInHierarchy_ = false;
        o->transform_->destroyed_ = true;
        o->transform_->enabledState_ = false;
        o->transform_->MarkDestroyed();
        o->MarkDestroyed();
    }
    ReturnScratch(std::move(tree));
    Bury(Detach(object));
}

void Scene::Destroy(Component& component) {
    if (component.destroying_ || component.destroyed_) return;
    SceneObject& owner = component.Owner();
    if (&component == owner.transform_.get()) throw std::logic_error("A transform cannot be destroyed; destroy its object.");
    component.RunDestroyed();
    auto& list = owner.components_;
    // Searched only after RunDestroyed, because its callbacks may change the list and invalidate
    // an earlier iterator.
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it == list.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    Bury(std::move(owned));
}

void Scene::Bury(std::unique_ptr<SceneObject> object) {
    deadObjects_.push_back(std::move(object));
    ScheduleFree();
}

void Scene::Bury(std::unique_ptr<Component> component) {
    deadComponents_.push_back(std::move(component));
    ScheduleFree();
}

void Scene::ScheduleFree() {
    if (freeScheduled_ || tearingDown_) return;
    freeScheduled_ = true;
    // The queued call can outlive the scene. The weak pointer expires with alive_, so the lambda
    // returns before it touches the scene.
    std::weak_ptr<bool> alive = alive_;
    host_->CallAfterStep([this, alive] {
        if (alive.expired()) return;
        freeScheduled_ = false;
        FreeDestroyed();
    });
}

void Scene::FreeDestroyed() {
    // Destructors may bury more: repeat until nothing is left.
    while (!deadObjects_.empty() || !deadComponents_.empty()) {
        // Both lists are moved out before destructors run, so whatever these bury lands in the
        // emptied members and waits for the next round. Components go first, while dead owners
        // from the same batch still exist.
        auto objects = std::move(deadObjects_);
        auto components = std::move(deadComponents_);
        deadObjects_.clear();
        deadComponents_.clear();
        components.clear();
        objects.clear();
    }
}

// Only the first root with a matching name is searched: with two roots named A, A/B gives null
// when only the second has a B.
SceneObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name_ != first) continue;
        if (slash == std::string_view::npos) return root.get();
        return root->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

std::size_t Scene::ObjectCount() const {
    std::size_t n = 0;
    for (const auto& root : roots_) root->VisitSubtree(true, [&](const SceneObject&) {
        ++n;
        return true;
    });
    return n;
}

Camera* Scene::MainCamera() const {
    Camera* found = nullptr;
    for (const auto& root : roots_) {
        // The visit has no way to stop early, so the null test keeps the first match; the break
        // then skips the remaining roots.
        root->ForEachComponentInChildren<Camera>(false, [&](Camera& c) {
            if (found == nullptr && c.IsMain() && c.IsActiveAndEnabled()) found = &c;
        });
        if (found != nullptr) break;
    }
    return found;
}

std::optional<Vector2> Scene::SpriteSize(std::string_view spriteId) const {
    const auto it = spriteSizes_.find(std::string(spriteId));
    if (it == spriteSizes_.end()) return std::nullopt;
    return it->second;
}

void Scene::StepAnimations() {
    const float delta = static_cast<float>(host_->DeltaTime());
    animated_.ForEach([&](AnimatedComponent& a) {
        if (a.IsActiveAndEnabled()) a.Advance(delta);
    });
}

void Scene::FitLayouts() {
    fitters_.ForEach([](ContentSizeFitter& f) {
        if (!f.IsActiveAndEnabled()) return;
        f.SetLayoutHorizontal();
        f.SetLayoutVertical();
    });
}

}  // namespace tapcast::platform::scene
