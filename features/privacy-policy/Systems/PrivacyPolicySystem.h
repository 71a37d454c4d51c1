#pragma once
// The age gate, the first system of its own systems group. Entered with the policy not yet
// accepted, it shows the gate's screen; a confirm stores the acceptance (saved at the next
// save), hides the screen, reports it with the age and the whole seconds the screen was up,
// and hands over to the main group under a short flash of the loading splash. A refusal
// reports itself and quits the application through the frame host's quit, which saves; the
// gate comes again at the next launch. Entered with the policy accepted, it hands over at
// its first run without showing anything.
//
// The start-up activates the main group directly and nothing in the game switches to this
// group, so the shipped game never enters the gate.

#include <functional>
#include <utility>

#include "features/privacy-policy/Commands/PrivacyPolicyAcceptCmd.h"
#include "features/privacy-policy/Commands/PrivacyPolicyDenyCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"

namespace tapcast::shell {
class IContextForSystems;
class IPlixContext;
}  // namespace tapcast::shell

namespace tapcast::features {

class AnalyticsManager;
class PrivacyPolicyService;

class PrivacyPolicySystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr float kSplashSecs = 0.1f;

    // Shows the loading splash for some seconds.
    using SplashShowFor = std::function<void(shell::IContextForSystems&, float secs)>;
    using QuitApplication = std::function<void()>;

    // Quits through the current frame host.
    explicit PrivacyPolicySystem(SplashShowFor splash);
    PrivacyPolicySystem(SplashShowFor splash, QuitApplication quit) : _splash(std::move(splash)), _quit(std::move(quit)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    // Whole seconds since the gate started.
    int SecsShown() const;

    plix::Pool<PrivacyPolicyAcceptCmd, plix::Consume> _acceptCmd{this};
    plix::Pool<PrivacyPolicyDenyCmd, plix::Consume> _denyCmd{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce> _screenHideCmd{this};

    SplashShowFor _splash;
    QuitApplication _quit;
    shell::IContextForSystems* _context = nullptr;
    shell::IPlixContext* _plixContext = nullptr;
    PrivacyPolicyService* _privacyPolicyService = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    double _startShowTime = 0;
    bool _isGroupSwitchRequested = false;
};

}  // namespace tapcast::features
