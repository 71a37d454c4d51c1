#pragma once
// Where the start-up finds the machine's services: the writable folder, the stored
// preferences, the device's locale, the network-time endpoint and the device services the
// managers talk to. Left empty, each is the process's own; tests and the tapcast executable
// point them elsewhere.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "modules/notifications/INotificationAgent.h"
#include "modules/time/OfflineManager.h"
#include "platform/locale/DeviceLocale.h"

namespace tapcast::modules {
class IGeoCodeSource;
class DM_RemoteConfigHelper;
}  // namespace tapcast::modules

namespace tapcast::platform {
class AppPackage;
class Preferences;
class SimulatedStore;
}  // namespace tapcast::platform

namespace tapcast::root {

struct StartupEnvironment {
    std::filesystem::path FilesDirectory;             // empty: the platform's files folder
    platform::Preferences* Prefs = nullptr;           // null: the game's preferences
    platform::AppPackage* Package = nullptr;          // null: the app's own package
    std::optional<platform::DeviceLocaleInfo> DeviceLocale;  // empty: read from the environment
    modules::IGeoCodeSource* GeoCodes = nullptr;      // null: the publisher SDK's answer
    modules::DM_RemoteConfigHelper* Remote = nullptr; // null: the process's remote values
    modules::OfflineManagerSettings Offline;
    // Null result or empty: the device's local-notification service.
    std::function<std::unique_ptr<modules::INotificationAgent>()> CreateNotificationAgent;
    platform::SimulatedStore* Store = nullptr;        // null: the process's store
};

}  // namespace tapcast::root
