#pragma once
// The speech bubble of the narrative screen. A speaker's bubble stands on the speaker's side
// (left for positions starting with "l"), under the curtains, with the head holding the
// speakers' names and the tail pointing at the first of them; the narrator's line and the
// game restart's message stand in the centre, over the curtains, without head and tail.
// The bubble is raised or lowered by canvas height (UpdatePosDeltaYByCanvasSize).

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "features/narrative/UI/UiNarrativeMessageSizeFitter.h"
#include "features/narrative/UI/UiNarrativeMessageText.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "world/narrative/NarrativeAssets.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiNarrativeMessage final : public platform::scene::Behaviour {
public:
    static constexpr const char* kGameRestartKey = "game_restart_narrative";
    static constexpr const char* kPersonNameKeyPrefix = "story_person_name_";

    // Scene fields.
    float _posDeltaYMaxScreen = 0;
    platform::scene::Ref<platform::scene::Transform> _curtainsTr;  // a sibling of the bubble
    platform::scene::Ref<platform::scene::RectTransform> _mainRT;
    platform::scene::Ref<platform::scene::RectTransform> _headRT;
    platform::scene::Ref<platform::scene::RectTransform> _tailRT;
    platform::scene::Ref<UiNarrativeMessageText> _msgText;
    platform::scene::Ref<platform::scene::Label> _personNameText;
    platform::scene::Ref<UiNarrativeMessageSizeFitter> _sizeFitter;

    // The narrative assets, the text, the size limits and the shift for the main canvas.
    void Init(shell::IContextForUi& context);
    // The frame's line; `personIds` empty for the narrator (then `posId` is not read).
    // Throws the assets' error for an unknown position, after the line was set.
    void SetText(std::span<const std::string> personIds, std::string_view posId, std::string_view sceneId, int frameIdx);
    // The localised restart message, centred, over the curtains, head and tail hidden.
    void SetGameRestartText();
    void SetInTextVars(const UiNarrativeMessageText::InTextVars& vars) { _msgText.Require().SetInTextVars(vars); }
    // Drawn after (over) or before (under) the curtains.
    void ShowMessageOverCurtains();
    void ShowMessageUnderCurtains();
    void UpdatePosDeltaYByCanvasSize(float canvasHeight);
    float PosDeltaYByScreen() const { return _posDeltaYByScreen; }
    // "story_person_name_" + the id lower-cased (ASCII only).
    static std::string PersonNameKey(std::string_view personId);

    std::shared_ptr<const world::NarrativeAssets> _narrativeAssets;

private:
    void SetCentred();
    void SetShown(platform::scene::RectTransform* rect, bool shown);

    float _posDeltaYByScreen = 0;
    std::string _stringBuilder;
};

}  // namespace tapcast::features
