/*
 * Drives one toast from a single tween sequence, built on the first request and replayed for each
 * later one. A show method first asks TryRestart, which refuses while the owner is active in the
 * hierarchy, and writes the text only after the restart was granted, so a refused request leaves
 * the text on screen alone. The sequence itself switches the object on at its start and off at its
 * end.
 */
#include "features/stuffs/UI/UiStuffChangedNotif.h"

#include <string>

#include "features/stuffs/UI/UiStuffItemParts.h"
#include "game/shell/helpers/LocalizationExtensions.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

UiStuffChangedNotif::~UiStuffChangedNotif() { Kill(); }

void UiStuffChangedNotif::OnDestroy() {
    Kill();
    Component::OnDestroy();
}

void UiStuffChangedNotif::Kill() {
    // The tween belongs to the engine that built it, so it is killed only while that engine is the
    // current one; otherwise the handle is just dropped.
    if (_engine != nullptr && platform::TweenEngine::Current() == _engine) _tween.Kill();
    _tween = {};
    _engine = nullptr;
}

platform::Sequence& UiStuffChangedNotif::GetTween() {
    if (_tween.IsActive()) return _tween;
    _engine = &platform::TweenEngine::Require();
    platform::TweenEngine& engine = *_engine;
    platform::scene::RectTransform& rt = _rt.Require();
    const platform::TweenProperty y = platform::AnchoredPositionOf(rt).Axis(1);
    // The callbacks hold a Ref and test it, so they do nothing once the object is gone.
    platform::scene::Ref<platform::scene::SceneObject> object(rt.Owner());
    _tween = engine.NewSequence();
    // One pass takes 0.5 + 4/3 + 0.5, about 2.33 seconds: y moves to 10, stays there, then moves
    // to 150.
    _tween.AppendCallback([object] {
              if (auto* o = object.Get()) o->SetActive(true);
          })
        .Append(engine.To(y, kShownY, kSlideSecs).SetEase(platform::Ease::InOutQuad))
        .AppendInterval(kStaySecs)
        .Append(engine.To(y, kHiddenY, kSlideSecs).SetEase(platform::Ease::InOutQuad))
        .AppendCallback([object] {
            if (auto* o = object.Get()) o->SetActive(false);
        });
    // Kept after it completes, since Restart needs the same sequence for the next toast.
    _tween.SetAutoKill(false);
    _tween.Pause();
    return _tween;
}

bool UiStuffChangedNotif::TryRestart() {
    if (Owner().ActiveInHierarchy()) return false;
    GetTween().Restart();
    return true;
}

void UiStuffChangedNotif::ShowAreaChanged() {
    if (!TryRestart()) return;
    _textLocalize->SetEntry("notif_area_changed");
}

void UiStuffChangedNotif::ShowStuffUp(shell::EStuffId id) {
    if (!TryRestart()) return;
    const std::string name = shell::LocalizationHelper::GetString(StuffNameKey(id));
    platform::LocalizedTextComponent& text = _textLocalize.Require();
    // The entry is chosen first, then its STUFF variable is filled with the name in the current
    // language.
    text.SetEntry("notif_stuff_up");
    shell::LocalizationExtensions::SetString(text, "STUFF", name);
}

}  // namespace tapcast::features
