/*
 * Fills a UiPanelsAccess with lambdas that lead from the HUD to the game. Each receives the
 * systems' context when it is called, so building the access looks up no panel, screen or service.
 * The narrative and readings lambdas work in two stages: they look the services up once, then
 * return closures that ask those services for the current value at every call.
 */
#include "game/root/ui/GameUiPanelsAccess.h"

#include "features/area/Services/AreaService.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/gold/Services/GoldService.h"
#include "features/income/Services/IncomeService.h"
#include "features/money/Services/MoneyService.h"
#include "features/narrative/Services/NarrativeService.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::root {

ui::UiPanelsAccess GameUiPanelsAccess() {
    ui::UiPanelsAccess access;
    // The written return type keeps this a reference; a deduced one would drop it and return the
    // panels by value.
    access.MainPanels = [](shell::IContextForSystems& context) -> const ui::UiMainPanels& {
        return context.Ui().MainPanels();
    };
    // The bottom panel's system looks up the four stuffs screens at its init.
    access.StuffsScreens = [](shell::IContextForSystems& context) -> ui::IScreensLookup& { return context.Ui(); };
    access.IsNarrativeGoing = [](shell::IContextForSystems& context) -> std::function<bool()> {
        // The closure keeps the service's address and not the context, so it must not be called
        // once that service is gone.
        const auto* narrative = &context.Services().Get<features::NarrativeService>();
        return [narrative] { return narrative->IsGoing(); };
    };
    access.HudReadings = [](shell::IContextForSystems& context) {
        shell::ServicesContext& services = context.Services();
        const auto* money = &services.Get<features::MoneyService>();
        const auto* gold = &services.Get<features::GoldService>();
        const auto* income = &services.Get<features::IncomeService>();
        const auto* fireboost = &services.Get<features::FireboostService>();
        const auto* area = &services.Get<features::AreaService>();
        // Each reading is a live query, not a snapshot: if the money goes from 10 to 25, the same
        // closure answers 25 at its next call.
        ui::UiHudReadings readings;
        readings.Money = [money] { return money->Money(); };
        readings.Gold = [gold] { return gold->Gold(); };
        readings.PassiveFull = [income] { return income->PassiveFull(); };
        readings.TapFull = [income] { return income->TapFull(); };
        readings.IsFireboostGoing = [fireboost] { return fireboost->IsGoing(); };
        readings.AreaProgress = [area] { return area->CachedProgress(); };
        return readings;
    };
    return access;
}

}  // namespace tapcast::root
