/*
 * Adds a particle effect to the shared bubble animations: showing starts it, each end of frame
 * moves it to the bubble, and a catch or a miss stops it.
 */
#include "features/money-bubble/UI/UiMoneyBubbleGold.h"

namespace tapcast::features {

void UiMoneyBubbleGold::ShowBubble() {
    ActivateWithBar();
    if (platform::scene::ParticleSystem* effect = _goldenTipEffect.Get()) effect->Play();
    SpawnAndPlayShowAnim();
}

void UiMoneyBubbleGold::CatchBubble() {
    StopWithBar();
    PlayScaleOutAnim();
    StopEffect();
}

void UiMoneyBubbleGold::MissBubble() {
    // Free also lands here, so with no bubble up this returns before starting a tween on an
    // inactive widget.
    if (!Owner().ActiveInHierarchy()) return;
    StopEffect();
    if (UiMoneyBubbleMover* mover = _mover.Get()) mover->StopMoving();
    PlayScaleOutAnim();
}

void UiMoneyBubbleGold::OnEndOfFrame() {
    if (platform::scene::ParticleSystem* effect = _goldenTipEffect.Get())
        effect->GetTransform().SetPosition(GetTransform().Position());
}

void UiMoneyBubbleGold::StopEffect() {
    if (platform::scene::ParticleSystem* effect = _goldenTipEffect.Get()) effect->Stop(true);
}

}  // namespace tapcast::features
