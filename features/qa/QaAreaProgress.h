#pragma once
// The precise readout of the current area's progress on the top panel of QA builds. The panel
// shows it only when its scene flag asks for it; the text is written either way.

#include <string>

#include "game/shell/contexts/IContextForUi.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "ui/panels/IUiPanelWidget.h"

namespace tapcast::features {

// Wears the top panel's progress face, so the panel's slot takes it.
class QaAreaProgress final : public platform::scene::Component, public ui::IUiProgressWidget {
public:
    explicit QaAreaProgress(platform::scene::Label* areaProgressText) : _areaProgressText(areaProgressText) {}

    void Init(const shell::IContextForUi& context) override { (void)context; }
    // The fraction with exactly six decimals, locale-free: 0.5 shows "0.500000".
    void SetProgress(float progress) override;

    static std::string Format(float progress);

private:
    platform::scene::Ref<platform::scene::Label> _areaProgressText;
};

}  // namespace tapcast::features
