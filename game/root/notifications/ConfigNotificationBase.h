#pragma once
// The configuration of one notification kind. Each kind makes its own scheduler from the
// game's contexts; the schedulers live as long as the notification service.

#include <memory>
#include <string>
#include <utility>

#include "game/root/notifications/INotificationScheduler.h"

namespace tapcast::shell {
class ConfigsContext;
class ModelsContext;
class ServicesContext;
}  // namespace tapcast::shell

namespace tapcast::features {

class ConfigNotificationBase {
public:
    static constexpr int MinPriority = 1;
    static constexpr int MaxPriority = 10;

    // The fields every kind has.
    struct Common {
        // For the relocation, equipment-upgrade and offline-income kinds a format with "{0}".
        std::string Id;
        bool IsEnabled = false;
        int Priority = MinPriority;
    };

    virtual ~ConfigNotificationBase() = default;

    const std::string& ID() const { return _id; }
    Common CommonFields() const { return {_id, _isEnabled, _priority}; }
    bool IsEnabled() const { return _isEnabled; }
    int Priority() const { return _priority; }

    virtual std::unique_ptr<root::INotificationScheduler> CreateScheduler(shell::ConfigsContext& configs,
                                                                          shell::ModelsContext& models,
                                                                          shell::ServicesContext& services) const = 0;

protected:
    explicit ConfigNotificationBase(Common common)
        : _id(std::move(common.Id)), _isEnabled(common.IsEnabled), _priority(common.Priority) {}

private:
    std::string _id;
    bool _isEnabled;
    int _priority;
};

}  // namespace tapcast::features
