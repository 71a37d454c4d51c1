#pragma once
// The audio feature's systems: the audio system, which both the Main and the PrivacyPolicy
// groups hold.

namespace tapcast::shell {
class SystemsRegistry;
}

namespace tapcast::features {

void RegisterAudio(shell::SystemsRegistry& systems);

}  // namespace tapcast::features
