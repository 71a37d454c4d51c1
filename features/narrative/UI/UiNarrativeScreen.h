#pragma once
// The narrative screen: the curtains over the world, the letterbox borders, the speech bubble
// and the Next, Back, audio and auto-play buttons. Next, Back and auto-play each add their
// command; the audio button adds none. It holds no flow of its own; the scenes and the game
// restart drive it.

#include "features/narrative/Commands/NarrativeNextPunchCmd.h"
#include "features/narrative/Commands/NarrativePreviousPunchCmd.h"
#include "features/narrative/Commands/NarrativeTurnAutoPlayCmd.h"
#include "features/narrative/UI/UiNarrativeEffectBorders.h"
#include "features/narrative/UI/UiNarrativeEffectCurtains.h"
#include "features/narrative/UI/UiNarrativeMessage.h"
#include "framework/signals/PlixSignal.h"
#include "platform/scene/Object.h"
#include "ui/layout/LayoutElement.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiNarrativeScreen final : public ui::UiScreenBase {
public:
    // The states of the audio and auto-play buttons' groups.
    enum class EState { Enabled = 0, Disabled = 1 };

    // Scene fields.
    UiNarrativeEffectCurtains _effectCurtains;
    UiNarrativeEffectBorders _effectBorders;
    platform::scene::Ref<UiNarrativeMessage> _message;
    platform::scene::Ref<ui::UiButton> _nextButton;
    platform::scene::Ref<ui::UiButton> _backButton;
    platform::scene::Ref<ui::UiButton> _audioButton;
    platform::scene::Ref<ui::StateGroup> _audioButtonStateGroup;
    platform::scene::Ref<ui::UiButton> _autoPlayButton;
    platform::scene::Ref<ui::StateGroup> _autoPlayButtonStateGroup;
    platform::scene::Ref<ui::LayoutElement> _middleButtonsLayoutElement;

    UiNarrativeMessage& Message() { return _message.Require(); }
    // Closes (true) or opens (false) the curtains; returns their whole duration in seconds.
    float PlayCurtains(bool isShow) { return _effectCurtains.Play(isShow); }
    // Slides the borders in (true) or out (false); returns their whole duration.
    float PlayBorders(bool isShow) { return _effectBorders.Play(isShow); }
    void CompleteCurtains() { _effectCurtains.Complete(); }
    void SetMessageShown(bool isShown);
    void SetNextButtonShown(bool isShown);
    void SetBackButtonShown(bool isShown);
    // These two mark the middle layout for a rebuild when the button's flag changes.
    void SetAudioButtonShown(bool isShown);
    void SetAutoPlayButtonShown(bool isShown);
    void SetAudioEnabled(bool isEnabled);
    void SetAutoPlayEnabled(bool isEnabled);

    bool IsMessageShown() const;
    bool IsNextButtonShown() const;
    const UiNarrativeEffectCurtains& Curtains() const { return _effectCurtains; }
    const UiNarrativeEffectBorders& Borders() const { return _effectBorders; }

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override {}
    void OnPreHide() override {}
    void OnDestroy() override;

private:
    void SetMiddleButtonShown(ui::UiButton& button, bool isShown);

    plix::PlixSignal<NarrativeNextPunchCmd>* _nextPunchCmd = nullptr;
    plix::PlixSignal<NarrativePreviousPunchCmd>* _previousPunchCmd = nullptr;
    plix::PlixSignal<NarrativeTurnAutoPlayCmd>* _turnAutoPlayCmd = nullptr;
};

}  // namespace tapcast::features
