#include "platform/scene/PointerDownTrigger.h"

#include <utility>

namespace tapcast::platform::scene {

void PointerDownTrigger::AddListener(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void PointerDownTrigger::OnPointerDown(PointerEventData& data) {
    // A listener may add others; those run from the next press.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Listener listener = listeners_[i];
        listener(data);
    }
}

}  // namespace tapcast::platform::scene
