/*
 * Runs the regular bubble's three moments: showing starts the idle animation, a catch plays the
 * burst and then hides the widget, and a miss stops the mover and scales the widget out.
 */
#include "features/money-bubble/UI/UiMoneyBubbleRegular.h"

namespace tapcast::features {

void UiMoneyBubbleRegular::ShowBubble() {
    ActivateWithBar();
    if (platform::skeleton::SkeletonPlayer* skeleton = _skAnim.Get()) skeleton->SetAnimation(0, _animIdle, false);
    SpawnAndPlayShowAnim();
}

void UiMoneyBubbleRegular::CatchBubble() {
    StopWithBar();
    platform::skeleton::SkeletonPlayer* skeleton = _skAnim.Get();
    if (skeleton == nullptr) {
        // Without a skeleton no animation end would ever come to hide the widget.
        Owner().SetActive(false);
        return;
    }
    // The pulse runs on: the burst shows over it until the widget goes.
    skeleton->SetAnimation(0, _animCatch, false).AddCompleteHandler([this](const platform::skeleton::SkeletonEntry&) {
        Owner().SetActive(false);
    });
}

void UiMoneyBubbleRegular::MissBubble() {
    // A widget that is already hidden has nothing to scale out.
    if (!Owner().ActiveInHierarchy()) return;
    if (UiMoneyBubbleMover* mover = _mover.Get()) mover->StopMoving();
    PlayScaleOutAnim();
}

}  // namespace tapcast::features
