/*
 * Keeps the list of console tabs and decides which page is active. Pages come from outside or are
 * made here as action pages, and both kinds end up in the same list.
 */
#include "framework/console/PlixConsoleTabsHolder.h"

#include <stdexcept>

#include "framework/console/PlixConsoleTab.h"

namespace plix {

PlixConsoleTabsHolder::PlixConsoleTabsHolder() = default;
PlixConsoleTabsHolder::~PlixConsoleTabsHolder() = default;

void PlixConsoleTabsHolder::Init(PlixConsoleHotKeysHandler& hotKeys, tapcast::platform::scene::Vector2 actionButtonSize) {
    hotKeys_ = &hotKeys;
    actionButtonSize_ = actionButtonSize;
}

void PlixConsoleTabsHolder::AddTab(std::string tabName, PlixConsolePage& page) {
    tabs_.push_back({std::move(tabName), &page});
    EvTabAdded.Raise(tabs_.size() - 1);
}

PlixConsoleTab& PlixConsoleTabsHolder::AddTab(std::string tabName) {
    if (hotKeys_ == nullptr) throw std::logic_error("Console is not inited.");
    // Held by unique_ptr, so the page keeps its address while the vector grows and the returned
    // reference stays valid.
    auto& page = *ownPages_.emplace_back(std::make_unique<PlixConsoleTab>(tabName));
    // Set up before its button is announced, so the view sees the grid's cell size.
    page.Init(*hotKeys_, actionButtonSize_);
    AddTab(std::move(tabName), page);
    return page;
}

void PlixConsoleTabsHolder::SwitchTab(const PlixConsolePage& page) {
    // SetActive raises only on a change, so pressing the open tab again notifies nobody.
    for (const Entry& tab : tabs_) tab.Page->SetActive(tab.Page == &page);
}

}  // namespace plix
