#pragma once

namespace tapcast::shell {
class SystemsRegistry;
}

namespace tapcast::features {

// The system that pays earned ad placements.
void RegisterAdOffersCore(shell::SystemsRegistry& systems);

}  // namespace tapcast::features
