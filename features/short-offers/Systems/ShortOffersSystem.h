#pragma once
// The timed offers of the right offers column: a create command opens an offer (its icon
// appended to the column) unless it is open; a remove command closes an open one; once a
// second of frame time, on the system's own schedule, every open offer loses one second and
// those at 0 run out. Time away does not count. Nothing is saved: a start has no offer open.
//
// An offer kind without a side icon cannot be opened: its create command is dropped with an
// error line; one whose icon the column does not hold is dropped with a warning.

#include <array>

#include "features/short-offers/Commands/ShortOfferCreateCmd.h"
#include "features/short-offers/Commands/ShortOfferRemoveCmd.h"
#include "features/short-offers/Events/ShortOfferCreatedEvent.h"
#include "features/short-offers/Events/ShortOfferRemovedEvent.h"
#include "features/short-offers/Events/ShortOfferTimeoutEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/types/EIconId.h"
#include "game/shell/types/EOfferId.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::platform {
class FrameHost;
}
namespace tapcast::ui {
class UiIconsPanel;
}

namespace tapcast::features {

class ShortOffersSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr int kOffersCount = 19;  // the EOfferId values

    // Throws std::invalid_argument without an access.
    explicit ShortOffersSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels);

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool IsGoing(shell::EOfferId id) const { return _isGoingById[Index(id)]; }
    float SecsLeft(shell::EOfferId id) const { return _secsLeftsById[Index(id)]; }

private:
    static std::size_t Index(shell::EOfferId id) { return static_cast<std::size_t>(id); }
    void Create(const ShortOfferCreateCmd& cmd);
    void Close(shell::EOfferId id);

    plix::Pool<ShortOfferCreateCmd, plix::Consume> _offerCreateCmd{this};
    plix::Pool<ShortOfferRemoveCmd, plix::Consume> _offerRemoveCmd{this};
    plix::Pool<ShortOfferCreatedEvent, plix::Produce> _offerCreatedEvent{this};
    plix::Pool<ShortOfferRemovedEvent, plix::Produce> _offerRemovedEvent{this};
    plix::Pool<ShortOfferTimeoutEvent, plix::Produce> _offerTimeoutEvent{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    ui::UiIconsPanel* _uiIconsPanel = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
    std::array<bool, kOffersCount> _isGoingById{};
    std::array<float, kOffersCount> _secsLeftsById{};
    // Whether each offer kind has a side icon, and whether the column holds it.
    std::array<bool, kOffersCount> _hasSideIconById{};
    std::array<bool, kOffersCount> _hasIconById{};
    std::array<shell::EIconId, kOffersCount> _iconById{};
    double _nextTimeoutCheckTime = 0;
};

}  // namespace tapcast::features
