/*
 * Drives the tasks button and the short list on the main panels from the frame's task events. A
 * completion updates the button's count, pulses it and opens the list for a limited time; later
 * frames repeat the pulse while completed tasks remain and close the list when its time is up.
 * Both timers are absolute times on the frame host's clock. Without a usable panel found at init,
 * the run step does nothing.
 */
#include "features/tasks/Systems/UiTasksPanelSystem.h"

#include "features/tasks/UI/UiTasksPanel.h"
#include "features/tasks/UI/UiTasksScreen.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

namespace {

double Now() { return platform::FrameHost::Require().Time(); }

}  // namespace

void UiTasksPanelSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _tasksService = &context.Services().Get<TasksService>();
    if (!_mainPanels) return;
    const ui::UiMainPanels& panels = _mainPanels(context);
    if (!panels.TasksPanel.IsSet()) return;
    _panel = dynamic_cast<UiTasksPanel*>(panels.TasksPanel.Widget.Get());
    if (_panel == nullptr || _panel->Button.Get() == nullptr || _panel->ShortList.Get() == nullptr) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "UiTasksPanelSystem: the tasks place holds no whole tasks panel; it is not driven");
        // A null panel is what switches off the run step, so a panel lacking its button or list is
        // dropped whole.
        _panel = nullptr;
        return;
    }
    const int completed = _tasksService->GetCompletedTasksCount();
    _panel->Button->SetIndicator(completed);
    // Tasks already completed at init get their first reminder pulse a full period later.
    if (completed > 0) _nextButtonPulseTime = Now() + kPulseEverySecs;
}

void UiTasksPanelSystem::Run() {
    if (_panel == nullptr) return;
    const double now = Now();
    // Opening the tasks screen makes the list due for hiding in this same frame, unless a
    // completion below shows it again and moves the time on.
    for (const shell::ScreenShownEvent& shown : _screenShownEvent)
        if (shown.ScreenType == shell::ScreenType::Of<UiTasksScreen>()) _nextListHideTime = now;
    UiTasksButton& button = *_panel->Button;
    // A refill can replace a completed task, so the count is read again when a task is created.
    if (!_createdEvent->IsEmpty()) button.SetIndicator(_tasksService->GetCompletedTasksCount());
    if (!_completedEvent->IsEmpty()) {
        button.SetIndicator(_tasksService->GetCompletedTasksCount());
        button.PlayPulseAnim();
        // Restarts the reminder period, so the check below does not add a second pulse to the one
        // just played.
        _nextButtonPulseTime = now + kPulseEverySecs;
        ShowList();
        _isListShown = true;
        _nextListHideTime = now + kListShownSecs;
    }
    if (now >= _nextButtonPulseTime) {
        // Counted from now rather than from the missed due time, so a long frame gives one pulse
        // and no series of late ones. The timer also moves on when nothing is completed.
        _nextButtonPulseTime = now + kPulseEverySecs;
        if (_tasksService->GetCompletedTasksCount() >= 1) button.PlayPulseAnim();
    }
    if (_isListShown && now >= _nextListHideTime) {
        // Clearing the flag makes Hide run once per showing instead of in each later frame.
        _isListShown = false;
        _panel->ShortList->Hide();
    }
}

// Completed slots first, then the others, each in slot order; the first two go to the list.
void UiTasksPanelSystem::ShowList() {
    const int slots = _tasksService->SlotsCount();
    std::size_t filled = 0;
    // With three slots of which only slot 2 is completed, the first pass takes slot 2 and the
    // second adds slot 0; slot 1 no longer fits.
    for (const bool completed : {true, false})
        for (int slot = 0; slot < slots; ++slot)
            if (_tasksService->IsCompleted(slot) == completed && filled < _slotsInList.size()) _slotsInList[filled++] = slot;
    const auto dto = [&](std::size_t place) {
        UiTasksShortList::Dto entry;
        // A place with no slot behind it yields a default entry, so Show still receives two.
        if (place >= filled) return entry;
        const int slot = _slotsInList[place];
        entry.Type = _tasksService->GetTaskType(slot);
        entry.TargetProgress = _tasksService->GetTargetProgress(slot);
        entry.AdditionalInfoStuffId = _tasksService->GetAdditionalInfoStuffId(slot);
        entry.AdditionalInfoStuffType = _tasksService->GetAdditionalInfoStuffType(slot);
        entry.IsCompleted = _tasksService->IsCompleted(slot);
        return entry;
    };
    _panel->ShortList->Show(dto(0), dto(1));
}

}  // namespace tapcast::features
