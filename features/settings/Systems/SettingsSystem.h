#pragma once
// Applies the switch buttons' commands to the saved settings and the language rows' choice.
// A switch command that repeats the saved value changes nothing; any other writes it and
// raises one changed event. Then another language than the one in use is stored as the
// player's choice and the application quits (it comes up in that language at the next
// start); the frame's switch commands are applied before that. The save is written by the
// quit path, as on every pause.

#include <functional>
#include <utility>

#include "features/settings/Commands/SettingsLanguageSetCmd.h"
#include "features/settings/Commands/SettingsOptionSetCmd.h"
#include "features/settings/Events/SettingsOptionChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::modules {
class CulturesManager;
}

namespace tapcast::features {

class SettingsService;

class SettingsSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    using QuitApplication = std::function<void()>;

    // Quits through the current frame host.
    SettingsSystem();
    explicit SettingsSystem(QuitApplication quit) : _quit(std::move(quit)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    // False for a type outside the enum.
    bool TryApply(const SettingsOptionSetCmd& cmd);

    plix::Pool<SettingsOptionSetCmd, plix::Consume> _settingsOptionSetCmd{this};
    plix::Pool<SettingsLanguageSetCmd, plix::Consume> _settingsLanguageSetCmd{this};
    plix::Pool<SettingsOptionChangedEvent, plix::Produce> _settingsOptionChangedEvent{this};

    QuitApplication _quit;
    SettingsService* _settingsService = nullptr;
    modules::CulturesManager* _culturesManager = nullptr;
};

}  // namespace tapcast::features
