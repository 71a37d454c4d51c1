#pragma once
// The multi-reward offer's bottom-panel button: hidden before the offer starts and for good
// once it ends; otherwise shown with a badge of 1 while a video may be watched or an unlocked
// reward waits, redrawn on every change of the offer's state.

#include "features/ad-multi-rv/Events/AdMultiRvStateChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::features {

class AdMultiRvService;
class UiAdMultiRvButton;

class UiAdMultiRvButtonSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    explicit UiAdMultiRvButtonSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels) : _mainPanels(std::move(mainPanels)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void UpdateButton();

    plix::Pool<AdMultiRvStateChangedEvent, plix::Consume> _stateChangedEvent{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    const AdMultiRvService* _service = nullptr;
    UiAdMultiRvButton* _button = nullptr;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
