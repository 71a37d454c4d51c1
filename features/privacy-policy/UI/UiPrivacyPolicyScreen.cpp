/*
 * Builds an age screen whose typed digits live as a string, and turns its taps into signals.
 * InitScreen must run first: it caches the two signal pools and the camera, binds the buttons,
 * fills the linked text and leaves the object inactive. Each accepted digit or clear changes
 * _currAgeStr and then passes it to OnAgeStrChanged, which redraws the age line and the confirm
 * button together. Update handles the text's links separately, by testing the pointer against the
 * label.
 */
#include "features/privacy-policy/UI/UiPrivacyPolicyScreen.h"

#include <charconv>
#include <cstddef>

#include <fmt/format.h>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "modules/sdk/QLPOpenURL.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "ui/scaling/IScreenHelper.h"

namespace tapcast::features {

namespace {

using shell::LocalizationHelper;

// The whole text as a number, or -1.
int ParseAge(const std::string& text) {
    // Empty text fails with an error code and trailing characters leave ptr short of end, so both
    // give -1. A leading zero is accepted: "07" gives 7.
    int age = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, age);
    return ec == std::errc{} && ptr == end ? age : -1;
}

// Text without the placeholder stays as it is, so a translation that drops one merely loses that
// link.
void ReplaceFirst(std::string& text, std::string_view placeholder, const std::string& with) {
    if (const std::size_t at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), with);
}

}  // namespace

std::string UiPrivacyPolicyScreen::BuildLinkText(std::string_view text, int id) {
    return fmt::format("<color=#0000EE><u><link={0}>{1}</link></u></color>", id, text);
}

void UiPrivacyPolicyScreen::InitScreen(shell::IContextForUi& context) {
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _acceptCmd = &signals.Get<PrivacyPolicyAcceptCmd>();
    _denyCmd = &signals.Get<PrivacyPolicyDenyCmd>();
    _mainCamera = &context.ScreenHelper().GetMainCamera();

    // The index is captured by value and is the digit itself, so an unset button is skipped
    // without shifting the digits of those after it.
    for (std::size_t i = 0; i < _numberButtons.size(); ++i) {
        ui::UiButton* button = _numberButtons[i].Get();
        if (button == nullptr) continue;
        button->Init(context);
        button->UpdateOnClick([this, i] { OnNumberTap(static_cast<int>(i)); });
    }
    const struct {
        ui::UiButton* button;
        void (UiPrivacyPolicyScreen::*tap)();
    } buttons[] = {{_clearButton.Get(), &UiPrivacyPolicyScreen::OnNumberClearTap},
                   {_confirmButton.Get(), &UiPrivacyPolicyScreen::OnConfirmTap},
                   {_cancelButton.Get(), &UiPrivacyPolicyScreen::OnCancelTap}};
    for (const auto& b : buttons) {
        if (b.button == nullptr) continue;
        b.button->Init(context);
        b.button->UpdateOnClick([this, tap = b.tap] { (this->*tap)(); });
    }

    if (platform::scene::Label* info = _infoText.Get()) {
        std::string text = LocalizationHelper::GetString("privacy_policy_info");
        ReplaceFirst(text, "{TERMS}", BuildLinkText(LocalizationHelper::GetString("privacy_policy_info_terms"), kTermsLinkId));
        ReplaceFirst(text, "{POLICY}", BuildLinkText(LocalizationHelper::GetString("privacy_policy_info_policy"), kPolicyLinkId));
        info->SetText(std::move(text));
        info->ForceMeshUpdate();
    }
    // Draws the empty state before the first showing, so the confirm button starts disabled.
    OnAgeStrChanged(_currAgeStr);
    Owner().SetActive(false);
}

// Neither showing nor hiding touches _currAgeStr, so digits typed earlier are still there on the
// next showing.
void UiPrivacyPolicyScreen::OnPreShow() { Owner().SetActive(true); }

void UiPrivacyPolicyScreen::OnPreHide() { Owner().SetActive(false); }

void UiPrivacyPolicyScreen::OnAgeStrChanged(const std::string& ageStr) {
    const std::string label = LocalizationHelper::GetString("privacy_policy_age");
    const bool isEmpty = ageStr.empty();
    // Underscores stand for the digits still missing: no digits give "_ _", "1" gives "1_" and
    // "18" stays "18".
    if (platform::scene::Label* age = _ageText.Get())
        age->SetText(isEmpty ? label + " _ _" : label + " " + ageStr + (ageStr.size() == 1 ? "_" : ""));
    if (ui::UiButton* confirm = _confirmButton.Get()) confirm->SetInteractable(!isEmpty);
    if (platform::scene::Image* image = _confirmButtonImage.Get())
        image->SetSprite(isEmpty ? _spriteDisabledButton : _spriteEnabledButton);
}

void UiPrivacyPolicyScreen::OnNumberTap(int number) {
    // A third digit is dropped without a redraw. The 0 to 9 check keeps '0' + number a digit
    // character even if the button list holds more than ten.
    if (_currAgeStr.size() >= kMaxDigits || number < 0 || number > 9) return;
    _currAgeStr.push_back(static_cast<char>('0' + number));
    OnAgeStrChanged(_currAgeStr);
}

void UiPrivacyPolicyScreen::OnNumberClearTap() {
    _currAgeStr.clear();
    OnAgeStrChanged(_currAgeStr);
}

void UiPrivacyPolicyScreen::OnConfirmTap() {
    if (_acceptCmd != nullptr) _acceptCmd->Add().Age = ParseAge(_currAgeStr);
}

void UiPrivacyPolicyScreen::OnCancelTap() {
    if (_denyCmd != nullptr) _denyCmd->Add();
}

void UiPrivacyPolicyScreen::Update() {
    if (GetScene().GetInput().PointerDown()) OpenLinkUnderPointer();
}

void UiPrivacyPolicyScreen::OpenLinkUnderPointer() {
    platform::scene::Label* info = _infoText.Get();
    if (info == nullptr) return;
    info->ForceMeshUpdate();  // the links' places as the text stands now
    // A negative index means no link was hit. The upper bound is tested as well before the index
    // is used on the links.
    const int index = info->FindIntersectingLink(GetScene().GetInput().PointerPosition(), _mainCamera);
    const auto& links = info->GetTextInfo().links;
    if (index < 0 || static_cast<std::size_t>(index) >= links.size()) return;
    // The tag carries the id as decimal text, so it is compared with the constants turned to
    // strings: "0" opens the terms, "1" the policy.
    const std::string& id = links[static_cast<std::size_t>(index)].id;
    if (id == std::to_string(kTermsLinkId))
        modules::QLPOpenURL::Open(_termsURL);
    else if (id == std::to_string(kPolicyLinkId))
        modules::QLPOpenURL::Open(_privacyURL);
}

}  // namespace tapcast::features
