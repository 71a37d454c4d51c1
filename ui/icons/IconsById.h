#pragma once
// The icons of a column addressed by EIconId, for the columns that are set up with a list of
// IconData in the scene. An id the column does not hold throws std::out_of_range; Get as the
// wrong icon class throws std::bad_cast.

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "game/shell/types/EIconId.h"
#include "platform/scene/Object.h"
#include "ui/icons/UiIcon.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

struct IconData {
    shell::EIconId Id = shell::EIconId::Gift;
    platform::scene::Ref<UiIcon> Icon;
};

class IconsById {
public:
    // Maps every id to its icon, in order, and initialises the icon with it; a repeated id
    // throws std::invalid_argument.
    void Init(const std::vector<IconData>& datas, const shell::IContextForUi& context);
    // Frees every mapped icon still alive and forgets the map.
    void Free();

    UiIcon& Find(shell::EIconId id) const;
    template <class TIcon = UiIcon>
    TIcon& Get(shell::EIconId id) const {
        return dynamic_cast<TIcon&>(Find(id));
    }

private:
    std::map<shell::EIconId, platform::scene::Ref<UiIcon>> _idToIcon;
};

// Runs a column's `free`; an error on the way is logged as "Error during {owner}.Free(): {what}"
// and rethrown.
void RunLoggedFree(std::string_view owner, const std::function<void()>& free);

}  // namespace tapcast::ui
