#pragma once
// The screens of the game by their type, one screen per class. The UI context fills it as it
// builds and asks it for screens; the screen manager reaches it as IScreensLookup.
//
//   map.Register(areaScreen);                 // keyed by ScreenType::Of<UiAreaScreen>()
//   map.Get<UiAreaScreen>().SomethingOwn();
//
// A screen is registered under the class it is passed as, which must be its run-time class:
// registering a screen through a base reference would give it another type's identity.

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "game/shell/screens/ScreenType.h"
#include "platform/scene/Object.h"
#include "ui/screens/IScreensLookup.h"
#include "ui/screens/UiScreenBase.h"

namespace tapcast::ui {

class UiScreensMap final : public IScreensLookup {
public:
    // Throws std::invalid_argument for a second screen of one class, or for a screen whose
    // run-time class is not T.
    template <class T>
    void Register(T& screen);

    // The screen of that type; std::out_of_range for a type with no screen (the null type too).
    UiScreenBase& Get(shell::ScreenType type) const;
    template <class T>
    T& Get() const {
        return static_cast<T&>(Get(shell::ScreenType::Of<T>()));
    }
    bool Contains(shell::ScreenType type) const { return _screens.contains(type); }

    IUiScreen& GetScreen(shell::ScreenType type) override { return Get(type); }

    // Every screen in registration order, for the context's init and free passes.
    const std::vector<shell::ScreenType>& Types() const { return _order; }
    std::size_t Count() const { return _order.size(); }
    void Clear();

private:
    void Add(shell::ScreenType type, UiScreenBase& screen, bool isRunTimeClass);

    std::unordered_map<shell::ScreenType, platform::scene::Ref<UiScreenBase>> _screens;
    std::vector<shell::ScreenType> _order;
};

template <class T>
void UiScreensMap::Register(T& screen) {
    static_assert(std::is_base_of_v<UiScreenBase, T>, "only screens go into the screens map");
    Add(shell::ScreenType::Of<T>(), screen, typeid(screen) == typeid(T));
}

}  // namespace tapcast::ui
