/*
 * Holds the editable notification rows and passes them between the view and three hooks. Row
 * changes go through SetRows, which stores the rows and the button state together before raising
 * one event.
 */
#include "framework/console/PlixConsoleTabNotifications.h"

namespace plix {

void PlixConsoleTabNotifications::SetRows(std::vector<std::unique_ptr<PlixConsoleNotificationElement>> rows,
                                          bool hasSchedule) {
    rows_ = std::move(rows);
    hasSchedule_ = hasSchedule;
    EvRowsChanged.Raise();
}

void PlixConsoleTabNotifications::Generate() {
    if (!generate_) return;
    // The old rows go before the hook runs, so a hook that throws leaves an empty page, not an
    // outdated one.
    SetRows({}, hasSchedule_);
    std::vector<std::unique_ptr<PlixConsoleNotificationElement>> rows;
    int count = 0;
    for (auto& data : generate_()) {
        if (!data) continue;
        auto row = std::make_unique<PlixConsoleNotificationElement>();
        row->Init(data);
        // Counted after the null check, so entries A, null, B become rows 1 and 2.
        row->SetIndex(++count);
        rows.push_back(std::move(row));
    }
    SetRows(std::move(rows), true);
}

void PlixConsoleTabNotifications::ForceUpdate() const {
    if (forceUpdate_) forceUpdate_(RowsData());
}

void PlixConsoleTabNotifications::Clear() {
    if (!clear_) return;
    SetRows({}, false);
    clear_();
}

PlixConsoleNotificationList PlixConsoleTabNotifications::RowsData() const {
    PlixConsoleNotificationList list;
    list.reserve(rows_.size());
    for (const auto& row : rows_) list.push_back(row->Data());
    return list;
}

}  // namespace plix
