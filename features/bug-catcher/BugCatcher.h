#pragma once
// The safety net of every build: the first exception the engine logs while the game plays
// shows a full-screen overlay with an apology and the exception's message and stack trace,
// disables the start-up component (no more systems runs or frame ends of the pools) and
// stops scaled time. It shows once per run and nothing hides it again.
//
// The overlay is this component's own object, inactive until shown. Only messages logged on
// the main thread (the thread of Init) are watched, as the engine's main-thread log
// notification delivers.

#include <memory>
#include <string>
#include <string_view>

#include "platform/console/Console.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Label.h"

namespace tapcast::features {

class BugCatcher final : public platform::scene::Behaviour {
public:
    static constexpr std::string_view TEXT_INFO =
        "You have just found an unpredictable bug!\n"
        "Fortunately, now we know about it and will come with a hotfix soon.";

    ~BugCatcher() override;

    void SetTexts(platform::scene::Label& infoText, platform::scene::Label& stackText) {
        _infoText = &infoText;
        _stackText = &stackText;
    }

    // Starts listening; `gameStartup` is disabled when the overlay shows.
    void Init(platform::scene::Component& gameStartup);
    void LogCallback(std::string_view condition, std::string_view stackTrace, platform::ConsoleKind kind);
    void ShowException(std::string_view info, std::string_view message, std::string_view stackTrace);

    bool IsOn() const { return _isOn; }
    bool IsShown() const { return _isShown; }

    void OnApplicationQuit() override { SwitchOff(); }

private:
    struct Listening;

    void OnDestroy() override { SwitchOff(); }
    void SwitchOff();

    platform::scene::Label* _infoText = nullptr;
    platform::scene::Label* _stackText = nullptr;
    platform::scene::Component* _gameStartup = nullptr;
    bool _isOn = false;
    bool _isShown = false;
    std::shared_ptr<Listening> _listening;
    platform::Console::ListenerId _listenerId = 0;
};

}  // namespace tapcast::features
