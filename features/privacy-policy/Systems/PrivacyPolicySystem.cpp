/*
 * Drives the age gate by polling commands. Init either asks for the screen or, with the policy
 * already accepted, raises the switch flag; Run handles a refusal, then a confirm, and switches
 * groups when the flag is up. Both answers are logged with the time since Init.
 */
#include "features/privacy-policy/Systems/PrivacyPolicySystem.h"

#include "features/analytics/AnalyticsManager.h"
#include "features/analytics/AnalyticsValues.h"
#include "features/privacy-policy/Services/PrivacyPolicyService.h"
#include "features/privacy-policy/UI/UiPrivacyPolicyScreen.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::features {

namespace {

double Now() { return platform::FrameHost::Require().Time(); }

}  // namespace

// The host is looked up when the quit is called, so none is needed while the system is being
// built.
PrivacyPolicySystem::PrivacyPolicySystem(SplashShowFor splash)
    : _splash(std::move(splash)), _quit([] { platform::FrameHost::Require().Quit(); }) {}

void PrivacyPolicySystem::Init(plix::IPlixSystemsInitData& initData) {
    _context = &shell::AsContextForSystems(initData);
    _plixContext = &_context->Plix();
    _privacyPolicyService = &_context->Services().Get<PrivacyPolicyService>();
    _analyticsManager = &_context->AnalyticsManager();
    if (_privacyPolicyService->IsAccepted())
        _isGroupSwitchRequested = true;
    else
        _screenShowCmd->Add().ScreenType = shell::ScreenType::Of<UiPrivacyPolicyScreen>();
    _startShowTime = Now();
}

int PrivacyPolicySystem::SecsShown() const { return AnalyticsValues::WholeNumber(Now() - _startShowTime); }

void PrivacyPolicySystem::Run() {
    // Tested first and ended with a return, so a refusal and a confirm in the same frame count as
    // a refusal: no acceptance is stored and the group does not switch.
    if (!_denyCmd->IsEmpty()) {
        plix::PlixLogger::Info(plix::ELogTag::Mixed, "PrivacyPolicySystem: the policy was refused, the game quits");
        // The deny command carries no age, so 0 is logged.
        _analyticsManager->LogPrivacyPolicy(false, 0, SecsShown());
        if (_quit) _quit();
        return;
    }

    if (!_acceptCmd->IsEmpty()) {
        _isGroupSwitchRequested = true;
        _privacyPolicyService->SetAccepted();
        _screenHideCmd->Add().ScreenType = shell::ScreenType::Of<UiPrivacyPolicyScreen>();
        _analyticsManager->LogPrivacyPolicy(true, _acceptCmd->GetAny().Age, SecsShown());
    }

    if (_isGroupSwitchRequested) {
        // Lowered before the switch, so a later Run does not switch again.
        _isGroupSwitchRequested = false;
        _plixContext->SwitchActiveGroup(shell::ESystemsGroupId::Main);
        if (_splash) _splash(*_context, kSplashSecs);
    }
}

}  // namespace tapcast::features
