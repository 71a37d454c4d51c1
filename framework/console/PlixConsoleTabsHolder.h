#pragma once
// The console's tab buttons and their pages: one button per page, a press shows that page
// and hides the others.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/console/PlixConsolePage.h"
#include "framework/events/PlixEvent.h"
#include "platform/scene/Vectors.h"

namespace plix {

class PlixConsoleHotKeysHandler;
class PlixConsoleTab;

class PlixConsoleTabsHolder {
public:
    struct Entry {
        std::string Name;
        PlixConsolePage* Page;
    };

    PlixConsoleTabsHolder();
    PlixConsoleTabsHolder(const PlixConsoleTabsHolder&) = delete;
    PlixConsoleTabsHolder& operator=(const PlixConsoleTabsHolder&) = delete;
    ~PlixConsoleTabsHolder();

    void Init(PlixConsoleHotKeysHandler& hotKeys, tapcast::platform::scene::Vector2 actionButtonSize);
    bool IsInited() const { return hotKeys_ != nullptr; }

    // A button for a page that exists already (the page must outlive the holder).
    void AddTab(std::string tabName, PlixConsolePage& page);
    // A new action page and its button. Throws std::logic_error before Init.
    PlixConsoleTab& AddTab(std::string tabName);
    // Shows `page`, hides every other page of the list.
    void SwitchTab(const PlixConsolePage& page);
    // What a press of tab button `index` does.
    void Click(std::size_t index) { SwitchTab(*tabs_.at(index).Page); }

    std::size_t TabCount() const { return tabs_.size(); }
    const Entry& TabAt(std::size_t index) const { return tabs_.at(index); }

    // Index of the new tab.
    PlixEvent<std::size_t> EvTabAdded;

private:
    PlixConsoleHotKeysHandler* hotKeys_ = nullptr;
    tapcast::platform::scene::Vector2 actionButtonSize_;
    std::vector<Entry> tabs_;
    std::vector<std::unique_ptr<PlixConsoleTab>> ownPages_;
};

}  // namespace plix
