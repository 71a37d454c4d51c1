#include "modules/sdk/QLPOpenURL.h"

#include <string>

#include "modules/logger/ModulesLogger.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/sdk/WebUrl.h"

namespace tapcast::modules {

bool QLPOpenURL::Open(std::string_view url) {
    if (platform::SdkStandIn::Current().OpenUrl(url) == platform::ESdkUrlResult::Refused) {
        // The refused text is not logged: it may hold anything.
        ModulesLogger::Warning(ELogTag::DM, "QLPOpenURL: Open -> refused (" +
                                                std::string(platform::WebUrlVerdictName(platform::CheckWebUrl(url))) + ", " +
                                                std::to_string(url.size()) + " bytes)");
        return false;
    }
    // An accepted address is plain printable ASCII.
    ModulesLogger::Info(ELogTag::DM, "QLPOpenURL: Open -> " + std::string(url));
    return true;
}

}  // namespace tapcast::modules
