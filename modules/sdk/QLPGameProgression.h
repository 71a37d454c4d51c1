#pragma once
// Mission events of the publisher SDK's game-progression analytics.

#include <cstdint>

#include "modules/sdk/QLPTypes.h"

namespace tapcast::modules {

class QLPGameProgression {
public:
    class FirebaseEvents {
    public:
        // No parameters and none given are the same ("{}").
        static void MissionStarted(std::int32_t missionId, const QLPParams& params = {});
        static void MissionComplete(const QLPParams& params = {});
    };
};

}  // namespace tapcast::modules
