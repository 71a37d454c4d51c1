#pragma once
// The debug console in the scene. It hides its object when it is created and shows it only
// once the console is initialised; the scene holds it only in QA builds (UiConsoleBuilder).
// It owns the console itself (plix::PlixConsole), mirrors its tabs, pages and window, and
// feeds it the frame's key presses.
//
//   UiConsole* console = scene.FindComponent<UiConsole>();   // null outside QA builds
//   console->Init();
//   console->AddTab("Actions").AddAction("Next area", "A", [&] { ... });

#include <memory>
#include <string>
#include <vector>

#include "framework/console/PlixConsole.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "ui/console/UiConsoleActionButton.h"
#include "ui/console/UiConsoleTab.h"
#include "ui/console/UiConsoleTabLogs.h"
#include "ui/console/UiConsoleTabNotifications.h"

namespace tapcast::ui {

class UiConsole final : public platform::scene::Behaviour {
public:
    // What the scene wires in.
    struct Parts {
        platform::scene::Image* window = nullptr;
        platform::scene::Button* openButton = nullptr;
        platform::scene::SceneObject* tabButtonsHolder = nullptr;
        UiConsoleActionButton* tabButtonTemplate = nullptr;
        platform::scene::SceneObject* pagesHolder = nullptr;
        UiConsoleTab* pageTemplate = nullptr;
        UiConsoleTabLogs* logs = nullptr;
        UiConsoleTabNotifications* notifications = nullptr;
    };

    UiConsole(std::unique_ptr<plix::PlixConsole> console, const Parts& parts);

    plix::PlixConsole& Console() const { return *console_; }
    bool IsInited() const { return console_->IsInited(); }

    void Init() { console_->Init(); }
    plix::PlixConsoleTab& AddTab(std::string tabName) { return console_->AddTab(std::move(tabName)); }
    plix::PlixConsoleTabNotifications& TabNotifications() const { return console_->TabNotifications(); }

    // The scene object of a page, or null.
    platform::scene::SceneObject* PageObject(const plix::PlixConsolePage& page) const;

    void Update() override;

protected:
    void OnCreated() override;

private:
    void Bind();
    void OnInited();
    void OnTabAdded(std::size_t index);
    void FollowPage(plix::PlixConsolePage& page, platform::scene::SceneObject& object);

    std::unique_ptr<plix::PlixConsole> console_;
    platform::scene::Ref<platform::scene::Image> window_;
    platform::scene::Ref<platform::scene::Button> openButton_;
    platform::scene::Ref<platform::scene::SceneObject> tabButtonsHolder_;
    platform::scene::Ref<UiConsoleActionButton> tabButtonTemplate_;
    platform::scene::Ref<platform::scene::SceneObject> pagesHolder_;
    platform::scene::Ref<UiConsoleTab> pageTemplate_;
    platform::scene::Ref<UiConsoleTabLogs> logs_;
    platform::scene::Ref<UiConsoleTabNotifications> notifications_;
    std::vector<std::pair<const plix::PlixConsolePage*, platform::scene::Ref<platform::scene::SceneObject>>> pages_;
    bool bound_ = false;
};

}  // namespace tapcast::ui
