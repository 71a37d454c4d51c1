/*
 * Puts the random offer generator into the systems registry under a fixed name for the game to
 * run.
 */
#include "features/random-offers/RegisterRandomOffers.h"

#include "features/random-offers/Systems/RandomOffersCreateSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

void RegisterRandomOffers(shell::SystemsRegistry& systems) { systems.Register<RandomOffersCreateSystem>("RandomOffersCreateSystem"); }

}  // namespace tapcast::features
