#include "modules/sdk/QLPDialogs.h"

#include "platform/sdk/SdkStandIn.h"

namespace tapcast::modules {

bool QLPPrivacySettings::ShouldShowPrivacySettings() { return platform::SdkStandIn::Current().ShouldShowPrivacySettings(); }

void QLPPrivacySettings::ShowPrivacySettings(std::function<void()> onClosed) {
    platform::SdkStandIn::Current().ShowPrivacySettings(std::move(onClosed));
}

void QLPRateUs::Popup() { platform::SdkStandIn::Current().ShowRatePopup(); }

}  // namespace tapcast::modules
