#include "modules/sdk/QLPAdjust.h"

#include "platform/sdk/SdkStandIn.h"

namespace tapcast::modules {

void QLPAdjust::LogEvent(std::string_view token, const QLPParams& params) {
    platform::SdkStandIn::Current().LogAttribution(token, platform::SdkParamsToJson(params),
                                                    platform::SdkParamTypesToJson(params));
}

}  // namespace tapcast::modules
