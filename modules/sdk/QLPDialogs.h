#pragma once
// The publisher SDK's own dialogs: the privacy settings and the store's in-app review.

#include <functional>

namespace tapcast::modules {

class QLPPrivacySettings {
public:
    static bool ShouldShowPrivacySettings();
    // `onClosed` comes on the main thread when the player closes the dialog.
    static void ShowPrivacySettings(std::function<void()> onClosed);
};

class QLPRateUs {
public:
    // Shown only when online and the SDK's own rules allow; no result.
    static void Popup();
};

}  // namespace tapcast::modules
