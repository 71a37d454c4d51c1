#pragma once
// The console's "Notifications" page: generates the local-notification schedule through a
// hook, lets each row be edited, and hands the edited rows back (force update) or clears
// them. The rows share their entries with the generated list. A missing hook makes its
// button do nothing.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "framework/console/PlixConsoleNotificationData.h"
#include "framework/console/PlixConsoleNotificationElement.h"
#include "framework/console/PlixConsolePage.h"
#include "framework/events/PlixEvent.h"

namespace plix {

using PlixConsoleNotificationList = std::vector<std::shared_ptr<PlixConsoleNotificationData>>;

class PlixConsoleTabNotifications final : public PlixConsolePage {
public:
    using GenerationFunc = std::function<PlixConsoleNotificationList()>;
    using ForceUpdateAction = std::function<void(const PlixConsoleNotificationList&)>;
    using ClearAction = std::function<void()>;

    void SetGenerationFunc(GenerationFunc func) { generate_ = std::move(func); }
    void SetForceUpdateAction(ForceUpdateAction action) { forceUpdate_ = std::move(action); }
    void SetClearScheduleAction(ClearAction action) { clear_ = std::move(action); }

    // The three buttons. Generate replaces the rows (numbered from 1; absent entries are
    // skipped) and enables the other two; Clear removes them and disables the two.
    void Generate();
    void ForceUpdate() const;
    void Clear();

    // Whether the force-update and clear buttons are interactable.
    bool HasSchedule() const { return hasSchedule_; }
    std::size_t RowCount() const { return rows_.size(); }
    PlixConsoleNotificationElement& RowAt(std::size_t index) const { return *rows_.at(index); }
    // The rows' entries in row order.
    PlixConsoleNotificationList RowsData() const;

    // Rows or the buttons' state changed.
    PlixEvent<> EvRowsChanged;

private:
    void SetRows(std::vector<std::unique_ptr<PlixConsoleNotificationElement>> rows, bool hasSchedule);

    GenerationFunc generate_;
    ForceUpdateAction forceUpdate_;
    ClearAction clear_;
    std::vector<std::unique_ptr<PlixConsoleNotificationElement>> rows_;
    bool hasSchedule_ = false;
};

}  // namespace plix
