#pragma once
// The small parts of a stuffs row: the income texts, the lock icons of the items that hold it
// back, the area lock, the tier bar, the level texts, and the locked label that keeps the
// size it was laid out with. Each shows what the row's state setters write; the lock icons and
// the area lock add the commands that open the screen of what locks the row.

#include <string>
#include <vector>

#include "features/stuffs/Commands/StuffScrollToCmd.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EStuffType.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayoutComponents.h"
#include "platform/scene/Object.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiProgressBars.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class StuffsAssets;

// Sets the part's own object active or inactive.
class UiStuffItemPart : public platform::scene::Component {
public:
    void SetVisible(bool isVisible);
};

class UiStuffItemIncomePanel final : public UiStuffItemPart {
public:
    platform::scene::Ref<platform::scene::Label> _passiveIncomeText;
    platform::scene::Ref<platform::scene::Label> _tapIncomeText;

    // "+12.5%" each, the percent with at most one fraction digit.
    void Set(float passivePercent, float tapPercent);
};

class UiStuffItemLocker final : public UiStuffItemPart {
public:
    std::vector<platform::scene::Ref<ui::UiButton>> _buttons;

    void Init(const shell::IContextForUi& context, shell::EStuffId id);
    // Icon i shows lock i; icons beyond the list are hidden, locks beyond the icons are not
    // shown. The list is kept for the taps, also after Hide.
    void ShowLocks(const std::vector<shell::EStuffId>& locks);
    void Hide();
    // Opens the locking item's screen (when it is another type's) and scrolls to it. An index
    // outside the kept list logs and adds nothing.
    void OnLockIconTap(int index);
    const std::vector<shell::EStuffId>& Locks() const { return _locks; }

private:
    plix::PlixSignal<shell::ScreenShowCmd>* _screenShowCmd = nullptr;
    plix::PlixSignal<StuffScrollToCmd>* _scrollToCmd = nullptr;
    const StuffsAssets* _stuffsAssets = nullptr;
    shell::EStuffId _id{};
    std::vector<shell::EStuffId> _locks;
};

class UiStuffItemAreaLock final : public UiStuffItemPart {
public:
    platform::scene::Ref<ui::UiButton> _button;

    void Init(const shell::IContextForUi& context);
    // Opens the area screen.
    void OnTap();

private:
    plix::PlixSignal<shell::ScreenShowCmd>* _screenShowCmd = nullptr;
};

class UiStuffItemLvlBar final : public UiStuffItemPart {
public:
    platform::scene::Ref<ui::UiProgressBar> _lvlBar;

    // The progress through the current tier; the bar is empty at a tier's first level and
    // never full. levelsInTier must be at least 1.
    void SetLvl(int lvl, int lvlsInTier);
};

class UiStuffItemLvlText final : public UiStuffItemPart {
public:
    platform::scene::Ref<platform::scene::Label> _lvlText;

    // "<lvl> 12".
    void SetLvl(int lvl);
};

class UiStuffItemLvlsInBulkText final : public UiStuffItemPart {
public:
    platform::scene::Ref<platform::scene::Label> _text;

    // "+7 <lvl>".
    void SetLvlsCount(int count);
};

// The label of a locked row: once enabled it drops its size fitter and then itself, so the
// text keeps the size it was laid out with.
class UIStuffItemLockedText final : public platform::scene::Behaviour {
public:
    platform::scene::Ref<platform::scene::ContentSizeFitter> _sizer;

protected:
    void OnEnable() override;
};

// The screen type of the stuffs screen that lists a type's items.
shell::ScreenType StuffsScreenOf(shell::EStuffType type);
// The text key of an item's name: "stuff_" and the id's name in lower case ("stuff_house").
std::string StuffNameKey(shell::EStuffId id);

}  // namespace tapcast::features
