#pragma once
// The scene side of the "Logs" page: one rich-text label with every entry, refreshed at most
// once a frame while the page is shown, and the share button.

#include <cstdint>

#include "framework/console/PlixConsoleTabLogs.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Button.h"
#include "platform/scene/Label.h"

namespace tapcast::ui {

class UiConsoleTabLogs final : public platform::scene::Behaviour {
public:
    UiConsoleTabLogs(platform::scene::Label* label, platform::scene::Button* share) : label_(label), share_(share) {}

    // The page must outlive this component's use of it (the console owns both).
    void Bind(plix::PlixConsoleTabLogs& page);
    // Copies the page's text into the label when it changed.
    void Refresh();

    void Update() override { Refresh(); }

protected:
    void OnDestroy() override;

private:
    plix::PlixConsoleTabLogs* page_ = nullptr;
    std::uint64_t shownRevision_ = 0;
    platform::scene::Ref<platform::scene::Label> label_;
    platform::scene::Ref<platform::scene::Button> share_;
};

}  // namespace tapcast::ui
