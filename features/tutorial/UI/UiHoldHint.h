#pragma once
// The hint that shows the hold gesture. What it shows and how it moves is laid out in the
// scene; the code only shows and hides it. It starts hidden.

#include "platform/scene/Component.h"

namespace tapcast::features {

class UiHoldHint final : public platform::scene::Component {
public:
    UiHoldHint() = default;
    UiHoldHint(const UiHoldHint&) = delete;

    // Changes the object's active flag only when it differs.
    void SetActive(bool isActive);
    bool IsActive() const;
    void Free() { SetActive(false); }
};

}  // namespace tapcast::features
