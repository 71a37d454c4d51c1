/*
 * Keeps two independent locks, a counter and a flag, on one scene object, which is switched off
 * only when neither holds. LockAroundRT turns the target into a screen rect and sizes the frame
 * panels from it; a press on a panel travels through its trigger's listener to the callback.
 */
#include "ui/screens/UiScreenLocker.h"

#include <stdexcept>
#include <utility>

#include "game/shell/contexts/IContextForUi.h"
#include "platform/scene/PointerDownTrigger.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "ui/scaling/IScreenHelper.h"

namespace tapcast::ui {

using platform::scene::Rect;
using platform::scene::RectAxis;
using platform::scene::RectTransform;

void UiScreenLocker::SetPanels(RectTransform* top, RectTransform* bot, RectTransform* left, RectTransform* right) {
    _lockerTop = top;
    _lockerBot = bot;
    _lockerLeft = left;
    _lockerRight = right;
}

void UiScreenLocker::Init(shell::IContextForUi& context, std::function<void()> cbTap) {
    if (!_totalLockGO || !_lockerTop || !_lockerBot || !_lockerLeft || !_lockerRight)
        throw std::logic_error("UiScreenLocker: the blocker and the four panels must be set before Init.");
    _screenHelper = &context.ScreenHelper();
    _cbTap = std::move(cbTap);
    // The listener holds a Ref, so a press that comes after the locker is gone finds null and does
    // nothing.
    const platform::scene::Ref<UiScreenLocker> self = this;
    for (const auto* panel : {&_lockerTop, &_lockerBot, &_lockerLeft, &_lockerRight}) {
        platform::scene::SceneObject& object = (*panel)->Owner();
        // A second Init keeps one trigger per panel.
        auto* trigger = object.GetComponent<platform::scene::PointerDownTrigger>();
        // A trigger kept from an earlier Init reports to the new callback, as its listener reads
        // _cbTap at press time.
        if (trigger != nullptr) continue;
        object.AddComponent<platform::scene::PointerDownTrigger>().AddListener([self](platform::scene::PointerEventData&) {
            if (const UiScreenLocker* locker = self.Get()) locker->OnPanelTap();
        });
    }
}

void UiScreenLocker::OnPanelTap() const {
    if (_cbTap) _cbTap();
}

void UiScreenLocker::LockAll() {
    ++_totalCounter;
    Owner().SetActive(true);
    _totalLockGO->SetActive(true);
}

void UiScreenLocker::UnlockAll() {
    --_totalCounter;
    // After two LockAll calls the first UnlockAll leaves 1 and returns; the second reaches 0 and
    // lifts the blocker.
    if (_totalCounter > 0) return;
    _totalLockGO->SetActive(false);
    if (!_isCustomLock) Owner().SetActive(false);
}

void UiScreenLocker::LockAroundRT(const RectTransform& target) {
    if (_screenHelper == nullptr) throw std::logic_error("UiScreenLocker: LockAroundRT before Init.");
    const Rect r = _screenHelper->RectTransformToScreenRect(target);
    // Same target place: the panels already fit; a lock after an unlock still shows again.
    if (!_hasTargetRect || !(r == _prevTargetRect)) {
        _prevTargetRect = r;
        _hasTargetRect = true;
        ResizePanels(r);
    }
    _isCustomLock = true;
    Owner().SetActive(true);
}

// The rect is in fractions of the canvas, with y counted from the bottom. On a canvas 1000 high, y
// 0.25 and height 0.25 give a top panel of 510 and a bottom one of 260, leaving 230 of the
// target's 250 open.
void UiScreenLocker::ResizePanels(Rect r) {
    const Rect canvas = _screenHelper->GetMainCanvasRect().GetRect();
    const float wc = canvas.width;
    const float hc = canvas.height;
    _lockerTop->SetSizeWithCurrentAnchors(RectAxis::Vertical, hc - (r.y + r.height) * hc + kTargetOverlap);
    _lockerBot->SetSizeWithCurrentAnchors(RectAxis::Vertical, r.y * hc + kTargetOverlap);
    _lockerLeft->SetSizeWithCurrentAnchors(RectAxis::Horizontal, r.x * wc + kTargetOverlap);
    _lockerRight->SetSizeWithCurrentAnchors(RectAxis::Horizontal, wc - (r.x + r.width) * wc + kTargetOverlap);
}

void UiScreenLocker::UnlockAroundRT() {
    _isCustomLock = false;
    if (_totalCounter <= 0) Owner().SetActive(false);
}

}  // namespace tapcast::ui
