#pragma once
// The full-screen cover shown while the game starts, with its progress as a whole percentage
// ("40%"). Visibility is the active flag of its own object. Also flashed for a moment when
// the game switches to the main systems group after the privacy policy is accepted.
//
// A delayed hide is a routine of the splash: it waits the given seconds of scaled frame time
// and then deactivates the object. Nothing stops a running one when Show is called; the
// deactivation ends every routine of the splash, so of two running hides the first to end
// wins.

#include "platform/scene/Behaviour.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace tapcast::ui {

class UiLoadingSplash final : public platform::scene::Cloneable<UiLoadingSplash, platform::scene::Behaviour> {
public:
    UiLoadingSplash() = default;

    // Scene settings: the progress text.
    platform::scene::Label* InfoText() const { return _infoText.Get(); }
    void SetInfoText(platform::scene::Label* label) { _infoText = label; }

    void Show();
    void Hide();
    // Shows the splash and hides it after `delay` seconds.
    void StartShowFor(float delay);
    // Hides it after `delay` seconds; refused (a console error) while the splash is hidden.
    void StartDelayedHide(float delay);
    // `progress` from 0 to 1; logged, and shown as "P0" (0.99 -> "99%").
    void SetProgress(float progress);

    void RemapReferences(const platform::scene::CloneMap& map) override { map.Remap(_infoText); }

private:
    platform::scene::Routine CrHideAfter(float delay);

    platform::scene::Ref<platform::scene::Label> _infoText;
};

}  // namespace tapcast::ui
