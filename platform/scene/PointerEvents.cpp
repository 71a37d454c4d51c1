/*
 * Routes pointer events to components by the handler interfaces they implement. The Find functions
 * climb from an object through its parents to the nearest one with a handler, while the Send
 * functions call the handlers on one object and never climb. To let an event bubble, a caller
 * finds the target first and then sends to it. Both sides apply the same active-and-enabled test.
 */
#include "platform/scene/PointerEvents.h"

#include "platform/scene/SceneObject.h"

namespace tapcast::platform::scene::pointer_events {

namespace {

template <class Handler>
bool HasHandler(const SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        // The handler interfaces do not derive from Component, so only a dynamic_cast can cross
        // from one to the other.
        if (c.IsActiveAndEnabled() && dynamic_cast<Handler*>(&c) != nullptr) return true;
    }
    return false;
}

template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
    for (SceneObject* o = object; o != nullptr; o = o->Parent())
        if (HasHandler<Handler>(*o)) return o;
    // Reached when the root is passed without a match, and at once for a null start.
    return nullptr;
}

// By index: a handler may add or destroy components. Destroyed ones read inactive.
template <class Handler, class Call>
bool Send(SceneObject& object, Call&& call) {
    bool received = false;
    // A handler may destroy the object itself; the weak handle then reads absent and the loop ends
    // before touching it again.
    Ref<SceneObject> alive = &object;
    // The count is read anew each round, so an active component that a handler appends gets this
    // same event.
    for (std::size_t i = 0; alive && i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (!c.IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(&c)) {
            received = true;
            call(*handler);
        }
    }
    return received;
}

}  // namespace

SceneObject* FindDownHandler(SceneObject* object) { return FindHandler<IPointerDownHandler>(object); }
SceneObject* FindUpHandler(SceneObject* object) { return FindHandler<IPointerUpHandler>(object); }
SceneObject* FindClickHandler(SceneObject* object) { return FindHandler<IPointerClickHandler>(object); }
// Looks for IDragHandler alone: an object that handles only the begin or the end of a drag is not
// found.
SceneObject* FindDragHandler(SceneObject* object) { return FindHandler<IDragHandler>(object); }

bool SendPointerDown(SceneObject& object, PointerEventData& data) {
    return Send<IPointerDownHandler>(object, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}
bool SendPointerUp(SceneObject& object, PointerEventData& data) {
    return Send<IPointerUpHandler>(object, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
}
bool SendPointerClick(SceneObject& object, PointerEventData& data) {
    return Send<IPointerClickHandler>(object, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}
bool SendBeginDrag(SceneObject& object, PointerEventData& data) {
    return Send<IBeginDragHandler>(object, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
}
bool SendDrag(SceneObject& object, PointerEventData& data) {
    return Send<IDragHandler>(object, [&](IDragHandler& h) { h.OnDrag(data); });
}
bool SendEndDrag(SceneObject& object, PointerEventData& data) {
    return Send<IEndDragHandler>(object, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace tapcast::platform::scene::pointer_events
