#pragma once
// The tutorial's darkening over the whole UI: either everything darkened, or everything but
// one target (the custom darker). Held by the UI context; starts hidden.

#include "features/tutorial/UI/UiTutorialCustomDarker.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiTutorialOverlay final : public platform::scene::Component {
public:
    enum class EDarkerType { None = 0, All = 1, AroundRT = 2 };

    // Scene fields.
    platform::scene::Ref<platform::scene::SceneObject> _darkerAll;
    platform::scene::Ref<UiTutorialCustomDarker> _darkerCustom;

    UiTutorialOverlay() = default;
    UiTutorialOverlay(const UiTutorialOverlay&) = delete;

    // Throws std::logic_error when a darker is not set.
    void Init(const shell::IContextForUi& context);
    void Free();
    // Darkens as `type` asks (around `target` for AroundRT) and shows the overlay.
    void Highlight(const platform::scene::RectTransform* target, EDarkerType type);
    void SetDarker(EDarkerType type, const platform::scene::RectTransform* target);
    void HideHighlighted();
};

}  // namespace tapcast::features
