#pragma once
// An action page of the console: a grid of buttons, each calling one action, some with a
// keyboard hot key. AddAction returns the page so calls chain:
//
//   console.AddTab("Actions").AddAction("Next area", "A", [&] { ToNextArea(); }).AddAction("Restart", [&] { ... });

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "framework/console/PlixConsolePage.h"
#include "framework/events/PlixEvent.h"
#include "platform/scene/Vectors.h"

namespace plix {

class PlixConsoleHotKeysHandler;

struct PlixConsoleAction {
    std::string Name;
    std::string HotKey;  // empty: none
    std::function<void()> Action;

    std::string Label() const;
    std::string ObjectName() const;
};

class PlixConsoleTab final : public PlixConsolePage {
public:
    explicit PlixConsoleTab(std::string name) : name_(std::move(name)) {}

    void Init(PlixConsoleHotKeysHandler& hotKeys, tapcast::platform::scene::Vector2 cellSize);

    // The button is made first; a hot key that is already taken then throws
    // "hot key {0} already exists" and the button stays.
    PlixConsoleTab& AddAction(std::string buttonName, std::string_view hotKey, std::function<void()> action);
    PlixConsoleTab& AddAction(std::string buttonName, std::function<void()> action);

    const std::string& Name() const { return name_; }
    tapcast::platform::scene::Vector2 CellSize() const { return cellSize_; }
    std::size_t ActionCount() const { return actions_.size(); }
    const PlixConsoleAction& ActionAt(std::size_t index) const { return actions_.at(index); }
    // A click of button `index`: its action, when it has one.
    void Click(std::size_t index) const;

    // Index of the new action; raised before its hot key is registered.
    PlixEvent<std::size_t> EvActionAdded;

private:
    std::string name_;
    PlixConsoleHotKeysHandler* hotKeys_ = nullptr;
    tapcast::platform::scene::Vector2 cellSize_;
    std::deque<PlixConsoleAction> actions_;
};

}  // namespace plix
