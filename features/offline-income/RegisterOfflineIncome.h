#pragma once
// The offline income feature's services.

namespace tapcast::shell {
class ServicesRegistry;
}

namespace tapcast::features {

void RegisterOfflineIncome(shell::ServicesRegistry& services);

}  // namespace tapcast::features
