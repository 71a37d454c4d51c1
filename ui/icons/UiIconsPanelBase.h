#pragma once
// A column of side icons. Shown icons are stacked from _startPos along one vertical line,
// each centred half its own height past the running edge, _spaceBetween apart; _side +1
// stacks upward, -1 downward. A new icon pops in at _appearPos and every shown icon slides
// to its place over _moveDur. The stack holds exactly the column's Showing icons: showing a
// Showing icon or hiding one that is not does nothing.

#include <vector>

#include "framework/signals/PlixSignal.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Vectors.h"
#include "platform/tween/Tween.h"

namespace tapcast::platform {
class TweenEngine;
}

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

class UiIcon;

class UiIconsPanelBase : public platform::scene::Component {
public:
    // Scene fields.
    platform::scene::Vector2 _appearPos;
    platform::scene::Vector2 _startPos;
    float _side = 1;
    float _spaceBetween = 0;
    float _moveDur = 0;

    UiIconsPanelBase() = default;
    UiIconsPanelBase(const UiIconsPanelBase&) = delete;
    UiIconsPanelBase& operator=(const UiIconsPanelBase&) = delete;

    // Takes the sound pool.
    virtual void Init(const shell::IContextForUi& context);
    // Stops the slides and sets every shown icon hidden at once.
    virtual void Free();

    // Pops the icon in, first in the stack when isOnTop else last, restacks and plays the
    // offer-appear sound.
    void ShowIcon(UiIcon& icon, bool isOnTop);
    // Starts the icon's shrink where it stands and restacks the others.
    void HideIcon(UiIcon& icon);
    void ShakeIcon(UiIcon& icon);
    bool IsShown(const UiIcon& icon) const;

    // In stack order; an icon destroyed meanwhile reads null.
    std::vector<UiIcon*> ShownIcons() const;
    const std::vector<platform::Tween>& MoveTweens() const { return _iconsMoveTweens; }

protected:
    void OnDestroy() override;

private:
    void UpdatePoses();
    void KillMoveTweens();

    plix::PlixSignal<shell::AudioPlayCmd>* _audioPlayCmd = nullptr;
    std::vector<platform::scene::Ref<UiIcon>> _shownIcons;
    std::vector<platform::Tween> _iconsMoveTweens;
    // The engine of the slides, so a late destruction leaves a gone engine alone.
    platform::TweenEngine* _engine = nullptr;
};

}  // namespace tapcast::ui
