/*
 * Backs a column's lookups with a map from id to icon reference: Init fills it, Find reads it and
 * Free empties it. Running Init again without Free in between finds the ids already mapped and
 * throws.
 */
#include "ui/icons/IconsById.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"

namespace tapcast::ui {

void IconsById::Init(const std::vector<IconData>& datas, const shell::IContextForUi& context) {
    for (const IconData& data : datas) {
        // try_emplace leaves an existing entry alone and reports false, so a repeat is caught
        // before its icon is initialised; icons earlier in the list stay mapped and initialised.
        if (!_idToIcon.try_emplace(data.Id, data.Icon).second)
            throw std::invalid_argument(fmt::format("The icon id {} is set twice in this panel.", plix::EnumToString(data.Id)));
        data.Icon.Require().Init(context, data.Id);
    }
}

void IconsById::Free() {
    for (const auto& [id, ref] : _idToIcon)
        if (UiIcon* icon = ref.Get()) icon->Free();
    _idToIcon.clear();
}

UiIcon& IconsById::Find(shell::EIconId id) const {
    const auto it = _idToIcon.find(id);
    if (it == _idToIcon.end())
        throw std::out_of_range(fmt::format("The icon id {} is not in this panel.", plix::EnumToString(id)));
    return it->second.Require();
}

void RunLoggedFree(std::string_view owner, const std::function<void()>& free) {
    try {
        free();
    } catch (const std::exception& e) {
        // Only the log line is added here; the rethrow lets the caller still see the failure.
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "Error during {}.Free(): {}", owner, e.what());
        throw;
    }
}

}  // namespace tapcast::ui
