#pragma once
// The narrative feature's service, made with the game settings' narrative switches.

namespace tapcast::shell {
class ServicesRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterNarrative(shell::ServicesRegistry& services);

}  // namespace tapcast::features
