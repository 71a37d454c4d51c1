#pragma once
// The scene side of the "Notifications" page: the generate, force-update and clear buttons,
// and one row from the template under the rows parent for every row of the page.

#include "framework/console/PlixConsoleTabNotifications.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "ui/console/UiConsoleNotificationRow.h"

namespace tapcast::ui {

class UiConsoleTabNotifications final : public platform::scene::Component {
public:
    struct Parts {
        platform::scene::SceneObject* rowsParent = nullptr;
        UiConsoleNotificationRow* rowTemplate = nullptr;
        platform::scene::Button* generate = nullptr;
        platform::scene::Button* forceUpdate = nullptr;
        platform::scene::Button* clear = nullptr;
    };

    explicit UiConsoleTabNotifications(const Parts& parts);

    // Hooks the three buttons to the page and follows its rows. The page must outlive this
    // component's use of it (the console owns both).
    void Bind(plix::PlixConsoleTabNotifications& page);

    platform::scene::SceneObject* RowsParent() const { return rowsParent_.Get(); }
    platform::scene::Button* GenerateButton() const { return generate_.Get(); }
    platform::scene::Button* ForceUpdateButton() const { return forceUpdate_.Get(); }
    platform::scene::Button* ClearButton() const { return clear_.Get(); }

protected:
    void OnDestroy() override;

private:
    void ShowRows();

    plix::PlixConsoleTabNotifications* page_ = nullptr;
    platform::scene::Ref<platform::scene::SceneObject> rowsParent_;
    platform::scene::Ref<UiConsoleNotificationRow> rowTemplate_;
    platform::scene::Ref<platform::scene::Button> generate_;
    platform::scene::Ref<platform::scene::Button> forceUpdate_;
    platform::scene::Ref<platform::scene::Button> clear_;
};

}  // namespace tapcast::ui
