/*
 * Turns the scene's pointer input into hits on UI graphics, and those into pointer events on the
 * objects hit. Process runs the press cycle: BeginPress picks the handlers, ProcessDrag starts and
 * feeds a drag, and Release sends the closing events, with data_ and pressed_ carrying the state
 * from one call to the next. Hits come from Collect, which walks the scene afresh for each query
 * and sorts them topmost first. The queries share member lists as scratch space, so one must not
 * start while another is running.
 */
#include "platform/scene/EventSystem.h"

#include <algorithm>

#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Input.h"
#include "platform/scene/RectMask.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace tapcast::platform::scene {

namespace {

// Passed by value down the walk, so what a nested canvas sets holds for its own subtree and does
// not leak to its siblings.
struct WalkContext {
    const Canvas* canvas = nullptr;
    bool canvasShown = false;
    bool raycaster = false;
    const Camera* camera = nullptr;
    bool overlay = false;
    int order = 0;
};

bool HasEnabledRaycaster(const SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* r = dynamic_cast<const GraphicRaycaster*>(&object.ComponentAt(i));
        if (r != nullptr && r->Enabled()) return true;
    }
    return false;
}

// Overlay comes before any sorting order: an overlay canvas of order 0 beats a camera canvas of
// order 10. On equal orders the object visited later wins, so a child lies above its parent and a
// later sibling above an earlier one.
bool IsAbove(const auto& a, const auto& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (a.order != b.order) return a.order > b.order;
    return a.index > b.index;
}

}  // namespace

// Turning it off drops a press in progress without sending the up or end-drag events.
void EventSystem::SetEnabled(bool on) {
    enabled_ = on;
    if (!on) {
        pressed_ = false;
        data_ = PointerEventData{};
    }
}

void EventSystem::Collect(Vector2 point, std::vector<Hit>& hits) const {
    hits.clear();
    masks_.clear();
    int index = 0;
    // Depth-first in hierarchy order, carrying the canvas and the masks down.
    auto visit = [&](auto&& self, const SceneObject& object, WalkContext context) -> void {
        if (!object.ActiveInHierarchy()) return;
        ++index;
        if (const Canvas* canvas = object.GetComponent<Canvas>()) {
            // A disabled canvas also hides the canvases nested in it, so the shown state is
            // combined on the way down. The raycaster is not inherited: a nested canvas without
            // its own takes no hits.
            const bool parentShown = context.canvas == nullptr || context.canvasShown;
            context.canvas = canvas;
            context.canvasShown = parentShown && canvas->Enabled();
            context.raycaster = HasEnabledRaycaster(object);
            context.camera = canvas->EventCamera();
            context.overlay = context.camera == nullptr;
            context.order = canvas->SortingCanvas().SortingOrder();
        }
        std::size_t pushed = 0;
        if (const RectMask* mask = object.GetComponent<RectMask>(); mask != nullptr && mask->Enabled()) {
            // Pushed before the graphics are tested, so a mask clips those of its own object as
            // well as those below it. It is popped once the children are done, and a hit must lie
            // inside every mask on the list.
            masks_.push_back(object.GetRectTransform());
            pushed = 1;
        }
        if (context.canvas != nullptr && context.canvasShown && context.raycaster) {
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                const auto* graphic = dynamic_cast<const Graphic*>(&object.ComponentAt(i));
                if (graphic == nullptr || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
                if (!graphic->GetRectTransform().ContainsScreenPoint(point, context.camera)) continue;
                const bool clipped = std::any_of(masks_.begin(), masks_.end(), [&](const RectTransform* m) {
                    return !m->ContainsScreenPoint(point, context.camera);
                });
                if (clipped || !CanvasGroup::GroupsBlockRaycasts(object)) continue;
                hits.push_back({const_cast<SceneObject*>(&object), context.overlay, context.order, index});
                // Hits name objects, so a second graphic here would only list the same object
                // twice.
                break;
            }
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) self(self, object.Child(i), context);
        if (pushed != 0) masks_.pop_back();
    };
    for (std::size_t i = 0; i < scene_->RootCount(); ++i) visit(visit, scene_->Root(i), WalkContext{});
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return IsAbove(a, b); });
}

SceneObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
    Collect(screenPoint, hits_);
    return hits_.empty() ? nullptr : hits_.front().object;
}

std::vector<SceneObject*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    Collect(screenPoint, hits_);
    std::vector<SceneObject*> objects;
    objects.reserve(hits_.size());
    for (const Hit& h : hits_) objects.push_back(h.object);
    return objects;
}

// An override, when set, answers for every id. A negative id tests the pointer position, while any
// other id must match a current touch or the answer is false.
bool EventSystem::IsPointerOverUI(int pointerId) const {
    if (overOverride_) return *overOverride_;
    const Input& input = scene_->GetInput();
    if (pointerId < 0) return RaycastTop(input.PointerPosition()) != nullptr;
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch& t = input.GetTouch(i);
        if (t.fingerId == pointerId) return RaycastTop(t.position) != nullptr;
    }
    return false;
}

std::optional<Vector2> EventSystem::ScreenPointOf(const SceneObject& object) const {
    const RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr) return std::nullopt;
    const Canvas* canvas = object.GetComponentInParent<Canvas>(true);
    const Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    const Vector3 world = rect->TransformPoint(Vector3{rect->GetRect().Center()});
    // Without a camera, world x and y already count as screen pixels.
    if (camera == nullptr) return world.XY();
    return camera->WorldToScreenPoint(world).XY();
}

void EventSystem::BeginPress(SceneObject* hit) {
    data_.pressPosition = data_.position;
    data_.delta = {};
    data_.pointerCurrentRaycast = hit;
    data_.rawPointerPress = hit;
    data_.eligibleForClick = true;
    data_.dragging = false;
    SceneObject* press = pointer_events::FindDownHandler(hit);
    if (press != nullptr) pointer_events::SendPointerDown(*press, data_);
    // With no down handler the click handler becomes the pressed object, so something that only
    // listens for clicks can still be clicked.
    if (press == nullptr) press = pointer_events::FindClickHandler(hit);
    data_.pointerPress = press;
    data_.pointerDrag = pointer_events::FindDragHandler(hit);
    pressed_ = true;
}

void EventSystem::ProcessDrag() {
    SceneObject* drag = data_.pointerDrag.Get();
    if (drag == nullptr) return;
    // Comparing squares avoids a root. With a threshold of 10, a move of 6 by 8 pixels gives 36 +
    // 64 = 100 and starts the drag.
    if (!data_.dragging && (data_.position - data_.pressPosition).SqrMagnitude() >= dragThreshold_ * dragThreshold_) {
        pointer_events::SendBeginDrag(*drag, data_);
        data_.dragging = true;
        SceneObject* press = data_.pointerPress.Get();
        // When another object takes the drag, as a list does from a button inside it, the pressed
        // one gets its up event now and loses the click. An object that handles both keeps the
        // press, and a click can still follow the drag.
        if (press != nullptr && press != drag) {
            pointer_events::SendPointerUp(*press, data_);
            data_.eligibleForClick = false;
            data_.pointerPress.Reset();
            data_.rawPointerPress.Reset();
        }
    }
    if (data_.dragging && data_.delta != Vector2{}) {
        // Read again because a handler called above may have left the reference empty.
        if (SceneObject* target = data_.pointerDrag.Get()) pointer_events::SendDrag(*target, data_);
    }
}

void EventSystem::Release(SceneObject* hit) {
    data_.pointerCurrentRaycast = hit;
    SceneObject* press = data_.pointerPress.Get();
    if (press != nullptr) pointer_events::SendPointerUp(*press, data_);
    SceneObject* click = pointer_events::FindClickHandler(hit);
    press = data_.pointerPress.Get();
    // A click needs the release to find the same handler that was pressed. Pressing one button and
    // letting go over another sends the up event alone.
    if (press != nullptr && press == click && data_.eligibleForClick) pointer_events::SendPointerClick(*press, data_);
    SceneObject* drag = data_.pointerDrag.Get();
    if (drag != nullptr && data_.dragging) pointer_events::SendEndDrag(*drag, data_);
    data_.pointerPress.Reset();
    data_.rawPointerPress.Reset();
    data_.pointerDrag.Reset();
    data_.dragging = false;
    data_.eligibleForClick = false;
    pressed_ = false;
}

void EventSystem::Process() {
    if (!enabled_) return;
    const Input& input = scene_->GetInput();
    const Vector2 position = input.PointerPosition();
    data_.pointerId = input.TouchCount() > 0 ? input.GetTouch(0).fingerId : -1;
    // Taken before the stored position is overwritten, and zero while nothing is pressed.
    data_.delta = pressed_ ? position - data_.position : Vector2{};
    data_.position = position;
    if (input.PointerDown()) BeginPress(RaycastTop(position));
    if (!pressed_) return;
    // Checked in the same call as the press, so a down and an up within one frame still make a
    // whole tap.
    if (input.PointerUp()) {
        Release(RaycastTop(position));
    } else {
        ProcessDrag();
    }
}

// Hands the target over as the hit without a raycast, so a covered or masked object receives the
// tap too. The pointer state is saved and put back around it, letting a real press in progress
// carry on.
void EventSystem::SimulateTap(SceneObject& target) {
    const bool wasPressed = pressed_;
    const PointerEventData saved = data_;
    data_ = PointerEventData{};
    data_.pointerId = -1;
    if (std::optional<Vector2> point = ScreenPointOf(target)) data_.position = *point;
    BeginPress(&target);
    Release(&target);
    data_ = saved;
    pressed_ = wasPressed;
}

}  // namespace tapcast::platform::scene
