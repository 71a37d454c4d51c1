/*
 * Turns reward items into flights of picture copies. StartRewardsAnim finds each item's target and
 * starts a Fly routine for it; Fly calls Launch once per copy with a pause after each; Launch
 * builds the copy, requests a sound and hands the motion to a tween sequence that destroys the
 * copy at its end. Init supplies the sound pool, and without it the flights are silent.
 */
#include "ui/flying/UiFlyingRewardsPanel.h"

#include <fmt/format.h>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/random/Random.h"
#include "platform/scene/Image.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::ui {

using platform::scene::Vector3;
using shell::ESimpleRewardItemType;

void UiFlyingRewardsPanel::Init(const shell::IContextForUi& context) {
    _audioPlayCmd = &context.PlixSignals().Get<shell::AudioPlayCmd>();
}

void UiFlyingRewardsPanel::StartRewardsAnim(std::span<const FlyingRewardItem> items) {
    for (const FlyingRewardItem& item : items) {
        const platform::scene::Transform* target = GetRewardItemEndPosition(item.Type);
        if (target == nullptr) continue;
        StartRoutine(Fly(item, target->Position()));
    }
}

platform::scene::Transform* UiFlyingRewardsPanel::GetRewardItemEndPosition(ESimpleRewardItemType type) const {
    const int value = static_cast<int>(type);
    if (type == ESimpleRewardItemType::Money) return FlyingIconTweenTargetMoney.Get();
    if (type == ESimpleRewardItemType::Subs) return FlyingIconTweenTargetSubs.Get();
    if (type == ESimpleRewardItemType::Gold || type == ESimpleRewardItemType::AdSkipTicket)
        return FlyingIconTweenTargetGold.Get();
    // Both ends are included, and the test rests on the order of the enum's values: a kind
    // inserted between two bounds joins that group, and moving a bound changes which kinds match.
    const auto within = [value](ESimpleRewardItemType first, ESimpleRewardItemType last) {
        return value >= static_cast<int>(first) && value <= static_cast<int>(last);
    };
    if (within(ESimpleRewardItemType::Booster_EnergyDrink, ESimpleRewardItemType::Booster_LargeTimeLeap))
        return FlyingIconTweenTargetBoosterShop.Get();
    if (within(ESimpleRewardItemType::House, ESimpleRewardItemType::Statue)) return FlyingIconTweenTargetProperty.Get();
    if (within(ESimpleRewardItemType::Camera, ESimpleRewardItemType::Lighting))
        return FlyingIconTweenTargetEquipment.Get();
    if (within(ESimpleRewardItemType::Clothes, ESimpleRewardItemType::Watches)) return FlyingIconTweenTargetStyle.Get();
    if (within(ESimpleRewardItemType::Charisma, ESimpleRewardItemType::Emotionality))
        return FlyingIconTweenTargetSkill.Get();
    return nullptr;
}

platform::scene::Routine UiFlyingRewardsPanel::Fly(FlyingRewardItem item, Vector3 endPosition) {
    for (int i = 0; i < kCopiesCount; ++i) {
        Launch(item, i, endPosition);
        co_await platform::Delay(kCopiesInterval);
    }
}

void UiFlyingRewardsPanel::Launch(const FlyingRewardItem& item, int index, Vector3 endPosition) {
    platform::scene::SceneObject& panel = Owner();
    platform::scene::SceneObject& copy = GetScene().CreateUiObject(fmt::format("Item_{}", index));
    copy.SetParent(&panel, true);
    copy.AddComponent<platform::scene::Image>().SetSprite(item.Sprite);

    platform::scene::RectTransform& rt = *copy.GetRectTransform();
    rt.SetPosition(item.SourcePos);
    // Set after the parenting above, since scale and angles are relative to the layer.
    rt.SetLocalScale(1.0f);
    rt.SetLocalEulerAngles({0, 0, 0});
    // As large as the source picture, measured in the layer's own space.
    const platform::scene::Transform& space = panel.GetTransform();
    // Two opposite corners are enough for the size: (10, 20) and (110, 80) in layer space give 100
    // by 60. Converting them first keeps the size right when the source's screen is scaled
    // differently from the layer.
    const Vector3 bottomLeft = space.InverseTransformPoint(item.SourceCorners[0]);
    const Vector3 topRight = space.InverseTransformPoint(item.SourceCorners[2]);
    rt.SetSizeDelta((topRight - bottomLeft).XY());
    // Each new copy therefore also goes behind the copies launched before it.
    copy.SetAsFirstSibling();

    // Asked for once per copy, so one item requests ten sounds.
    if (_audioPlayCmd != nullptr) _audioPlayCmd->Add().SoundType = shell::ESoundType::MoneyReward;

    platform::Random& random = platform::Random::Shared();
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    // The times below are offsets from the start of the sequence. The angle swings out by 0.2 s,
    // holds, and turns back from 0.8 to 1.5 s; the scale settles by 0.2 s, shrinks to 0.8 from 0.9
    // to 1.4 s and to 0 by 1.5 s. All of it ends together with the 1.5 s flight, so a change of
    // kFlyDuration needs these numbers changed too.
    platform::Sequence sequence = engine.NewSequence();
    sequence.Insert(0, engine.To(platform::PositionOf(rt), endPosition, kFlyDuration).SetEase(platform::Ease::InBack));
    sequence.Insert(0, engine.Rotate(platform::LocalRotationZOf(rt), random.Range(-60.0f, 60.0f), 0.2)
                           .SetEase(platform::Ease::InExpo));
    sequence.Insert(0.8, engine.Rotate(platform::LocalRotationZOf(rt), 0.0f, 0.7).SetEase(platform::Ease::InExpo));
    // The scale tweens keep the engine's default ease.
    sequence.Insert(0, engine.To(platform::LocalScaleOf(rt), random.Range(0.9f, 1.1f), 0.2));
    sequence.Insert(0.9, engine.To(platform::LocalScaleOf(rt), 0.8f, 0.5));
    sequence.Insert(1.4, engine.To(platform::LocalScaleOf(rt), 0.0f, 0.1));
    // Held weakly because the copy is a child of the layer and may be destroyed with it before the
    // sequence ends.
    sequence.OnComplete([copyRef = platform::scene::Ref<platform::scene::SceneObject>(copy)] {
        if (platform::scene::SceneObject* alive = copyRef.Get()) alive->Destroy();
    });
}

}  // namespace tapcast::ui
