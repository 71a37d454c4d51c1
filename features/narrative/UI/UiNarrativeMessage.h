#pragma once
// The speech bubble of the narrative screen. The game restart's message stands in the centre
// over the closed curtains, without the speaker's head and tail.

#include "platform/scene/Behaviour.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiNarrativeMessage final : public platform::scene::Behaviour {
public:
    static constexpr const char* kGameRestartKey = "game_restart_narrative";

    // Scene fields.
    platform::scene::Ref<platform::scene::Transform> _curtainsTr;  // a sibling of the bubble
    platform::scene::Ref<platform::scene::RectTransform> _mainRT;
    platform::scene::Ref<platform::scene::RectTransform> _headRT;
    platform::scene::Ref<platform::scene::RectTransform> _tailRT;
    platform::scene::Ref<platform::scene::Label> _msgText;

    void Init(shell::IContextForUi& context);
    // The localised restart message, centred, over the curtains, head and tail hidden.
    void SetGameRestartText();
    // Drawn after (over) or before (under) the curtains.
    void ShowMessageOverCurtains();
    void ShowMessageUnderCurtains();
};

}  // namespace tapcast::features
