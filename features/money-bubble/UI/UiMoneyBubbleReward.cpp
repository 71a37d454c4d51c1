/*
 * Shows the popup of a caught reward and hides it again by itself. ShowReward activates and places
 * the object and sets its text, then PlayAnim builds one tween sequence whose last step
 * deactivates the object.
 */
#include "features/money-bubble/UI/UiMoneyBubbleReward.h"

#include <string>

#include "game/shell/texts/StrHelper.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

void UiMoneyBubbleReward::ShowReward(platform::scene::Vector3 pos, const RewardsService::DisplayData& displayData) {
    Owner().SetActive(true);
    if (platform::scene::RectTransform* rt = _rt.Get()) rt->SetAnchoredPosition({pos.x, pos.y});
    std::string text;
    if (displayData.Id == shell::ERewardDisplayId::Gold || displayData.Id == shell::ERewardDisplayId::Money) {
        // The icon tag goes in front of the number within the same label text.
        text = displayData.Id == shell::ERewardDisplayId::Gold ? shell::StrHelper::GoldIcon : shell::StrHelper::MoneyIcon;
        text += shell::StrNumbExtension::StrNumb(displayData.Amount, 1, true);
    }
    if (platform::scene::Label* label = _rewardText.Get()) label->SetText(std::move(text));
    PlayAnim();
}

void UiMoneyBubbleReward::PlayAnim() {
    // An earlier popup's sequence has to die first, or its closing callback would hide the new
    // popup halfway.
    _tween.Kill();
    _tween = {};
    platform::scene::Label* label = _rewardText.Get();
    platform::scene::RectTransform* textRt = _textRectTransform.Get();
    if (label == nullptr || textRt == nullptr) return;
    label->SetAlpha(0);
    textRt->SetAnchoredPositionY(0);

    platform::TweenEngine& engine = platform::TweenEngine::Require();
    // The fade lasts 0.25 + 0.85 + 0.25 = 1.35 s, the same as the rise, so the text is fully
    // transparent just as the rise ends.
    platform::Sequence fade = engine.NewSequence();
    fade.Append(engine.To(platform::AlphaOf(*label), 1.0f, kFadeSecs))
        .AppendInterval(kHoldSecs)
        .Append(engine.To(platform::AlphaOf(*label), 0.0f, kFadeSecs));
    _tween = engine.NewSequence();
    // The fade is inserted at time 0 to run beside the rise, while the callback is appended and so
    // waits for the end.
    _tween.Append(engine.To(platform::AnchoredPositionOf(*textRt).Axis(1), kRise, kRiseSecs))
        .Insert(0, fade)
        .AppendCallback([this] {
            Owner().SetActive(false);
            _tween = {};
        });
}

}  // namespace tapcast::features
