#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/saves/GameBackupSavesSystem.h"
#include "game/shell/signals/DonateDoneEvent.h"
#include "platform/frame/FrameHost.h"
#include "tests/support/TestContextForSystems.h"

namespace tapcast::shell {
namespace {

// The systems' view of the game with only the two save callbacks behind it.
// Frames of a quarter second (exact in binary, so 60 s is exactly 240 frames).
class BackupSavesTest : public ::testing::Test {
protected:
    static constexpr double kDelta = 0.25;

    BackupSavesTest() : host(Settings()) {
        context.saveModelsToBackup = [this] { backupFrames.push_back(frame); };
        context.checkAvailableDiskSpace = [this] { ++diskChecks; };
        plix::PlixInjector(signals).Inject(system);
    }

    static platform::FrameHostSettings Settings() {
        platform::FrameHostSettings settings;
        settings.simulatedDelta = kDelta;
        return settings;
    }

    // Steps to frame `last`, with a purchase in each frame of `donateFrames`.
    void PlayTo(int last, const std::vector<int>& donateFrames = {}) {
        while (frame < last) {
            ++frame;
            host.Step();
            for (int d : donateFrames)
                if (d == frame) signals.Get<DonateDoneEvent>().Add();
            system.Run();
            signals.OnFrameEnd();
        }
    }

    static int Secs(double secs) { return static_cast<int>(secs / kDelta); }

    platform::FrameHost host;
    plix::PlixSignalsContext signals;
    testing::TestContextForSystems context;
    GameBackupSavesSystem system;
    int frame = 0;
    std::vector<int> backupFrames;
    int diskChecks = 0;
};

TEST_F(BackupSavesTest, EverySixtySecondsOfFrameTimeAndTheDiskCheckOnce) {
    system.Init(context);
    EXPECT_EQ(diskChecks, 1);
    PlayTo(Secs(180));
    EXPECT_EQ(backupFrames, (std::vector<int>{Secs(60), Secs(120), Secs(180)}));
    EXPECT_EQ(diskChecks, 1);
}

TEST_F(BackupSavesTest, APurchaseBringsTheNextBackupWithinFiveSeconds) {
    system.Init(context);
    // Two purchases in one minute; the second lands with under 5 s left, which stays.
    PlayTo(Secs(120), {Secs(10), Secs(30) + 2, Secs(30) + 3});
    const std::vector<int> expected = {Secs(15), Secs(35) + 2, Secs(95) + 2};
    EXPECT_EQ(backupFrames, expected);

    backupFrames.clear();
    PlayTo(Secs(200), {Secs(153)});  // 2.5 s left when it comes: not pushed back to 5
    EXPECT_EQ(backupFrames, (std::vector<int>{Secs(155) + 2}));
}

TEST_F(BackupSavesTest, AbsentCallbacksAreSkipped) {
    context.saveModelsToBackup = nullptr;
    context.checkAvailableDiskSpace = nullptr;
    system.Init(context);
    EXPECT_NO_THROW(PlayTo(Secs(130), {Secs(70)}));
}

TEST_F(BackupSavesTest, AFrameLongerThanTheDelayWritesOnceAndRestartsTheTimer) {
    system.Init(context);
    PlayTo(Secs(10));
    host.SetSimulatedDelta(150);  // a long stall: one backup, no backlog of missed ones
    PlayTo(Secs(10) + 1);
    host.SetSimulatedDelta(kDelta);
    PlayTo(Secs(70) + 1);
    EXPECT_EQ(backupFrames, (std::vector<int>{Secs(10) + 1, Secs(70) + 1}));
}

}  // namespace
}  // namespace tapcast::shell
