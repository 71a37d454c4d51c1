#pragma once

namespace tapcast::shell {
class ServicesRegistry;
}

namespace tapcast::features {

void RegisterDonate(shell::ServicesRegistry& services);

}  // namespace tapcast::features
