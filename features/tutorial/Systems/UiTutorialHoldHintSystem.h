#pragma once
// Shows and hides the hold-hint widget on the hold system's events; a show and a hide in one
// frame leave it hidden.

#include "features/tutorial/Events/TutorialHoldHiddenEvent.h"
#include "features/tutorial/Events/TutorialHoldShownEvent.h"
#include "features/tutorial/UI/UiTutorialAccess.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::features {

class UiTutorialHoldHintSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // Throws std::invalid_argument for an empty accessor.
    explicit UiTutorialHoldHintSystem(decltype(UiTutorialAccess::HoldHint) holdHint);

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<TutorialHoldShownEvent, plix::Consume> _shownEvent{this};
    plix::Pool<TutorialHoldHiddenEvent, plix::Consume> _hiddenEvent{this};

    decltype(UiTutorialAccess::HoldHint) _holdHintAccess;
    UiHoldHint* _holdHint = nullptr;
};

}  // namespace tapcast::features
