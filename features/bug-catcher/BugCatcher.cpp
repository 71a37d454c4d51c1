/*
 * Turns an exception logged during play into the overlay and a stopped game. Init subscribes a
 * lambda that shares ownership of the Listening block, so a late call finds a null Owner rather
 * than a destroyed component. LogCallback passes exceptions alone on to ShowException, which
 * checks the state flags and then changes the scene. SwitchOff ends the listening on quit, on
 * destruction, or when an exception arrives outside play.
 */
#include "features/bug-catcher/BugCatcher.h"

#include <atomic>
#include <thread>

#include "platform/frame/FrameHost.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

// Shared with the console's listener, which may still be called from another thread's
// dispatch after this component went away.
struct BugCatcher::Listening {
    std::atomic<BugCatcher*> Owner;
    std::thread::id MainThread;
};

namespace {
bool IsInPlayMode() {
    const platform::FrameHost* host = platform::FrameHost::Current();
    return host != nullptr && !host->HasQuit();
}
}  // namespace

BugCatcher::~BugCatcher() { SwitchOff(); }

void BugCatcher::Init(platform::scene::Component& gameStartup) {
    _gameStartup = &gameStartup;
    _isOn = true;
    // While a subscription exists, a repeated Init just replaces the start-up component; a second
    // one would overwrite the single id that SwitchOff needs.
    if (_listening) return;  // listening already
    _listening = std::make_shared<Listening>();
    _listening->Owner.store(this);
    _listening->MainThread = std::this_thread::get_id();
    _listenerId = platform::Console::Subscribe([listening = _listening](const platform::ConsoleMessage& message) {
        if (std::this_thread::get_id() != listening->MainThread) return;
        if (BugCatcher* owner = listening->Owner.load()) owner->LogCallback(message.text, message.stackTrace, message.kind);
    });
}

void BugCatcher::LogCallback(std::string_view condition, std::string_view stackTrace, platform::ConsoleKind kind) {
    if (kind != platform::ConsoleKind::Exception) return;
    ShowException(TEXT_INFO, condition, stackTrace);
}

void BugCatcher::ShowException(std::string_view info, std::string_view message, std::string_view stackTrace) {
    if (!IsInPlayMode()) {
        SwitchOff();
        return;
    }
    if (!_isOn || _isShown) return;
    // Set before the steps below, so an exception they log on this thread comes back here and
    // stops at the check above.
    _isShown = true;

    if (_gameStartup != nullptr) _gameStartup->SetEnabled(false);
    if (_infoText != nullptr) _infoText->SetText(std::string(info));
    if (_stackText != nullptr) {
        std::string text(message);
        text += '\n';
        text += stackTrace;
        _stackText->SetText(std::move(text));
    }
    if (!IsDestroyed()) Owner().SetActive(true);
    platform::FrameHost::Require().SetTimeScale(0);
}

void BugCatcher::SwitchOff() {
    _isOn = false;
    // OnDestroy and the destructor may both get here; the second call finds no block and returns.
    if (!_listening) return;
    _listening->Owner.store(nullptr);
    platform::Console::Unsubscribe(_listenerId);
    _listening.reset();
    _listenerId = 0;
}

}  // namespace tapcast::features
