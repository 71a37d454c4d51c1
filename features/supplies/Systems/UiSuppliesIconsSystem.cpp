/*
 * Ties the side icons to the supplies service through one table that pairs supplies with icons.
 * Init looks up the panel and tries it for each icon in the table; if that fails, _panel stays
 * null and Run does nothing. Each frame Run handles the tap first, then applied supplies, then
 * ended ones, and last the timers. The events only say which supply to look at: whether it is
 * running, and for how long, is asked of the service each time.
 */
#include "features/supplies/Systems/UiSuppliesIconsSystem.h"

#include <array>
#include <stdexcept>

#include "features/supplies/Configs/ConfigSupplies.h"
#include "features/supplies/Services/SuppliesService.h"
#include "features/supplies/UI/UiSupplyIcon.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

using shell::EIconId;
using shell::ESupplyId;

namespace {

struct SupplyIcon {
    ESupplyId supply;
    EIconId icon;
};

// The lookups, the start check and the timer refresh all walk this table, so a supply added here
// also needs its icon in the scene, or the whole system goes idle.
constexpr std::array<SupplyIcon, 3> kIcons = {{
    {ESupplyId::UnlimitedHold, EIconId::SupplyUnlimitedHold},
    {ESupplyId::TapIncomeBoost, EIconId::SupplyTapIncomeBoost},
    {ESupplyId::PassiveIncomeBoost, EIconId::SupplyPassiveIncomeBoost},
}};

}  // namespace

std::optional<EIconId> UiSuppliesIconsSystem::IconOf(ESupplyId id) {
    for (const SupplyIcon& entry : kIcons)
        if (entry.supply == id) return entry.icon;
    return std::nullopt;
}

bool UiSuppliesIconsSystem::IsSupplyIcon(EIconId id) {
    for (const SupplyIcon& entry : kIcons)
        if (entry.icon == id) return true;
    return false;
}

void UiSuppliesIconsSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _supplies = &context.Services().Get<SuppliesService>();
    _frameHost = &platform::FrameHost::Require();
    _scene = &platform::scene::Scene::Require();
    _panel = nullptr;
    _infoShownIcon.reset();
    _nextTimerUpdateTime = 0;
    ui::UiIconsPanel* panel = _mainPanels ? _mainPanels(context).SuppliesPanel.Get() : nullptr;
    try {
        // The results are dropped on purpose: the calls are made for their exception, so that a
        // bad panel is found before anything on it is changed and later Icon calls can count on
        // these entries.
        if (panel != nullptr)
            for (const SupplyIcon& entry : kIcons) panel->Get<UiSupplyIcon>(entry.icon);
    } catch (const std::exception&) {
        panel = nullptr;
    }
    if (panel == nullptr) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "UiSuppliesIconsSystem: the scene has no supply icons; the system stays idle");
        return;
    }
    // Icon and ShowIfGoing read _panel, so it has to be set before the calls below.
    _panel = panel;
    if (const ConfigSupplies* config = context.Configs().Supplies.get()) {
        Icon(EIconId::SupplyPassiveIncomeBoost).SetMult(config->Get(ESupplyId::PassiveIncomeBoost).Value);
        Icon(EIconId::SupplyTapIncomeBoost).SetMult(config->Get(ESupplyId::TapIncomeBoost).Value);
    }
    for (const SupplyIcon& entry : kIcons) ShowIfGoing(entry.supply, entry.icon);
}

UiSupplyIcon& UiSuppliesIconsSystem::Icon(EIconId id) const { return _panel->Get<UiSupplyIcon>(id); }

void UiSuppliesIconsSystem::ShowIfGoing(ESupplyId id, EIconId icon) const {
    // Applying a supply that already runs leaves its icon as it is; the longer time reaches the
    // label with the next timer refresh.
    if (_panel->IsShown(icon) || !_supplies->IsGoing(id)) return;
    _panel->Show(icon, false);
    Icon(icon).SetTimer(_supplies->GetSecsLeft(id));
}

void UiSuppliesIconsSystem::Run() {
    if (_panel == nullptr) return;
    bool isSupplyIconTapped = false;
    if (!_iconTappedEvent->IsEmpty()) {
        const EIconId tapped = _iconTappedEvent->GetAny().Id;
        if (IsSupplyIcon(tapped)) {
            // Set even when the tapped icon's info is already out, so a second tap on the same
            // icon keeps it open.
            isSupplyIconTapped = true;
            if (_infoShownIcon != tapped) {
                if (_infoShownIcon) Icon(*_infoShownIcon).HideInfo();
                _infoShownIcon = tapped;
                Icon(tapped).ShowInfo();
            }
        }
    }
    // Without the flag, a release in the same frame as the icon's tap would close the info that
    // the tap has just opened.
    if (!isSupplyIconTapped && _infoShownIcon && _scene->GetInput().GetMouseButtonUp(0)) {
        Icon(*_infoShownIcon).HideInfo();
        _infoShownIcon.reset();
        _audioPlayCmd->Add().SoundType = shell::ESoundType::ButtonTap;
    }
    for (const SupplyAppliedEvent& applied : _appliedEvent)
        if (const std::optional<EIconId> icon = IconOf(applied.Id)) ShowIfGoing(applied.Id, *icon);
    for (const SupplyTimeoutEvent& timeout : _timeoutEvent) {
        const std::optional<EIconId> icon = IconOf(timeout.Id);
        // The service is asked again because a supply can end and be applied anew within one
        // frame; it is then running and its icon must stay.
        if (icon && _panel->IsShown(*icon) && !_supplies->IsGoing(timeout.Id)) _panel->Hide(*icon);
    }
    const double now = _frameHost->Time();
    if (now < _nextTimerUpdateTime) return;
    // Counted from now and not from the missed due time, so a long pause brings one refresh and no
    // burst: due at 10 but reached at 14.5, the next comes at 15.5.
    _nextTimerUpdateTime = now + kTimerRefreshSecs;
    for (const SupplyIcon& entry : kIcons)
        if (_supplies->IsGoing(entry.supply)) Icon(entry.icon).SetTimer(_supplies->GetSecsLeft(entry.supply));
}

}  // namespace tapcast::features
