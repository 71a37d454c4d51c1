#pragma once
// Builds the debug console's scene tree (what an editor would lay out): the open button, the
// window with its tab buttons and pages, and the templates of tab buttons, action pages,
// action buttons and notification rows. Only QA builds get one; the start-up passes its QA
// setting, and outside QA nothing is made at all.
//
//   plix_console                 UiConsole (hidden until Init)
//     open_button                Button, "label"
//     window                     Image, closed at first
//       tabs                     tab buttons; "tab_button_template" (inactive)
//       pages
//         page_template          inactive; UiConsoleTab, "buttons" (grid), "button_template"
//         logs                   UiConsoleTabLogs, "text", "share_button"; shown at first
//         notifications          UiConsoleTabNotifications, the three buttons, "rows", "row_template"

#include "framework/console/PlixConsoleSettings.h"
#include "platform/scene/Scene.h"
#include "ui/console/UiConsole.h"

namespace tapcast::ui {

class UiConsoleBuilder {
public:
    static constexpr const char* ROOT_NAME = "plix_console";

    // The console component, or null (and no object) when not a QA build.
    static UiConsole* Build(platform::scene::Scene& scene, bool isQa, plix::PlixConsoleSettings settings = {},
                            platform::scene::SceneObject* parent = nullptr);
};

}  // namespace tapcast::ui
