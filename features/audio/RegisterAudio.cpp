/*
 * Registers the audio system under its name, leaving its creation to the systems registry.
 */
#include "features/audio/RegisterAudio.h"

#include "features/audio/Systems/AudioSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

void RegisterAudio(shell::SystemsRegistry& systems) { systems.Register<AudioSystem>("AudioSystem"); }

}  // namespace tapcast::features
