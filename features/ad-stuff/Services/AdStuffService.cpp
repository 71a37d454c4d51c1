/*
 * Puts the offer back to Ready; the item is only a filler until SetGoing names one.
 */
#include "features/ad-stuff/Services/AdStuffService.h"

namespace tapcast::features {

void AdStuffService::InitImpl(shell::ConfigsContext&, shell::ModelsContext&, shell::ServicesContext&) {
    _state = EState::Ready;
    _stuffId = shell::EStuffId::House;
}

}  // namespace tapcast::features
