#include "modules/sdk/SdkFacades.h"

#include "modules/logger/ModulesLogger.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/sdk/SdkStandIn.h"

namespace tapcast::modules {

SdkFacades::SdkFacades() { platform::SdkStandIn::SetListener(this); }

// The stand-in may outlive the facades at exit.
SdkFacades::~SdkFacades() { platform::SdkStandIn::SetListener(nullptr); }

SdkFacades& SdkFacades::Get() {
    static SdkFacades facades;
    return facades;
}

void SdkFacades::ResetForTests() {
    SdkFacades& f = Get();
    // Fresh events drop the old handlers, while the object itself stays, so references to it
    // remain valid.
    f.RemoteFetchCompleted = {};
    f.PauseGameMusic = {};
    f.setup_.store(false, std::memory_order_release);
    platform::SdkStandIn::SetListener(&f);
}

void SdkFacades::Setup() {
    // The exchange sets the flag and reads its old value in one step, so only one caller gets past
    // it.
    if (setup_.exchange(true, std::memory_order_acq_rel)) {
        ModulesLogger::Warning(ELogTag::DM, "QLPCore: Setup -> already set up");
        return;
    }
    // The SDK takes revenue-paid subscribers only before its set-up.
    if (platform::SimulatedAdNetwork* network = platform::SimulatedAdNetwork::Current()) network->MarkSetUp();
    // IsSetup already reads true while this runs.
    platform::SdkStandIn::Current().Setup();
}

}  // namespace tapcast::modules
