/*
 * Gives the narrative systems their screen, checked at init, and a shared clock. A missing access,
 * an unknown screen and a screen of another type all end in one error naming the caller.
 */
#include "features/narrative/Systems/NarrativeScreenAccess.h"

#include <stdexcept>
#include <string>

#include "features/narrative/UI/UiNarrativeScreen.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::features {

UiNarrativeScreen& RequireNarrativeScreen(const NarrativeScreensAccess& access, shell::IContextForSystems& context,
                                          const char* who) {
    UiNarrativeScreen* screen = nullptr;
    if (access) {
        try {
            // The pointer form of the cast yields null for a wrong type instead of throwing
            // std::bad_cast.
            screen = dynamic_cast<UiNarrativeScreen*>(&access(context).GetScreen(shell::ScreenType::Of<UiNarrativeScreen>()));
        } catch (const std::out_of_range&) {
            screen = nullptr;
        }
    }
    if (screen == nullptr) throw std::logic_error(std::string(who) + ": the scene has no narrative screen");
    return *screen;
}

double NarrativeNow() { return platform::FrameHost::Require().Time(); }

}  // namespace tapcast::features
