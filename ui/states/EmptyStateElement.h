/*
 * Answers as an element with an empty list would: no name, highest index 0, and -1 for every name
 * lookup. Applying, taking and setting by name are empty, but setting by index is inherited and
 * still stores the number in the shared instance, where State returns it.
 */
#pragma once
// A do-nothing element: what a group finds where it lists itself. One shared instance.

#include "ui/states/StateElementBase.h"

namespace tapcast::ui {

class EmptyStateElement final : public StateElementBase {
public:
    using StateElementBase::ApplyStateToTarget;
    using StateElementBase::SetState;
    using StateElementBase::TakeTargetToState;

    EmptyStateElement() = default;

    static EmptyStateElement& Element();

    std::string StateName() const override { return {}; }
    int MaxState() const override { return 0; }
    void SetState(std::string_view) override {}
    bool IsStatesExists() const override { return false; }
    int GetStateIndex(std::string_view) const override { return -1; }
    void ApplyStateToTarget(int) override {}
    void ApplyStateToTarget(std::string_view) override {}
    void TakeTargetToState(int) override {}
    void TakeTargetToState(std::string_view) override {}
};

}  // namespace tapcast::ui
