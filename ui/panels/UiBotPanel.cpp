/*
 * Sets up the bottom panel's widgets, finds its icons by id and runs the blinking of its toggles.
 * Init fills the id map that the by-id calls search, so they must come after it; Free empties the
 * map, so a later Init meets no leftover ids. The blink loop is a tween sequence that calls back
 * into this object, so stopping, restarting and destroying all go through KillToggleTween.
 */
#include "ui/panels/UiBotPanel.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::ui {

void UiBotPanel::Init(const shell::IContextForUi& context) {
    // The slot's position becomes its EStuffType, so the order of the slots must match the enum's
    // values.
    for (int i = 0; i < kTogglesCount; ++i)
        if (IUiStuffToggle* toggle = _toggles[static_cast<std::size_t>(i)].Face())
            toggle->Init(context, static_cast<shell::EStuffType>(i));
    InitIfPlaced(_boostersShopButton, context);
    InitIfPlaced(_donateShopButton, context);
    InitIfPlaced(_adMultiRvButton, context);
    UiIconsPanelBase::Init(context);
    for (const IconData& data : _iconDatas) {
        // try_emplace keeps the first entry and reports false for a repeated id, so the throw
        // comes before the second icon is initialised.
        if (!_idToIcon.try_emplace(data.Id, data.Icon).second)
            throw std::invalid_argument(fmt::format("The icon id {} is set twice in this panel.", plix::EnumToString(data.Id)));
        data.Icon.Require().Init(context, data.Id);
    }
}

void UiBotPanel::Free() {
    try {
        for (const auto& [id, ref] : _idToIcon)
            if (UiIcon* icon = ref.Get()) icon->Free();
        _idToIcon.clear();
        UiIconsPanelBase::Free();
    } catch (const std::exception& e) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "Error during UiBotPanel.Free(): {}", e.what());
        // A bare throw passes on the original exception with its own type.
        throw;
    }
}

UiIcon& UiBotPanel::FindIcon(shell::EIconId id) const {
    const auto it = _idToIcon.find(id);
    if (it == _idToIcon.end())
        throw std::out_of_range(fmt::format("The icon id {} is not in this panel.", plix::EnumToString(id)));
    return it->second.Require();
}

bool UiBotPanel::IsIconShown(shell::EIconId id) const { return IsShown(FindIcon(id)); }

void UiBotPanel::ShowIcon(shell::EIconId id, bool isOnTop) { ShowIcon(FindIcon(id), isOnTop); }

void UiBotPanel::HideIcon(shell::EIconId id) { HideIcon(FindIcon(id)); }

IUiStuffToggle* UiBotPanel::GetToggle(shell::EStuffType stuffType) const {
    // A negative value turns into a huge index, so at() rejects it as well.
    return _toggles.at(static_cast<std::size_t>(static_cast<int>(stuffType))).Face();
}

void UiBotPanel::SetToggled(int index, bool isToggled) const {
    // This index is not range-checked; the callers pass 0 to kTogglesCount - 1.
    if (IUiStuffToggle* toggle = _toggles[static_cast<std::size_t>(index)].Face()) toggle->SetToggled(isToggled);
}

void UiBotPanel::PlayToggleAnim() {
    // A second start replaces the running loop rather than leaving it running unreachable.
    KillToggleTween();
    // Remembered so that KillToggleTween can tell whether the engine that made the sequence is
    // still the current one.
    _toggleTweenEngine = &platform::TweenEngine::Require();
    _toggleTween = _toggleTweenEngine->NewSequence();
    // Each callback holds its own copy of i. Toggle 0 is on from 0 to 0.2 s, toggle 3 from 0.6 to
    // 0.8 s, and with the pause a round takes 1.3 s.
    for (int i = 0; i < kTogglesCount; ++i) {
        _toggleTween.AppendCallback([this, i] { SetToggled(i, true); })
            .AppendInterval(kToggleOnTime)
            .AppendCallback([this, i] { SetToggled(i, false); });
    }
    _toggleTween.AppendInterval(kToggleLoopPause);
    _toggleTween.SetLoops(platform::kInfiniteLoops);
}

void UiBotPanel::StopToggleAnim() {
    // Killed before the toggles are cleared, as a live loop would switch them on again.
    KillToggleTween();
    for (int i = 0; i < kTogglesCount; ++i) SetToggled(i, false);
}

void UiBotPanel::KillToggleTween() {
    // The old engine's pointer is only compared, not followed; if another engine or none is
    // current, the handle is just dropped.
    if (_toggleTweenEngine != nullptr && platform::TweenEngine::Current() == _toggleTweenEngine) _toggleTween.Kill();
    _toggleTween = {};
    _toggleTweenEngine = nullptr;
}

void UiBotPanel::ShowPanel(bool withAnim) { _shower->Show(withAnim); }

void UiBotPanel::HidePanel(bool withAnim) { _shower->Hide(withAnim); }

void UiBotPanel::OnDestroy() {
    // The loop calls back into this panel; it must not outlive it.
    KillToggleTween();
    UiIconsPanelBase::OnDestroy();
}

}  // namespace tapcast::ui
