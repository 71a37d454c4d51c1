#pragma once
// The golden bubble: the world's golden tip effect plays while it floats and follows it
// every frame; tapped, it shrinks away and the effect stops.

#include "features/money-bubble/UI/UiMoneyBubbleBase.h"
#include "platform/scene/ParticleSystem.h"

namespace tapcast::features {

class UiMoneyBubbleGold final : public UiMoneyBubbleBase {
public:
    // Scene field: the world's golden tip effect (WorldContext.GoldenTipEffect).
    platform::scene::Ref<platform::scene::ParticleSystem> _goldenTipEffect;

    void ShowBubble() override;
    void CatchBubble() override;
    void MissBubble() override;

protected:
    EBubbleType BubbleType() const override { return EBubbleType::Golden; }
    // At the end of the frame, where the mover and the tweens have put the bubble.
    void OnEndOfFrame() override;

private:
    void StopEffect();
};

}  // namespace tapcast::features
