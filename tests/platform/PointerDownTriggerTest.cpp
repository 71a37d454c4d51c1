/*
 * Checks a component that calls its listeners when a pointer is pressed on its object. Each test
 * builds a fresh World, adds the trigger to a UI object and sends presses through pointer_events,
 * just as if they came from input. Listeners write to local variables captured by reference, which
 * show who was called, how often and in what order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/scene/PointerDownTrigger.h"
#include "platform/scene/PointerEvents.h"
#include "platform/scene/Scene.h"

namespace tapcast::platform::scene {
namespace {

// The scene is built from the host, so host must stay declared first: members are created in this
// order and destroyed in reverse, which keeps the host alive for as long as the scene.
struct World {
    World() : scene(host) {
        host.MakeCurrent();
        scene.MakeCurrent();
    }
    FrameHost host;
    Scene scene;
};

TEST(PointerDownTrigger, CallsItsListenersInOrderOnlyWhileActiveAndEnabled) {
    World w;
    SceneObject& panel = w.scene.CreateUiObject("Panel");
    PointerDownTrigger& trigger = panel.AddComponent<PointerDownTrigger>();
    std::vector<std::string> log;
    trigger.AddListener([&](PointerEventData&) { log.push_back("a"); });
    trigger.AddListener({});  // an empty listener is not kept
    trigger.AddListener([&](PointerEventData& data) { log.push_back("b" + std::to_string(data.pointerId)); });
    EXPECT_EQ(trigger.ListenerCount(), 2u);

    PointerEventData data;
    // The id reaches the second listener through the event data and appears in the log as "b3".
    data.pointerId = 3;
    EXPECT_TRUE(pointer_events::SendPointerDown(panel, data));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b3"}));

    trigger.SetEnabled(false);
    // With the trigger disabled nothing handles the press, so the call returns false and the log
    // stays at two entries.
    EXPECT_FALSE(pointer_events::SendPointerDown(panel, data));
    EXPECT_EQ(log.size(), 2u);
}

TEST(PointerDownTrigger, IsTheDownHandlerOfItsObjectAndCopiesKeepTheListeners) {
    World w;
    SceneObject& panel = w.scene.CreateUiObject("Panel");
    SceneObject& child = w.scene.CreateUiObject("Child", &panel);
    int calls = 0;
    panel.AddComponent<PointerDownTrigger>().AddListener([&](PointerEventData&) { ++calls; });
    // The child has no trigger of its own, so the search goes up to its parent.
    EXPECT_EQ(pointer_events::FindDownHandler(&child), &panel);

    SceneObject& copy = w.scene.Instantiate(panel);
    PointerEventData data;
    // The press goes to the copy alone, so a count of 1 means that the copied listener still
    // refers to the same calls variable.
    pointer_events::SendPointerDown(copy, data);
    EXPECT_EQ(calls, 1);
}

TEST(PointerDownTrigger, AListenerAddedDuringAPressRunsFromTheNextPress) {
    World w;
    SceneObject& panel = w.scene.CreateUiObject("Panel");
    PointerDownTrigger& trigger = panel.AddComponent<PointerDownTrigger>();
    int late = 0;
    // The outer listener adds a new one on each press, so the list grows while it is being run.
    // The first press adds one without calling it; the second runs that one, giving late == 1, and
    // adds another that has to wait in turn.
    trigger.AddListener([&](PointerEventData&) { trigger.AddListener([&](PointerEventData&) { ++late; }); });
    PointerEventData data;
    pointer_events::SendPointerDown(panel, data);
    EXPECT_EQ(late, 0);
    pointer_events::SendPointerDown(panel, data);
    EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace tapcast::platform::scene
