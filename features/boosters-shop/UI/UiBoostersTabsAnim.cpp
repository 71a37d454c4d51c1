/*
 * Animates the change between the two tabs with three sequences built once and replayed. One
 * sequence per direction resizes and bounces the tabs, and a shared head sequence runs forward
 * towards supplies and backward towards upgrades. Init must come before either direction method,
 * which swaps sprites and text colours at once and then starts the motion.
 */
#include "features/boosters-shop/UI/UiBoostersTabsAnim.h"

#include "platform/scene/Color.h"
#include "platform/scene/Vectors.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

namespace {

using platform::Ease;
using platform::TweenValue;

const platform::scene::Color kGrey{0.6f, 0.6f, 0.6f, 1};
const platform::scene::Color kWhite{1, 1, 1, 1};

}  // namespace

void UiBoostersTabsAnim::Init() {
    if (_engine == nullptr) _engine = &platform::TweenEngine::Require();
    platform::TweenEngine& engine = *_engine;
    // An active sequence is kept, so a repeated Init does not build a second one over the same
    // objects.
    if (!_tweenHeadToSupplies.IsActive()) {
        platform::scene::Transform& switcher = _suppliesSwitcherTr.Require();
        _tweenHeadToSupplies = engine.NewSequence();
        _tweenHeadToSupplies
            .Insert(0, engine.To(platform::AnchoredPositionOf(_headText.Require()).Axis(1), kHeadTextY, 10 * FPS)
                           .SetEase(Ease::InOutQuad))
            .Insert(0, engine.To(platform::LocalScaleOf(switcher), TweenValue::Of({1.1f, 0.95f, 0}), 10 * FPS)
                           .SetEase(Ease::InOutQuad))
            .Insert(10 * FPS, engine.To(platform::LocalScaleOf(switcher), TweenValue::Of({1, 1, 1}), 5 * FPS)
                                  .SetEase(Ease::InOutQuad));
        // Without this the sequence would be destroyed on completion and could not be played
        // again; the pause below keeps it from starting while it is being built.
        _tweenHeadToSupplies.SetAutoKill(false);
        _tweenHeadToSupplies.OnComplete([this] { SetSwitcherInteractable(true); });
        _tweenHeadToSupplies.Pause();
    }
    if (!_tweenTabsToSupplies.IsActive()) _tweenTabsToSupplies = BuildTabs(_suppliesTabRT.Require(), _upgradesTabRT.Require());
    if (!_tweenTabsToUpgrades.IsActive()) _tweenTabsToUpgrades = BuildTabs(_upgradesTabRT.Require(), _suppliesTabRT.Require());
}

// Builds the motion that makes one tab active: its scale stretches, squashes and settles in steps
// of 10, 7 and 7, ending at 24 * FPS, while both heights change during the first 10.
platform::Sequence UiBoostersTabsAnim::BuildTabs(platform::scene::RectTransform& active, platform::scene::RectTransform& inactive) {
    platform::TweenEngine& engine = *_engine;
    platform::Sequence s = engine.NewSequence();
    s.Insert(0, engine.To(platform::LocalScaleOf(active), TweenValue::Of({0.95f, 1.1f, 0}), 10 * FPS))
        .Insert(10 * FPS, engine.To(platform::LocalScaleOf(active), TweenValue::Of({1.1f, 0.95f, 0}), 7 * FPS))
        .Insert(17 * FPS, engine.To(platform::LocalScaleOf(active), TweenValue::Of({1, 1, 0}), 7 * FPS))
        .Insert(0, engine.To(platform::SizeDeltaOf(active), TweenValue::Of({active.SizeDelta().x, kActiveTabHeight}), 10 * FPS))
        .Insert(0, engine.To(platform::SizeDeltaOf(inactive), TweenValue::Of({inactive.SizeDelta().x, kInactiveTabHeight}),
                             10 * FPS));
    s.SetEase(Ease::InOutQuad);
    s.SetAutoKill(false);
    s.Pause();
    return s;
}

// The button is optional here, unlike the objects fetched with Require.
void UiBoostersTabsAnim::SetSwitcherInteractable(bool on) const {
    if (ui::UiButton* button = _suppliesSwitcherButton.Get()) button->SetInteractable(on);
}

void UiBoostersTabsAnim::ToUpgrades() {
    // The opposite sequence is brought to its end first, because both write the scale and size of
    // the same two tabs and would otherwise compete when tabs are switched quickly.
    _tweenTabsToSupplies.Complete();
    _headBack.Require().SetSprite(_spriteUpgradesHead);
    _upgradesTabImg.Require().SetSprite(_spriteUpgradesTab);
    _suppliesTabImg.Require().SetSprite(_spriteInActiveTab);
    _suppliesText.Require().SetColor(kGrey);
    _upgradesText.Require().SetColor(kWhite);
    _tweenTabsToUpgrades.Restart();
    SetSwitcherInteractable(false);
    _tweenHeadToSupplies.PlayBackward();
}

void UiBoostersTabsAnim::ToSupplies() {
    _tweenTabsToUpgrades.Complete();
    _headBack.Require().SetSprite(_spriteSuppliesHead);
    _upgradesTabImg.Require().SetSprite(_spriteInActiveTab);
    _suppliesTabImg.Require().SetSprite(_spriteSuppliesTab);
    _upgradesText.Require().SetColor(kGrey);
    _suppliesText.Require().SetColor(kWhite);
    _tweenTabsToSupplies.Restart();
    // Off while the head moves; the completion callback set in Init turns it on again when the
    // forward run ends.
    SetSwitcherInteractable(false);
    _tweenHeadToSupplies.PlayForward();
}

// The handles belong to the engine taken in Init, so they are killed only while that engine is
// still the current one; if it was replaced or is gone, they are left untouched.
void UiBoostersTabsAnim::OnDestroy() {
    // The tweens write to this screen's objects and call back into it.
    if (_engine != nullptr && platform::TweenEngine::Current() == _engine) {
        _tweenHeadToSupplies.Kill();
        _tweenTabsToUpgrades.Kill();
        _tweenTabsToSupplies.Kill();
    }
    _engine = nullptr;
}

}  // namespace tapcast::features
