#pragma once
// The narrative screen: the curtains over the world, the speech bubble and the Next button,
// whose press adds NarrativeNextPunchCmd. It holds no flow of its own; the scenes and the
// game restart drive it.

#include "features/narrative/Commands/NarrativeNextPunchCmd.h"
#include "features/narrative/UI/UiNarrativeEffectCurtains.h"
#include "features/narrative/UI/UiNarrativeMessage.h"
#include "framework/signals/PlixSignal.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiNarrativeScreen final : public ui::UiScreenBase {
public:
    // Scene fields.
    UiNarrativeEffectCurtains _effectCurtains;
    platform::scene::Ref<UiNarrativeMessage> _message;
    platform::scene::Ref<ui::UiButton> _nextButton;

    UiNarrativeMessage& Message() { return _message.Require(); }
    // Closes (true) or opens (false) the curtains; returns their whole duration in seconds.
    float PlayCurtains(bool isShow) { return _effectCurtains.Play(isShow); }
    void CompleteCurtains() { _effectCurtains.Complete(); }
    void SetMessageShown(bool isShown);
    void SetNextButtonShown(bool isShown);

    bool IsMessageShown() const;
    bool IsNextButtonShown() const;
    const UiNarrativeEffectCurtains& Curtains() const { return _effectCurtains; }

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override {}
    void OnPreHide() override {}
    void OnDestroy() override;

private:
    plix::PlixSignal<NarrativeNextPunchCmd>* _nextPunchCmd = nullptr;
};

}  // namespace tapcast::features
