/*
 * Shows a number on a badge and repeats a shake while it is visible. Set switches the badge and
 * moves _nextShakeTime; FixedUpdate plays the shake once the host's clock reaches that time, then
 * picks the next one.
 */
#include "ui/widgets/UiIndicator.h"

#include <fmt/format.h>

#include "platform/random/Random.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::ui {

// The number and shake time are left out: a copy starts at -1, so its first Set takes effect even
// with the number the source shows.
UiIndicator::UiIndicator(const UiIndicator& other)
    : Cloneable(other),
      _secsBetweenShakes(other._secsBetweenShakes),
      _animShow(other._animShow),
      _animShake(other._animShake),
      _anim(other._anim),
      _rt(other._rt),
      _text(other._text) {}

void UiIndicator::RemapReferences(const platform::scene::CloneMap& map) {
    map.Remap(_anim);
    map.Remap(_rt);
    map.Remap(_text);
}

double UiIndicator::Now() const { return GetScene().Host().Time(); }

void UiIndicator::GenerateNextShakeTime() {
    _nextShakeTime = Now() + _secsBetweenShakes + platform::Random::Shared().Range(0.0f, kShakeJitter);
}

void UiIndicator::Set(int numb, bool mapNumberToText) {
    if (numb == _numb) return;
    _numb = numb;
    if (numb < 0) return;
    platform::scene::SceneObject& badge = Owner();
    if (numb == 0) {
        if (badge.ActiveInHierarchy()) {
            badge.SetActive(false);
            _anim.Require().SetEnabled(false);
        }
        return;
    }
    _text.Require().SetText(mapNumberToText && numb == 1 ? std::string("!") : fmt::format("{}", numb));
    if (badge.ActiveInHierarchy()) {
        // Makes the shake due, so the next FixedUpdate plays it.
        _nextShakeTime = Now();
        return;
    }
    badge.SetActive(true);
    platform::scene::ClipAnimation& anim = _anim.Require();
    anim.SetEnabled(true);
    anim.Play(_animShow);
    // Moves the shake into the future; a time already past would let the next fixed step replace
    // the show clip.
    GenerateNextShakeTime();
}

void UiIndicator::FixedUpdate() {
    platform::scene::ClipAnimation& anim = _anim.Require();
    if (_nextShakeTime > Now()) {
        // Waits for the running clip to end before switching the component off.
        if (anim.Enabled() && !anim.IsPlaying()) anim.SetEnabled(false);
        return;
    }
    anim.SetEnabled(true);
    anim.Play(_animShake);
    GenerateNextShakeTime();
}

}  // namespace tapcast::ui
