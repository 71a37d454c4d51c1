/*
 * Shows or hides the splash object, at once or after a delay, and writes the loading progress to
 * its label. The delay runs as a routine on the splash itself.
 */
#include "ui/splash/UiLoadingSplash.h"

#include <string>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "platform/text/InvariantFormat.h"
#include "platform/text/Numbers.h"

namespace tapcast::ui {

using shell::SceneObjectExtensions;

void UiLoadingSplash::Show() { SceneObjectExtensions::SetActiveSafe(Owner(), true); }

void UiLoadingSplash::Hide() { SceneObjectExtensions::SetActiveSafe(Owner(), false); }

void UiLoadingSplash::StartShowFor(float delay) {
    // Must come first, since a delayed hide is refused while the splash is hidden.
    Show();
    StartDelayedHide(delay);
}

void UiLoadingSplash::StartDelayedHide(float delay) { StartRoutine(CrHideAfter(delay)); }

// The delay is taken by value, so the routine keeps its own copy while suspended.
platform::scene::Routine UiLoadingSplash::CrHideAfter(float delay) {
    co_await platform::Delay(delay);
    Hide();
}

void UiLoadingSplash::SetProgress(float progress) {
    // Checked first so that the message is not built when verbose logging is off.
    if (plix::PlixLogger::IsOn(plix::ELogType::Verbose))
        plix::PlixLogger::Verb(plix::ELogTag::Startup,
                               "UiLoadingSplash: SetProgress -> progress = " + platform::Numbers::ToString(progress));
    _infoText->SetText(platform::InvariantFormat::Format(progress, "P0"));
}

}  // namespace tapcast::ui
