#pragma once
// The trigger engine inside the game's own Main group (IdleLoopHarness): what a client adds
// and reads, the saver's round trip of a game, and the trigger log lines.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/triggers/Commands/TriggerCreateCmd.h"
#include "features/triggers/Commands/TriggerRemoveCmd.h"
#include "features/triggers/Events/TriggerDoneEvent.h"
#include "features/triggers/Events/TriggerProgressChangedEvent.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/saves/PlixSaver.h"
#include "platform/prefs/Preferences.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/IdleLoopHarness.h"
#include "tests/support/TagLogLines.h"

namespace tapcast::root::test {

// A client's create command for the next frame.
inline void CreateTrigger(IdleLoopHarness& h, std::int32_t token, features::TriggerBase& trigger, bool savable) {
    h.Add([token, &trigger, savable](plix::PlixSignalsContext& s) {
        features::TriggerCreateCmd& cmd = s.Get<features::TriggerCreateCmd>().Add();
        cmd.Token = token;
        cmd.Trigger = &trigger;
        cmd.IsSavable = savable;
        cmd.DebugInfo = "client";
    });
}

// Whether the frame to come shows a done event of the token (events added for the next frame
// are live between two frames).
inline bool DoneNext(IdleLoopHarness& h, std::int32_t token) {
    for (const features::TriggerDoneEvent& e : h.Signals().Get<features::TriggerDoneEvent>())
        if (e.Token == token) return true;
    return false;
}

// The game written by the real saver into a folder and read back, as the next start finds it.
inline shell::ModelsContext SavedAndLoaded(const shell::ModelsContext& models) {
    tapcast::testing::TempDir dir;
    platform::Preferences prefs(dir / "prefs.json");
    plix::PlixSaver saver(dir.path().string(), prefs);
    if (!saver.SaveMain(models)) throw std::runtime_error("the saver did not write the game");
    std::unique_ptr<shell::ModelsContext> loaded;
    std::string log;
    saver.Load(loaded, log);
    if (!loaded) throw std::runtime_error("the saver read nothing back: " + log);
    return *loaded;
}

// The Triggers log lines while it lives.
class TriggerLogLines : public tapcast::testing::TagLogLines {
public:
    TriggerLogLines() : TagLogLines(plix::ELogTag::Triggers) {}
};

}  // namespace tapcast::root::test
