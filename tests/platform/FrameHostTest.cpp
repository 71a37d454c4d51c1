#include "platform/frame/FrameHost.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/console/Console.h"

namespace tapcast::platform {
namespace {

// Records every call it gets, tagged with its name and the frame it came in.
class Recorder : public IFrameComponent {
public:
    Recorder(std::string name, std::vector<std::string>& log, FrameHost& host) : name_(std::move(name)), log_(log), host_(host) {}
    bool active = true;
    bool IsActiveAndEnabled() const override { return active; }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void OnEndOfFrame() override { Note("End"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    std::function<void()> onUpdate;

private:
    void Note(const char* what) { log_.push_back(std::to_string(host_.FrameCount()) + ":" + name_ + "." + what); }
    std::string name_;
    std::vector<std::string>& log_;
    FrameHost& host_;
};

FrameHostSettings Sim(double delta = 0.02, double fixed = 0.02) {
    FrameHostSettings s;
    s.mode = FrameMode::Simulated;
    s.simulatedDelta = delta;
    s.fixedDelta = fixed;
    return s;
}

TEST(FrameHost, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    FrameHost host(Sim());
    std::vector<std::string> log;
    Recorder a("a", log, host), startup("startup", log, host), b("b", log, host);
    host.Add(a);
    host.Add(startup);
    host.Add(b);
    host.SetStartupComponent(&startup);
    host.AddHook(FrameHook::Input, [&] { log.push_back(std::to_string(host.FrameCount()) + ":input"); });
    host.AddHook(FrameHook::Animation, [&] { log.push_back(std::to_string(host.FrameCount()) + ":tweens"); });
    host.AddHook(FrameHook::Layout, [&] { log.push_back(std::to_string(host.FrameCount()) + ":layout"); });
    host.PostToMainThread([&] { log.push_back(std::to_string(host.FrameCount()) + ":posted"); });
    a.onUpdate = [&] { host.CallAfterStep([&] { log.push_back("after step, in step: " + std::to_string(host.InStep())); }); a.onUpdate = nullptr; };

    host.StepFrames(2);

    const std::vector<std::string> expected = {
        "1:startup.Start", "1:a.Start", "1:b.Start",
        "1:startup.Fixed", "1:a.Fixed", "1:b.Fixed",
        "1:input",
        "1:startup.Update", "1:a.Update", "1:b.Update",
        "1:posted",
        "1:tweens",
        "1:layout", "1:startup.End", "1:a.End", "1:b.End",
        "after step, in step: 0",
        "2:startup.Fixed", "2:a.Fixed", "2:b.Fixed",
        "2:input",
        "2:startup.Update", "2:a.Update", "2:b.Update",
        "2:tweens",
        "2:layout", "2:startup.End", "2:a.End", "2:b.End",
    };
    EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace tapcast::platform
