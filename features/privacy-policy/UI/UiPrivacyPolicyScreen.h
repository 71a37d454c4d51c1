#pragma once
// The age gate's screen: a text with two links (the terms of use, the privacy policy), the
// age line, a keypad of ten digits with clear, and the confirm and cancel buttons. Two digits
// at most are typed; confirm is disabled (its disabled sprite) while none is. Confirm adds
// PrivacyPolicyAcceptCmd with the typed age, cancel PrivacyPolicyDenyCmd. A pointer going
// down on a link of the text opens its page.
//
// The screen's object is active only while it is shown; the link check runs while it is.
// Links are told apart by the id each carries (<link=N>), so a translation may name the
// policy before the terms and still open the right pages.

#include <string>
#include <string_view>
#include <vector>

#include "features/privacy-policy/Commands/PrivacyPolicyAcceptCmd.h"
#include "features/privacy-policy/Commands/PrivacyPolicyDenyCmd.h"
#include "framework/signals/PlixSignal.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::platform::scene {
class Camera;
}

namespace tapcast::features {

class UiPrivacyPolicyScreen final : public ui::UiScreenBase {
public:
    static constexpr int kTermsLinkId = 0;
    static constexpr int kPolicyLinkId = 1;
    static constexpr std::size_t kMaxDigits = 2;

    // Scene fields.
    std::string _termsURL;
    std::string _privacyURL;
    std::string _spriteEnabledButton;
    std::string _spriteDisabledButton;
    platform::scene::Ref<platform::scene::Label> _infoText;
    platform::scene::Ref<platform::scene::Label> _ageText;
    std::vector<platform::scene::Ref<ui::UiButton>> _numberButtons;  // button i types digit i
    platform::scene::Ref<ui::UiButton> _clearButton;
    platform::scene::Ref<ui::UiButton> _confirmButton;
    platform::scene::Ref<platform::scene::Image> _confirmButtonImage;
    platform::scene::Ref<ui::UiButton> _cancelButton;

    // A blue underlined link with the id.
    static std::string BuildLinkText(std::string_view text, int id);

    void OnAgeStrChanged(const std::string& ageStr);
    void OnNumberTap(int number);
    void OnNumberClearTap();
    void OnConfirmTap();
    void OnCancelTap();
    const std::string& CurrentAgeStr() const { return _currAgeStr; }

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override;
    void OnPreHide() override;
    void Update() override;

private:
    void OpenLinkUnderPointer();

    plix::PlixSignal<PrivacyPolicyAcceptCmd>* _acceptCmd = nullptr;
    plix::PlixSignal<PrivacyPolicyDenyCmd>* _denyCmd = nullptr;
    const platform::scene::Camera* _mainCamera = nullptr;
    std::string _currAgeStr;
};

}  // namespace tapcast::features
