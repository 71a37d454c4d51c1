#pragma once
// The line of the speech bubble: a frame's line with its in-text values filled, or the game
// restart's message. In Hindi the font face is thinned (its own material, not the font's
// shared one), once the text's object is active.

#include <string>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class LocalizationNarrative;

class UiNarrativeMessageText final : public platform::scene::Behaviour {
public:
    struct InTextVars {
        float Subs = 0;
        float NextAreaMult = 0;
        float BigMoney = 0;
        float BiggestMoney = 0;
        float C = 0;
        float X = 0;
    };

    UiNarrativeMessageText();

    // Scene fields.
    float _hindiFaceDilate = -0.05f;
    platform::scene::Ref<platform::scene::Label> _text;

    void Init(shell::IContextForUi& context);
    // The line of frame `frameIdx` of the scene (empty when there is none), values filled.
    void SetText(std::string_view sceneId, int frameIdx);
    // The localised "game_restart_narrative", as it is.
    void SetGameRestartText();
    void SetInTextVars(const InTextVars& vars) { _inTextVars = vars; }
    const InTextVars& Vars() const { return _inTextVars; }
    // Each placeholder (exact case), in a fixed order, at every occurrence.
    std::string InjectValuesToMsgText(std::string text) const;
    // -0.05 (the scene value) in Hindi, else 0; applied now when active, else when next enabled.
    void UpdateFontFaceDilate();

    bool IsFaceDilateDelayed() const { return _isFaceDilateDelayed; }
    float TargetFaceDilate() const { return _targFaceDilate; }
    int FaceDilateProp() const { return _faceDilateProp; }

protected:
    void OnEnable() override;

private:
    void ApplyFaceDilate();

    LocalizationNarrative* _localizationNarrative = nullptr;
    int _faceDilateProp;
    bool _isFaceDilateDelayed = false;
    float _targFaceDilate = 0;
    InTextVars _inTextVars;
};

}  // namespace tapcast::features
