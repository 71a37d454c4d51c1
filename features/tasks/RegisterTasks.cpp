/*
 * Enters the tasks feature into two registries: its service into the services registry, its
 * systems into the systems registry, each system under a name equal to its class name. Most are
 * given by type alone. The two UI systems come with factories that hand the screen or panel access
 * received here to their constructors.
 */
#include "features/tasks/RegisterTasks.h"

#include <memory>

#include "features/tasks/Services/TasksService.h"
#include "features/tasks/Systems/TaskKindSystems.h"
#include "features/tasks/Systems/TasksSystems.h"
#include "features/tasks/Systems/UiTasksPanelSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterTasks(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                   const UiTasksScreenSystem::ScreensAccess& screens,
                   const ui::UiPanelsAccess::MainPanelsAccess& mainPanels) {
    services.Register<TasksService>();
    systems.Register<TasksCreateSystem>("TasksCreateSystem");
    systems.Register<TasksRewardSystem>("TasksRewardSystem");
    systems.Register<TasksProgressSystem>("TasksProgressSystem");
    systems.Register<TaskAdTapBoostSystem>("TaskAdTapBoostSystem");
    systems.Register<TaskAdPassiveBoostSystem>("TaskAdPassiveBoostSystem");
    systems.Register<TaskSpendGoldSystem>("TaskSpendGoldSystem");
    systems.Register<TaskGetGoldSystem>("TaskGetGoldSystem");
    systems.Register<TaskMoneyBubbleSystem>("TaskMoneyBubbleSystem");
    systems.Register<TaskGetMoneySystem>("TaskGetMoneySystem");
    systems.Register<TaskSpendMoneySystem>("TaskSpendMoneySystem");
    systems.Register<TaskTapsCountSystem>("TaskTapsCountSystem");
    systems.Register<TaskHoldForSecsSystem>("TaskHoldForSecsSystem");
    systems.Register<TaskUpStuffOfTypeSystem>("TaskUpStuffOfTypeSystem");
    systems.Register<TaskUpStuffSystem>("TaskUpStuffSystem");
    systems.Register<TaskUpIncomeTapSystem>("TaskUpIncomeTapSystem");
    systems.Register<TaskUpIncomePassiveSystem>("TaskUpIncomePassiveSystem");
    systems.Register<TaskUnlockStuffSystem>("TaskUnlockStuffSystem");
    // UiTasksScreenSystem and, below it, UiTasksPanelSystem take a constructor argument, so each
    // needs a factory in place of the template call. The lambdas capture by value, because a
    // factory may run after RegisterTasks has returned, when a reference to the parameter could
    // dangle.
    systems.Register("UiTasksScreenSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiTasksScreenSystem>(screens));
    });
    systems.Register("UiTasksPanelSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiTasksPanelSystem>(mainPanels));
    });
}

}  // namespace tapcast::features
