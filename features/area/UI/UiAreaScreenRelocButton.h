#pragma once
// The relocate button of the area screen. For the next area it offers the relocation (green)
// once the progress is full; where a narrative scene still locks that area it shows the items
// the scene needs instead and opens the first one's stuffs screen. For the other areas it only
// says where the shown area lies (grey, no taps).

#include <array>
#include <string>
#include <vector>

#include "features/area/Commands/AreaRelocateCmd.h"
#include "features/stuffs/Commands/StuffScrollToCmd.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/types/EStuffId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class StuffsAssets;

class UiAreaScreenRelocButton final : public platform::scene::Component {
public:
    static constexpr int kStoryStuffsShown = 3;

    // Scene fields.
    std::string _greenSprite;
    std::string _greySprite;
    platform::scene::Ref<platform::scene::Label> _mainText;
    platform::scene::Ref<platform::scene::Image> _image;
    platform::scene::Ref<ui::UiButton> _button;
    platform::scene::Ref<platform::scene::SceneObject> _storyLockTextGO;
    std::vector<platform::scene::Ref<platform::scene::Image>> _stuffsImages;

    void Init(const shell::IContextForUi& context);
    void SetData(int currentArea, bool isStoryLocked, bool hideScreenOnRelocate, std::vector<shell::EStuffId> stuffsLeft,
                 std::vector<shell::EStuffId> stuffsByLowestLvl);
    void SyncWithShownArea(int shownArea, float progress);
    void OnButtonClick();

    bool IsEnoughMoney() const { return _isEnoughMoney; }
    const std::vector<shell::EStuffId>& StuffsLeft() const { return _stuffsLeft; }

private:
    void SetLook(bool isGreen, bool isInteractable);
    void SetLabel(const char* key);
    void ShowStoryTargStuffs();
    void HideStoryTargStuffs();

    plix::PlixSignal<AreaRelocateCmd>* _areaRelocateCmd = nullptr;
    plix::PlixSignal<shell::ScreenHideCmd>* _screenHideCmd = nullptr;
    plix::PlixSignal<shell::ScreenShowCmd>* _screenShowCmd = nullptr;
    plix::PlixSignal<StuffScrollToCmd>* _stuffScrollToCmd = nullptr;
    plix::PlixSignal<shell::AudioPlayCmd>* _audioPlayCmd = nullptr;
    const StuffsAssets* _stuffsAssets = nullptr;

    int _currentArea = 0;
    bool _isEnoughMoney = false;
    bool _isStoryLocked = false;
    bool _isHideScreenOnRelocate = false;
    shell::EStuffId _firstStuffInTargs = shell::EStuffId::House;
    std::vector<shell::EStuffId> _stuffsLeft;
    std::vector<shell::EStuffId> _stuffsByLowestLvl;
    const char* _labelKey = nullptr;
};

}  // namespace tapcast::features
