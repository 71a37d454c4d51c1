#pragma once
// Side icons on a small UI world: an icon is a UI object with a game button (its own press
// tween off, the icon animates the press) whose rectangle is both the moved and the animated
// one.

#include <cmath>

#include "framework/signals/PlixSignal.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "platform/scene/PointerEvents.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "tests/ui/WidgetsTestSupport.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/icons/UiIcon.h"

namespace tapcast::ui::test {

template <class TIcon = UiIcon>
TIcon& MakeIcon(UiWorld& world, const char* name, float height = 100, platform::scene::SceneObject* parent = nullptr) {
    platform::scene::SceneObject& object = world.Ui(name, parent);
    UiButton& button = object.AddComponent<UiButton>();
    button._isPressAnimOn = false;
    button._isVibrationOn = false;
    TIcon& icon = object.template AddComponent<TIcon>();
    platform::scene::RectTransform* rt = object.GetRectTransform();
    rt->SetSizeDelta({80, height});
    icon._button = button;
    icon._rtMain = rt;
    icon._anim._rt = rt;
    object.SetActive(false);
    return icon;
}

inline void Tap(UiIcon& icon) {
    platform::scene::PointerEventData data;
    platform::scene::pointer_events::SendPointerDown(icon.Owner(), data);
    platform::scene::pointer_events::SendPointerUp(icon.Owner(), data);
    platform::scene::pointer_events::SendPointerClick(icon.Owner(), data);
}

// An angle in (-180, 180].
inline float SignedAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

inline plix::PlixSignal<IconTappedEvent>& Taps(UiWorld& world) {
    return world.context.PlixSignals().Get<IconTappedEvent>();
}
inline plix::PlixSignal<shell::AudioPlayCmd>& Sounds(UiWorld& world) {
    return world.context.PlixSignals().Get<shell::AudioPlayCmd>();
}

}  // namespace tapcast::ui::test
