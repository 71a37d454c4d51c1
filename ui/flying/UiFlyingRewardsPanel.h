#pragma once
// The flying-rewards layer of the head-up display. Each reward item with a target sends ten
// copies of its picture, 0.05 s apart, from the source picture to its counter: each copy
// spins a little, flies 1.5 s with an in-back ease, shrinks and is destroyed. Items of a kind
// without a target (or whose target is not set) are skipped. Copies are made behind the
// layer's other children.

#include <span>

#include "framework/signals/PlixSignal.h"
#include "game/shell/assets/ESimpleRewardItemType.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"
#include "ui/flying/FlyingRewardItem.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

class UiFlyingRewardsPanel final : public platform::scene::Behaviour {
public:
    static constexpr int kCopiesCount = 10;
    static constexpr double kCopiesInterval = 0.05;
    static constexpr double kFlyDuration = 1.5;

    // Scene fields: the eight targets.
    platform::scene::Ref<platform::scene::Transform> FlyingIconTweenTargetMoney;
    platform::scene::Ref<platform::scene::Transform> FlyingIconTweenTargetGold;
    platform::scene::Ref<platform::scene::Transform> FlyingIconTweenTargetSubs;
    platform::scene::Ref<platform::scene::Transform> FlyingIconTweenTargetProperty;
    platform::scene::Ref<platform::scene::Transform> FlyingIconTweenTargetEquipment;
    platform::scene::Ref<platform::scene::Transform> FlyingIconTweenTargetStyle;
    platform::scene::Ref<platform::scene::Transform> FlyingIconTweenTargetSkill;
    platform::scene::Ref<platform::scene::Transform> FlyingIconTweenTargetBoosterShop;

    // Takes the sound pool.
    void Init(const shell::IContextForUi& context);
    void Free() {}

    // One fly routine per item that has a target, all side by side. The targets' positions
    // are read now: a target moving during the flight is not followed.
    void StartRewardsAnim(std::span<const FlyingRewardItem> items);
    // The target of a kind; null for kinds that do not fly and for targets not set.
    platform::scene::Transform* GetRewardItemEndPosition(shell::ESimpleRewardItemType type) const;

private:
    platform::scene::Routine Fly(FlyingRewardItem item, platform::scene::Vector3 endPosition);
    void Launch(const FlyingRewardItem& item, int index, platform::scene::Vector3 endPosition);

    plix::PlixSignal<shell::AudioPlayCmd>* _audioPlayCmd = nullptr;
};

}  // namespace tapcast::ui
