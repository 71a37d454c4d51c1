#pragma once
// Pointer events of the UI: the handler interfaces a component implements to receive them,
// the data they carry, and the dispatch used by the event system (and by tests and the
// autoplay bot that target an object directly). Only active and enabled components receive.

#include "platform/scene/Object.h"
#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {

class SceneObject;

struct PointerEventData {
    int pointerId = 0;           // -1 the mouse, else the finger id
    Vector2 position;            // screen pixels
    Vector2 delta;               // since the last frame
    Vector2 pressPosition;
    Ref<SceneObject> pointerPress;    // what received the press (or the click handler)
    Ref<SceneObject> rawPointerPress; // what the press hit
    Ref<SceneObject> pointerDrag;
    Ref<SceneObject> pointerCurrentRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

namespace pointer_events {

// The first object at or above `object` with an active and enabled handler of the kind.
SceneObject* FindDownHandler(SceneObject* object);
SceneObject* FindUpHandler(SceneObject* object);
SceneObject* FindClickHandler(SceneObject* object);
SceneObject* FindDragHandler(SceneObject* object);

// Calls the handlers of that kind on every active and enabled component of `object` itself.
// True when at least one received it.
bool SendPointerDown(SceneObject& object, PointerEventData& data);
bool SendPointerUp(SceneObject& object, PointerEventData& data);
bool SendPointerClick(SceneObject& object, PointerEventData& data);
bool SendBeginDrag(SceneObject& object, PointerEventData& data);
bool SendDrag(SceneObject& object, PointerEventData& data);
bool SendEndDrag(SceneObject& object, PointerEventData& data);

}  // namespace pointer_events

}  // namespace tapcast::platform::scene
