#pragma once

namespace tapcast::shell {
class ServicesRegistry;
}

namespace tapcast::features {

// The analytics counters' service.
void RegisterAnalytics(shell::ServicesRegistry& services);

}  // namespace tapcast::features
