#include "modules/sdk/QLPGameProgression.h"

#include "platform/sdk/SdkStandIn.h"

namespace tapcast::modules {

void QLPGameProgression::FirebaseEvents::MissionStarted(std::int32_t missionId, const QLPParams& params) {
    platform::SdkStandIn::Current().LogMissionStarted(missionId, platform::SdkParamsToJson(params),
                                                       platform::SdkParamTypesToJson(params));
}

void QLPGameProgression::FirebaseEvents::MissionComplete(const QLPParams& params) {
    platform::SdkStandIn::Current().LogMissionComplete(platform::SdkParamsToJson(params), platform::SdkParamTypesToJson(params));
}

}  // namespace tapcast::modules
