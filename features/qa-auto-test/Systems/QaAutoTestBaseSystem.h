#pragma once
// The base of the autoplay bot's kinds. Only in a game whose scene keeps the QaAutoTest
// settings (QA builds) does Init reach the kind's OnInit; then a start command switches the
// kind on and OnRun is called every frame from that frame until the frame of a stop command
// (OnRun sees that stop). Elsewhere the kinds only sit in the main group.

#include <cstdint>

#include "features/qa-auto-test/Commands/QaAutoTestStartCmd.h"
#include "features/qa-auto-test/Commands/QaAutoTestStopCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::features {

class QaAutoTest;
enum class EQaAutoTestKind : std::int32_t;

class QaAutoTestBaseSystem : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    explicit QaAutoTestBaseSystem(EQaAutoTestKind kind) : _kind(kind) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

protected:
    virtual void OnInit(shell::IContextForSystems& context) = 0;
    virtual void OnRun() = 0;

    const plix::Pool<QaAutoTestStopCmd, plix::Consume>& AutoTestStopCmd() const { return _stopCmd; }
    const plix::Pool<QaAutoTestStartCmd, plix::Consume>& AutoTestStartCmd() const { return _startCmd; }
    bool IsStarting() const { return !_startCmd->IsEmpty(); }
    bool IsStopping() const { return !_stopCmd->IsEmpty(); }
    // The settings; set whenever OnInit and OnRun are called.
    QaAutoTest& Settings() const { return *_settings; }
    // Counts `count` acts of this kind on the settings (signals it added, time-scale changes).
    void CountActs(long long count = 1) const;

private:
    plix::Pool<QaAutoTestStartCmd, plix::Consume> _startCmd{this};
    plix::Pool<QaAutoTestStopCmd, plix::Consume> _stopCmd{this};
    QaAutoTest* _settings = nullptr;
    EQaAutoTestKind _kind;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
