#pragma once
// The vibration feature's systems.

namespace tapcast::shell {
class SystemsRegistry;
}

namespace tapcast::features {

void RegisterVibration(shell::SystemsRegistry& systems);

}  // namespace tapcast::features
