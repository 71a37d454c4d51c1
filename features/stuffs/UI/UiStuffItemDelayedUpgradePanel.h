#pragma once
// The panel of a stuffs row while its postponed tier upgrade runs: the time left and its bar,
// the level the upgrade reaches, and the video button that shortens the wait, with what one
// video takes off (or the skip text when one video ends the wait). Written every frame by the
// stuffs system; texts change only when their value does.

#include <chrono>
#include <optional>
#include <string>

#include "game/shell/types/EStuffId.h"
#include "platform/localization/LocalizedString.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "features/stuffs/UI/UiStuffItemParts.h"
#include "ui/widgets/UiProgressBars.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiAdButton;
class UiStuffDelayedUpgradeDecreaseAdButtonController;

class UiStuffItemDelayedUpgradePanel final : public UiStuffItemPart {
public:
    static constexpr std::string_view kWatchAdSprite = "<sprite name=\"watchAd\">";

    // Scene fields.
    platform::scene::Ref<ui::UiProgressBar> _upgradeProgressBar;
    platform::scene::Ref<platform::scene::Image> _iconImage;
    platform::scene::Ref<platform::scene::Label> _upgradeTimerText;
    std::string _upgradeTimerTextFormat;  // a custom time-span pattern
    platform::scene::Ref<UiAdButton> _adButton;
    platform::scene::Ref<UiStuffDelayedUpgradeDecreaseAdButtonController> _adButtonController;
    platform::scene::Ref<platform::scene::Label> _adButtonText;
    std::string _adButtonTextFormat;  // a format with "{0}"
    platform::scene::Ref<platform::scene::Label> _adSkipButtonText;
    std::string _adSkipButtonTextFormat;  // a format with "{0}"
    platform::scene::Ref<platform::scene::Label> _nextUpgradeText;
    platform::LocalizedString _skipTextId;
    platform::LocalizedString _minsTextId;

    void Init(shell::IContextForUi& context, shell::EStuffId id);
    // The loading of another row's video shows here again (the screen closing stopped it).
    void OnScreenShown();
    void OnScreenClosed();
    void SetTimer(std::chrono::milliseconds remaining, float progress);
    void SetNextUpgradeText(int lvl);
    void SetAdViewButtonText(std::chrono::milliseconds decrease, std::chrono::milliseconds remaining);
    std::string FormatDecreaseDuration(std::string_view format, std::chrono::milliseconds span) const;

private:
    static void SetIfChanged(platform::scene::Label& label, const std::string& text);

    std::string _scratch;
    int _shownNextLvl = -1;
    std::optional<std::chrono::milliseconds> _shownDecrease;
    bool _shownIsSkip = false;
};

}  // namespace tapcast::features
