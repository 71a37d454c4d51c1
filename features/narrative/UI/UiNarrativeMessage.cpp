#include "features/narrative/UI/UiNarrativeMessage.h"

#include "game/shell/helpers/LocalizationHelper.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

void UiNarrativeMessage::Init(shell::IContextForUi&) {}

void UiNarrativeMessage::SetGameRestartText() {
    _msgText.Require().SetText(shell::LocalizationHelper::GetString(kGameRestartKey));
    platform::scene::RectTransform& main = _mainRT.Require();
    main.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    main.SetPivot({0.5f, 0.5f});
    main.SetAnchoredPosition({0, 0});
    ShowMessageOverCurtains();
    if (platform::scene::RectTransform* head = _headRT.Get()) head->Owner().SetActive(false);
    if (platform::scene::RectTransform* tail = _tailRT.Get()) tail->Owner().SetActive(false);
}

void UiNarrativeMessage::ShowMessageOverCurtains() {
    platform::scene::SceneObject& bubble = _mainRT.Require().Owner();
    const int curtains = _curtainsTr.Require().Owner().SiblingIndex();
    if (bubble.SiblingIndex() < curtains) bubble.SetSiblingIndex(curtains);
}

void UiNarrativeMessage::ShowMessageUnderCurtains() {
    platform::scene::SceneObject& bubble = _mainRT.Require().Owner();
    const int curtains = _curtainsTr.Require().Owner().SiblingIndex();
    if (bubble.SiblingIndex() > curtains) bubble.SetSiblingIndex(curtains);
}

}  // namespace tapcast::features
