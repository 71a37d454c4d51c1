#pragma once
// One entry of the tasks panel's short list: the task's description, and a mark while it is
// complete.

#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EStuffType.h"
#include "game/shell/types/ETaskType.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

// What one short entry shows (UiTasksShortList::Dto).
struct UiTasksShortDto {
    shell::ETaskType Type = shell::ETaskType::GetMoney;
    float TargetProgress = 0;
    shell::EStuffId AdditionalInfoStuffId{};
    shell::EStuffType AdditionalInfoStuffType{};
    bool IsCompleted = false;
};

class UiTasksShortItem final : public platform::scene::Component {
public:
    // Scene fields.
    platform::scene::Ref<platform::LocalizedTextComponent> _textLocalize;  // variables "VAL" and "gold_icon"
    platform::scene::Ref<platform::scene::SceneObject> _completedGO;

    void Set(const UiTasksShortDto& dto);
};

}  // namespace tapcast::features
