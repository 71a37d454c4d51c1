/*
 * Turns a cloned button into a working one, and keeps its references pointing at the clone's own
 * parts.
 */
#include "ui/console/UiConsoleActionButton.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::ui {

using namespace platform::scene;

void UiConsoleActionButton::Setup(std::string objectName, std::string label, std::function<void()> onClick) {
    Owner().SetName(std::move(objectName));
    if (Label* l = label_.Get()) l->SetText(std::move(label));
    if (Button* b = button_.Get()) {
        b->OnClick().RemoveAllListeners();
        b->OnClick().AddListener(std::move(onClick));
    }
    // Templates are kept inactive, so the copy is switched on last, with its text and click in
    // place.
    Owner().SetActive(true);
}

void UiConsoleActionButton::RemapReferences(const CloneMap& map) {
    map.Remap(label_);
    map.Remap(button_);
}

}  // namespace tapcast::ui
