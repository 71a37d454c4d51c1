#pragma once
// The streamer competition: its service and its systems, at their places in the main group.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterStreamerCompetition(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
