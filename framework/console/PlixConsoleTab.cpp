/*
 * Backs a page of action buttons with a list of named callbacks. Init must come first, because
 * AddAction needs the hot-key handler and throws without it. AddAction stores the entry, announces
 * its index to the view and then registers the key, while Click runs the stored callback.
 */
#include "framework/console/PlixConsoleTab.h"

#include <stdexcept>

#include "framework/console/PlixConsoleHotKeysHandler.h"
#include "framework/console/PlixConsoleNames.h"

namespace plix {

std::string PlixConsoleAction::Label() const { return PlixConsoleNames::ActionLabel(Name, HotKey); }

std::string PlixConsoleAction::ObjectName() const { return PlixConsoleNames::Action(Name); }

void PlixConsoleTab::Init(PlixConsoleHotKeysHandler& hotKeys, tapcast::platform::scene::Vector2 cellSize) {
    hotKeys_ = &hotKeys;
    cellSize_ = cellSize;
}

PlixConsoleTab& PlixConsoleTab::AddAction(std::string buttonName, std::string_view hotKey,
                                          std::function<void()> action) {
    if (hotKeys_ == nullptr) throw std::logic_error("Console tab is not inited.");
    actions_.push_back({std::move(buttonName), std::string(hotKey), std::move(action)});
    // Taken before the raise, so a handler that adds another action does not change which entry
    // the key is bound to.
    const std::size_t index = actions_.size() - 1;
    EvActionAdded.Raise(index);
    if (!hotKey.empty()) hotKeys_->RegisterHotKey(hotKey, actions_[index].Action);
    return *this;
}

PlixConsoleTab& PlixConsoleTab::AddAction(std::string buttonName, std::function<void()> action) {
    return AddAction(std::move(buttonName), std::string_view{}, std::move(action));
}

void PlixConsoleTab::Click(std::size_t index) const {
    const PlixConsoleAction& action = actions_.at(index);
    // Calling an empty std::function would throw, so a button without an action does nothing.
    if (action.Action) action.Action();
}

}  // namespace plix
