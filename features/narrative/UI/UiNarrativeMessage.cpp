/*
 * Fills and places the bubble for each line: with speakers SetText anchors it to a side, otherwise
 * SetCentred puts it in the middle. Each branch sets anchors, draw order, head and tail anew, so
 * lines can follow each other in any order. Init must come first, since the side branch reads the
 * assets and the vertical shift it stores.
 */
#include "features/narrative/UI/UiNarrativeMessage.h"

#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "platform/scene/SceneObject.h"
#include "ui/scaling/IScreenHelper.h"

namespace tapcast::features {

using platform::scene::RectTransform;

void UiNarrativeMessage::Init(shell::IContextForUi& context) {
    _narrativeAssets = context.Assets().Narrative;
    if (UiNarrativeMessageText* text = _msgText.Get()) text->Init(context);
    const float canvasHeight = context.ScreenHelper().GetMainCanvasRect().Height();
    if (UiNarrativeMessageSizeFitter* fitter = _sizeFitter.Get()) fitter->Init(context.ScreenHelper());
    UpdatePosDeltaYByCanvasSize(canvasHeight);
}

std::string UiNarrativeMessage::PersonNameKey(std::string_view personId) {
    std::string key = kPersonNameKeyPrefix;
    // Only A to Z change, independent of the locale, and other bytes pass as they are: "BOSS"
    // gives "story_person_name_boss".
    for (char c : personId) key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return key;
}

void UiNarrativeMessage::SetText(std::span<const std::string> personIds, std::string_view posId, std::string_view sceneId,
                                 int frameIdx) {
    _msgText.Require().SetText(sceneId, frameIdx);
    if (personIds.empty()) {
        SetCentred();
        return;
    }
    // Looked up before any rect is touched, so an unknown position throws while the bubble still
    // stands in its previous place.
    const world::PositionsData& p = _narrativeAssets->GetPositions(posId);
    // The anchored edge is a, 0 for left and 1 for right, and m points inwards from it: a HeadPosX
    // of 40 puts the head at +40 from the left edge or -40 from the right one.
    const float a = posId.starts_with('l') ? 0.f : 1.f;
    const float m = a == 0 ? 1.f : -1.f;
    RectTransform& main = _mainRT.Require();
    main.SetAnchors({a, 0}, {a, 0});
    main.SetPivot({a, 0});
    main.SetAnchoredPosition({p.MsgMainPos.first, p.MsgMainPos.second + _posDeltaYByScreen});
    if (RectTransform* head = _headRT.Get()) {
        head->SetAnchors({a, 1}, {a, 1});
        head->SetPivot({a, 0.5f});
        head->SetAnchoredPositionX(m * _narrativeAssets->HeadPosX);
    }
    if (RectTransform* tail = _tailRT.Get()) {
        tail->SetAnchors({a, 0}, {a, 0});
        // A scale of -1 mirrors the tail's picture for the right side.
        tail->SetLocalScale({m, 1, 1});
        tail->SetAnchoredPositionX(m * p.MsgTailPosX);
    }
    _stringBuilder.clear();
    for (std::size_t i = 0; i < personIds.size(); ++i) {
        if (i > 0) _stringBuilder += " & ";
        _stringBuilder += shell::LocalizationHelper::GetString(PersonNameKey(personIds[i]));
    }
    if (platform::scene::Label* name = _personNameText.Get()) name->SetText(_stringBuilder);
    ShowMessageUnderCurtains();
    SetShown(_headRT.Get(), true);
    SetShown(_tailRT.Get(), true);
}

void UiNarrativeMessage::SetGameRestartText() {
    _msgText.Require().SetGameRestartText();
    SetCentred();
}

void UiNarrativeMessage::SetCentred() {
    RectTransform& main = _mainRT.Require();
    main.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    main.SetPivot({0.5f, 0.5f});
    main.SetAnchoredPosition({0, 0});
    ShowMessageOverCurtains();
    SetShown(_headRT.Get(), false);
    SetShown(_tailRT.Get(), false);
}

void UiNarrativeMessage::SetShown(RectTransform* rect, bool shown) {
    if (rect != nullptr && rect->Owner().ActiveSelf() != shown) rect->Owner().SetActive(shown);
}

void UiNarrativeMessage::ShowMessageOverCurtains() {
    platform::scene::SceneObject& bubble = _mainRT.Require().Owner();
    const int curtains = _curtainsTr.Require().Owner().SiblingIndex();
    // Taking the bubble out moves the curtains down one place, so their old index is the place
    // just after them: bubble 1 and curtains 3 become bubble 3 and curtains 2.
    if (bubble.SiblingIndex() < curtains) bubble.SetSiblingIndex(curtains);
}

void UiNarrativeMessage::ShowMessageUnderCurtains() {
    platform::scene::SceneObject& bubble = _mainRT.Require().Owner();
    const int curtains = _curtainsTr.Require().Owner().SiblingIndex();
    if (bubble.SiblingIndex() > curtains) bubble.SetSiblingIndex(curtains);
}

void UiNarrativeMessage::UpdatePosDeltaYByCanvasSize(float h) {
    const float k = h < 1920 ? -1.5f + UiNarrativeMessageSizeFitter::Clamp((h - 1728) / 192, 0, 1)
                             : 2 * UiNarrativeMessageSizeFitter::Clamp((h - 1920) / 480, 0, 1);
    _posDeltaYByScreen = k * _posDeltaYMaxScreen;
}

}  // namespace tapcast::features
