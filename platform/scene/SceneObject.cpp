/*
 * Implements one node of the scene tree: its place among parent and siblings, its transform and
 * its components. The unique_ptr owning an object sits in its parent's children_ or in the scene's
 * roots_, so reparenting, destruction and active changes go through the scene, which detaches,
 * buries and runs the callbacks. SetParent checks the request before it changes a link, so a
 * refused call leaves the tree untouched.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace tapcast::platform::scene {

SceneObject::SceneObject(Key, Scene& scene, std::string name, bool rect) : scene_(&scene), name_(std::move(name)) {
    if (rect) {
        transform_ = std::make_unique<RectTransform>();
    } else {
        transform_ = std::make_unique<Transform>();
    }
    // The transform is held apart from components_ and does not pass through AdoptComponent, so
    // its owner and state flags are set by hand.
    transform_->owner_ = this;
    transform_->created_ = true;
    transform_->enabledState_ = true;
}

SceneObject::~SceneObject() {
    // Children first, then components in reverse: nothing here calls back into the game.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

RectTransform* SceneObject::GetRectTransform() const { return transform_->AsRect(); }

RectTransform& SceneObject::EnsureRectTransform() {
    if (RectTransform* rect = transform_->AsRect()) return *rect;
    if (destroyed_) throw std::logic_error("The object was destroyed.");
    const Vector3 localPosition = transform_->LocalPosition();
    auto rect = std::make_unique<RectTransform>(RectTransform::FromPlainTag{}, *transform_);
    rect->owner_ = this;
    rect->created_ = true;
    rect->enabledState_ = true;
    // Handles to the old transform now reach the new one; the old one lives until the
    // scene frees destroyed objects, so raw pointers held this frame stay valid.
    transform_->TransferSlotTo(*rect);
    std::unique_ptr<Transform> old = std::exchange(transform_, std::move(rect));
    old->destroyed_ = true;
    old->enabledState_ = false;
    scene_->Bury(std::unique_ptr<Component>(std::move(old)));
    transform_->SetLocalPosition(localPosition);
    return *transform_->AsRect();
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (destroyed_) throw std::logic_error("The object was destroyed.");
    if (parent == parent_) return;
    if (parent != nullptr) {
        if (&parent->GetScene() != scene_) throw std::logic_error("An object cannot be parented into another scene.");
        if (parent->destroyed_) throw std::logic_error("An object cannot be parented to a destroyed object.");
        if (parent->IsChildOf(*this)) throw std::logic_error("An object cannot be parented to itself or its descendant.");
    }
    Transform& t = *transform_;
    // World values are read before the detach, because afterwards they would be computed against
    // another parent.
    const Vector3 worldPosition = t.Position();
    const Quaternion worldRotation = t.Rotation();
    const Vector3 worldScale = t.LossyScale();

    std::unique_ptr<SceneObject> self = scene_->Detach(*this);
    if (parent != nullptr) {
        self->parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }

    if (worldPositionStays) {
        const Quaternion parentRotation = parent_ != nullptr ? parent_->transform_->Rotation() : Quaternion::Identity();
        const Vector3 parentScale = parent_ != nullptr ? parent_->transform_->LossyScale() : Vector3::One();
        // Turns world scale into local scale: 6 under a parent scaled by 2 becomes 3. Where the
        // parent's scale is 0, the world value is kept to avoid dividing by zero.
        const auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        t.SetLocalRotation(parentRotation.Inverse() * worldRotation);
        t.SetLocalScale(Vector3{divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                divide(worldScale.z, parentScale.z)});
        t.SetPosition(worldPosition);
    }
    // Comes last, so that OnEnable and OnDisable see the new parent and the final placement.
    scene_->PropagateActive(*this);
}

SceneObject& SceneObject::Child(std::size_t index) const {
    if (index >= children_.size()) throw std::out_of_range("Child index out of range.");
    return *children_[index];
}

// Takes the first child with a matching name at each step and does not go back: if the first of
// two children named A has no B, A/B gives null. An empty path gives null, not this object.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at == this ? nullptr : const_cast<SceneObject*>(at);
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = scene_->SiblingsOf(*this);
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The index is clamped to the valid range, and the other siblings keep their order. In A B C D,
// moving D to index 1 gives A D B C, and moving A to index 2 gives B C A D.
void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = scene_->SiblingsOf(*this);
    const int from = SiblingIndex();
    if (from < 0) return;
    const int last = static_cast<int>(siblings.size()) - 1;
    const int to = std::clamp(index, 0, last);
    if (to == from) return;
    auto first = siblings.begin();
    if (to < from) {
        std::rotate(first + to, first + from, first + from + 1);
    } else {
        std::rotate(first + from, first + from + 1, first + to + 1);
    }
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(scene_->SiblingsOf(*this).size()) - 1); }

// An object counts as its own child here, which SetParent relies on to refuse parenting it to
// itself.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void SceneObject::DestroyChildren() {
    // Destroying a child erases it from children_, and callbacks may destroy its siblings too, so
    // the loop runs over handles taken beforehand. Children added meanwhile are kept.
    std::vector<Ref<SceneObject>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    for (const Ref<SceneObject>& child : children)
        if (SceneObject* c = child.Get()) scene_->Destroy(*c);
}

void SceneObject::Destroy() { scene_->Destroy(*this); }

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (destroyed_) return;
    // Under an inactive parent the object stays inactive in the hierarchy, so no component is
    // called until the parent is switched on.
    scene_->PropagateActive(*this);
}

void SceneObject::AdoptComponent(std::unique_ptr<Component> component) {
    if (destroyed_) throw std::logic_error("A component cannot be added to a destroyed object.");
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    // RunCreated may destroy the component; c can still be used after it because Scene::Destroy
    // only buries the memory.
    c.Attached();
    c.RunCreated();
    c.RefreshEnabledState();
}

void SceneObject::DestroyComponent(Component& component) {
    // The transform also has this object as its owner_, so the next test alone would let it
    // through.
    if (&component == transform_.get()) throw std::logic_error("A transform cannot be destroyed; destroy its object.");
    if (component.owner_ != this) throw std::logic_error("The component is not on this object.");
    scene_->Destroy(component);
}

}  // namespace tapcast::platform::scene
