#pragma once
// The random timed offers' generator.

namespace tapcast::shell {
class SystemsRegistry;
}

namespace tapcast::features {

void RegisterRandomOffers(shell::SystemsRegistry& systems);

}  // namespace tapcast::features
