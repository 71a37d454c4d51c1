#pragma once
// How the area systems reach the screens and the top panel, which live above the features:
// the composition root binds both. A system whose screen or widget the scene lacks says so once
// in the log and stays idle.

#include <functional>
#include <string_view>

#include "ui/panels/UiPanelsAccess.h"
#include "ui/screens/IScreensLookup.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::features {

using AreaScreensAccess = std::function<ui::IScreensLookup&(shell::IContextForSystems&)>;

struct AreaScreensLookup {
    // The screen of class T, or null (logged once, naming the system) when the access is
    // unbound or the scene has no such screen.
    template <class T>
    static T* Find(const AreaScreensAccess& access, shell::IContextForSystems& context, std::string_view system) {
        constexpr shell::ScreenType type = shell::ScreenType::Of<T>();
        T* screen = dynamic_cast<T*>(FindScreen(access, context, type));
        if (screen == nullptr) LogMissing(system, type.Name());
        return screen;
    }

    static void LogMissing(std::string_view system, std::string_view what);

private:
    // The lookup's screen of the type; null without one.
    static ui::IUiScreen* FindScreen(const AreaScreensAccess& access, shell::IContextForSystems& context, shell::ScreenType type);
};

}  // namespace tapcast::features
