/*
 * Static front for the shared SdkFacades object, which holds the set-up flag and the music event.
 */
#include "modules/sdk/QLPCore.h"

#include "modules/sdk/SdkFacades.h"

namespace tapcast::modules {

void QLPCore::Setup() { SdkFacades::Get().Setup(); }
bool QLPCore::IsSetup() { return SdkFacades::Get().IsSetup(); }
plix::PlixEvent<bool>& QLPCore::PauseGameMusicEvent() { return SdkFacades::Get().PauseGameMusic; }

}  // namespace tapcast::modules
