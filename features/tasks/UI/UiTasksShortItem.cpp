/*
 * Fills a short entry from its dto, using the same TasksHelper::SetDescription as the screen's
 * items, so both word a task alike.
 */
#include "features/tasks/UI/UiTasksShortItem.h"

#include "features/tasks/UI/TasksHelper.h"

namespace tapcast::features {

void UiTasksShortItem::Set(const UiTasksShortDto& dto) {
    if (platform::LocalizedTextComponent* text = _textLocalize.Get())
        TasksHelper::SetDescription(*text, dto.Type, dto.TargetProgress, dto.AdditionalInfoStuffId, dto.AdditionalInfoStuffType);
    if (platform::scene::SceneObject* mark = _completedGO.Get()) mark->SetActive(dto.IsCompleted);
}

}  // namespace tapcast::features
