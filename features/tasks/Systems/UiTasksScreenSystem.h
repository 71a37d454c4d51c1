#pragma once
// Keeps the tasks screen's items on their slots' tasks: a new task refreshes its item even
// while the screen is hidden; progress and completion change the items only while it is
// shown, and a showing refreshes every item's progress, state and reward.

#include <functional>
#include <utility>

#include "features/tasks/Events/TaskCompletedEvent.h"
#include "features/tasks/Events/TaskCreatedEvent.h"
#include "features/tasks/Events/TaskProgressChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "ui/screens/IScreensLookup.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::features {

class TasksService;
class UiTaskItem;
class UiTasksScreen;

class UiTasksScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // How the system reaches the screens, which live above the features; without one, or in
    // a scene without the screen, the system does nothing.
    using ScreensAccess = std::function<ui::IScreensLookup&(shell::IContextForSystems&)>;

    UiTasksScreenSystem() = default;
    explicit UiTasksScreenSystem(ScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void SetInfo(int slot);
    void SetState(int slot);
    void SetProgress(int slot);
    void SetReward(UiTaskItem& item, int slot);

    plix::Pool<TaskCreatedEvent, plix::Consume> _createdEvent{this};
    plix::Pool<TaskProgressChangedEvent, plix::Consume> _progressChangedEvent{this};
    plix::Pool<TaskCompletedEvent, plix::Consume> _completedEvent{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    ScreensAccess _screensAccess;
    TasksService* _tasks = nullptr;
    UiTasksScreen* _screen = nullptr;
};

}  // namespace tapcast::features
