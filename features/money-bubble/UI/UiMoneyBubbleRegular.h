#pragma once
// The regular bubble: a skeleton idles on track 0 while it floats and plays its catch
// animation when tapped, the widget going inactive at that animation's end.

#include <string>

#include "features/money-bubble/UI/UiMoneyBubbleBase.h"
#include "platform/skeleton/SkeletonPlayer.h"

namespace tapcast::features {

class UiMoneyBubbleRegular final : public UiMoneyBubbleBase {
public:
    // Scene fields.
    std::string _animIdle;
    std::string _animCatch;
    platform::scene::Ref<platform::skeleton::SkeletonPlayer> _skAnim;

    void ShowBubble() override;
    void CatchBubble() override;
    void MissBubble() override;

protected:
    EBubbleType BubbleType() const override { return EBubbleType::Regular; }
};

}  // namespace tapcast::features
