#include "ui/icons/UiIconsPanel.h"

#include <exception>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"

namespace tapcast::ui {

void UiIconsPanel::Init(const shell::IContextForUi& context) {
    UiIconsPanelBase::Init(context);
    for (const IconData& data : _iconDatas) {
        if (!_idToIcon.try_emplace(data.Id, data.Icon).second)
            throw std::invalid_argument(fmt::format("The icon id {} is set twice in this panel.", plix::EnumToString(data.Id)));
        data.Icon.Require().Init(context, data.Id);
    }
}

void UiIconsPanel::Free() {
    try {
        for (const auto& [id, ref] : _idToIcon)
            if (UiIcon* icon = ref.Get()) icon->Free();
        _idToIcon.clear();
        UiIconsPanelBase::Free();
    } catch (const std::exception& e) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "Error during UiIconsPanel.Free(): {}", e.what());
        throw;
    }
}

UiIcon& UiIconsPanel::Find(shell::EIconId id) const {
    const auto it = _idToIcon.find(id);
    if (it == _idToIcon.end())
        throw std::out_of_range(fmt::format("The icon id {} is not in this panel.", plix::EnumToString(id)));
    return it->second.Require();
}

bool UiIconsPanel::IsShown(shell::EIconId id) const { return IsShown(Find(id)); }

void UiIconsPanel::Show(shell::EIconId id, bool isOnTop) { ShowIcon(Find(id), isOnTop); }

void UiIconsPanel::Hide(shell::EIconId id) { HideIcon(Find(id)); }

void UiIconsPanel::Shake(shell::EIconId id) { ShakeIcon(Find(id)); }

void UiIconsPanel::ShowPanel(bool withAnim) { _shower.Require().Show(withAnim); }

void UiIconsPanel::HidePanel(bool withAnim) { _shower.Require().Hide(withAnim); }

}  // namespace tapcast::ui
