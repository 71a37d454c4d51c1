#pragma once
// Drives the HUD's tasks panel from the task events: the badge counts the completed tasks, a
// completion pulses the button and slides out the short list for 6 s, the button pulses every
// 10 s while a reward waits, and opening the tasks screen takes the list away.

#include <array>
#include <functional>
#include <utility>

#include "features/tasks/Events/TaskCompletedEvent.h"
#include "features/tasks/Events/TaskCreatedEvent.h"
#include "features/tasks/Services/TasksService.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::features {

class UiTasksPanel;

class UiTasksPanelSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr double kPulseEverySecs = 10;
    static constexpr double kListShownSecs = 6;

    // Without main panels, or with their tasks place empty, the system does nothing.
    UiTasksPanelSystem() = default;
    explicit UiTasksPanelSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels) : _mainPanels(std::move(mainPanels)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void ShowList();

    plix::Pool<TaskCreatedEvent, plix::Consume> _createdEvent{this};
    plix::Pool<TaskCompletedEvent, plix::Consume> _completedEvent{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    TasksService* _tasksService = nullptr;
    UiTasksPanel* _panel = nullptr;
    double _nextButtonPulseTime = 0;
    bool _isListShown = false;
    double _nextListHideTime = 0;
    std::array<int, TasksService::kSlotsCount> _slotsInList{};
};

}  // namespace tapcast::features
