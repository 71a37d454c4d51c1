#pragma once
// Calls its listeners when a pointer goes down on its object: a press handler put on a plain
// panel from code, without a component class of its own.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/PointerEvents.h"

namespace tapcast::platform::scene {

class PointerDownTrigger final : public Cloneable<PointerDownTrigger, Component>, public IPointerDownHandler {
public:
    using Listener = std::function<void(PointerEventData&)>;

    // Listeners run in the order added; copies of the component keep them.
    void AddListener(Listener listener);
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void OnPointerDown(PointerEventData& data) override;

private:
    std::vector<Listener> listeners_;
};

}  // namespace tapcast::platform::scene
