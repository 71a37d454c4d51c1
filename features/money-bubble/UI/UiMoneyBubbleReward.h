#pragma once
// The small popup of a caught regular bubble: the icon tag and amount of its money or gold
// rise 250 canvas units in 1.35 s, fading in and out; a new popup during one starts over at
// its own place.

#include "features/rewards/Services/RewardsService.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Vectors.h"
#include "platform/tween/Tween.h"

namespace tapcast::features {

class UiMoneyBubbleReward final : public platform::scene::Component {
public:
    static constexpr float kRise = 250;
    static constexpr double kRiseSecs = 1.35;
    static constexpr double kFadeSecs = 0.25;
    static constexpr double kHoldSecs = 0.85;

    // Scene fields.
    platform::scene::Ref<platform::scene::RectTransform> _rt;
    platform::scene::Ref<platform::scene::RectTransform> _textRectTransform;
    platform::scene::Ref<platform::scene::Label> _rewardText;

    // Money and gold show their icon tag and amount; any other display an empty text.
    void ShowReward(platform::scene::Vector3 pos, const RewardsService::DisplayData& displayData);
    const platform::Tween& CurrentTween() const { return _tween; }

private:
    void PlayAnim();

    platform::Sequence _tween;
};

}  // namespace tapcast::features
