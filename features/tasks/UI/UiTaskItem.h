#pragma once
// One slot's entry of the tasks screen: icon with its marks, name, description, progress bar,
// reward and the take-reward button, which the element state lets be pressed only while the
// task is complete.

#include <memory>
#include <string>

#include "features/tasks/Commands/TaskTakeRewardCmd.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EStuffType.h"
#include "game/shell/types/ETaskType.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/widgets/UiElementState.h"
#include "ui/widgets/UiProgressBars.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class StuffsAssets;
class TasksAssets;

class UiTaskItem final : public platform::scene::Behaviour {
public:
    // Scene fields.
    platform::scene::Ref<platform::scene::Label> _nameText;
    platform::scene::Ref<platform::scene::Image> _iconImage;
    platform::scene::Ref<platform::scene::SceneObject> _iconUnlockGo;
    platform::scene::Ref<platform::scene::SceneObject> _iconUpGO;
    platform::scene::Ref<platform::scene::SceneObject> _iconPlusGO;
    platform::scene::Ref<platform::LocalizedTextComponent> _descLocalize;  // variables "VAL" and "gold_icon"
    platform::scene::Ref<ui::UiProgressBar> _progressBar;
    platform::scene::Ref<ui::UiElementState> _takeRewardButtonState;
    platform::scene::Ref<platform::scene::Label> _rewardText;

    void Init(shell::IContextForUi& context, int slot);
    void Set(shell::ETaskType kind, float target, shell::EStuffId stuffId, shell::EStuffType stuffType);
    void SetProgress(float progress);
    void SetCompleted(bool isCompleted);
    void SetReward(bool isGold, float money, int gold);

    int Slot() const { return _slot; }
    float TargetProgress() const { return _targetProgress; }

private:
    plix::PlixSignal<TaskTakeRewardCmd>* _takeRewardCmd = nullptr;
    std::shared_ptr<StuffsAssets> _stuffsAssets;
    std::shared_ptr<TasksAssets> _tasksAssets;
    int _slot = 0;
    float _targetProgress = 0;
};

}  // namespace tapcast::features
