#pragma once
// The engine shared by every trigger kind: one system per kind keeps the live rules of its
// kind in a flat collection and, every frame,
//   1. takes the create commands of its kind (a savable rule resumes its saved progress),
//   2. takes the remove commands of the tokens it holds,
//   3. lets the kind write the progress of its rules (only while it has any) and
//   4. compares each rule whose progress moved, raising for the next frame the progress,
//      succeed-changed and done events; a done rule leaves at once unless manual-only.
// The kinds implement the four hooks.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "features/triggers/Commands/TriggerCreateCmd.h"
#include "features/triggers/Commands/TriggerRemoveCmd.h"
#include "features/triggers/Configs/TriggerBase.h"
#include "features/triggers/Configs/TriggerCompareHelper.h"
#include "features/triggers/Events/TriggerDoneEvent.h"
#include "features/triggers/Events/TriggerProgressChangedEvent.h"
#include "features/triggers/Events/TriggerSucceedChanged.h"
#include "features/triggers/Services/ActiveTriggersDatasCollection.h"
#include "features/triggers/Services/TriggersService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

template <class T>
class TriggerBaseSystem : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    using Data = ActiveTriggerData<T>;

    // A rule is compared again only when its progress moved by more than this since its last
    // comparison (the single-precision 0.00001 widened to double).
    static constexpr double kMoveThreshold = static_cast<double>(0.00001f);

    void Init(plix::IPlixSystemsInitData& initData) override {
        shell::IContextForSystems& context = shell::AsContextForSystems(initData);
        _triggersService = &context.Services().Get<TriggersService>();
        InitImpl(context);
    }

    void Run() override {
        Create();
        Remove();
        if (Datas.Count() == 0) return;
        RunImpl();
        Evaluate();
    }

    ActiveTriggersDatasCollection<T> Datas;

protected:
    virtual void InitImpl(shell::IContextForSystems& context) = 0;
    // Writes CurrProgress of the live records; called only while there is one.
    virtual void RunImpl() = 0;
    // Sets the target of a new record; isLoaded: progress and target came from the save.
    virtual void OnAfterCreated(Data& data, bool isLoaded) = 0;
    virtual void OnBeforeRemoved(Data&) {}
    // Whether a create command of this kind may make a record; a refused one is deleted.
    virtual bool CanCreate(const TriggerCreateCmd&) { return true; }

    // Whether a create command waiting in its pool names the token.
    bool IsCreatePending(std::int32_t token) {
        for (const TriggerCreateCmd& cmd : _createCmd)
            if (cmd.Token == token) return true;
        return false;
    }

    plix::Pool<TriggerCreateCmd, plix::Consume, plix::Produce, plix::NotOneFrame> _createCmd{this};
    plix::Pool<TriggerRemoveCmd, plix::Consume, plix::NotOneFrame> _removeCmd{this};
    plix::Pool<TriggerProgressChangedEvent, plix::ProduceNextFrame> _progressChangedEvent{this};
    plix::Pool<TriggerSucceedChanged, plix::ProduceNextFrame> _succeedChangedEvent{this};
    plix::Pool<TriggerDoneEvent, plix::ProduceNextFrame> _doneEvent{this};

    TriggersService* _triggersService = nullptr;

private:
    static std::string_view Text(bool value) { return value ? "True" : "False"; }
    static std::string_view Text(const std::optional<bool>& value) { return value ? Text(*value) : std::string_view(); }

    void Create() {
        for (TriggerCreateCmd& cmd : _createCmd) {
            if (cmd.Trigger == nullptr) {
                // A client config without its asset: nothing could ever take it.
                plix::PlixLogger::Err(plix::ELogTag::Triggers, "create command of token {} ({}) has no trigger, dropped",
                                      cmd.Token, cmd.DebugInfo);
                _createCmd->DelCurrentInIteration();
                continue;
            }
            if (cmd.Trigger->Type() != T::kType) continue;
            if (!plix::EnumIsDefined(cmd.Trigger->CompareType)) {
                plix::PlixLogger::Err(plix::ELogTag::Triggers,
                                      "create command of token {} ({}): comparison {} is not an ECompareType, dropped",
                                      cmd.Token, cmd.DebugInfo, static_cast<std::int32_t>(cmd.Trigger->CompareType));
                _createCmd->DelCurrentInIteration();
                continue;
            }
            if (!CanCreate(cmd)) {
                _createCmd->DelCurrentInIteration();
                continue;
            }
            Data& data = Datas.Add();
            data.Token = cmd.Token;
            data.Trigger = static_cast<T*>(cmd.Trigger);
            data.IsSavable = cmd.IsSavable;
            data.IsOnlyManualRemove = cmd.IsOnlyManualRemove;
            data.DebugInfo = cmd.DebugInfo;
            data.DebugDonateId = cmd.DebugDonateId;
            data.PrevProgress = -1;
            data.IsSucceed.reset();
            data.IsDone.reset();
            // Applied when the loop closes; the hook may add commands to this pool.
            _createCmd->DelCurrentInIteration();

            const bool isLoaded = data.IsSavable && _triggersService->IsSavedExist(data.Token);
            data.CurrProgress = isLoaded ? _triggersService->GetSavedCurrProgress(data.Token) : 0;
            data.TargetProgress = isLoaded ? _triggersService->GetSavedTargetProgress(data.Token) : 0;
            _triggersService->OnTriggerCreated(data.Token, data.IsSavable);
            OnAfterCreated(data, isLoaded);
            if (data.IsSavable && !isLoaded) _triggersService->AddSaved(data.Token, data.CurrProgress, data.TargetProgress);
            plix::PlixLogger::Verb(plix::ELogTag::Triggers, "{} created", data);
        }
    }

    void Remove() {
        for (const TriggerRemoveCmd& cmd : _removeCmd) {
            const std::int32_t token = cmd.Token;
            int found = -1;
            for (int i = 0; i < Datas.Count() && found < 0; ++i)
                if (Datas[i].Token == token) found = i;
            if (found >= 0) {
                plix::PlixLogger::Verb(plix::ELogTag::Triggers, "{} manually removed", Datas[found]);
                RemoveTrigger(found);
                _removeCmd->DelCurrentInIteration();
            } else if (!_triggersService->IsLive(token) && !IsCreatePending(token)) {
                // Done the frame before, or never made: no kind will ever hold it.
                plix::PlixLogger::Verb(plix::ELogTag::Triggers, "remove command of token {}: no trigger has it, dropped", token);
                _removeCmd->DelCurrentInIteration();
            }
        }
    }

    void Evaluate() {
        for (int idx = 0; idx < Datas.Count(); ++idx) {
            Data& data = Datas[idx];
            if (data.IsDone.value_or(false)) continue;
            if (std::abs(data.CurrProgress - data.PrevProgress) <= kMoveThreshold) continue;
            data.PrevProgress = data.CurrProgress;
            if (data.IsSavable) _triggersService->SetSavedCurrProgress(data.Token, data.CurrProgress);
            TriggerProgressChangedEvent& progress = _progressChangedEvent->AddNextFrame();
            progress.Token = data.Token;
            progress.CurrProgress = data.CurrProgress;
            progress.TargetProgress = data.TargetProgress;

            const std::optional<bool> prev = data.IsSucceed;
            const bool succeed = TriggerCompareHelper::IsTrue(data.Trigger->CompareType, data.CurrProgress, data.TargetProgress);
            data.IsSucceed = succeed;
            if (prev == succeed) continue;
            TriggerSucceedChanged& changed = _succeedChangedEvent->AddNextFrame();
            changed.Token = data.Token;
            changed.IsSucceed = succeed;
            changed.PrevSucceed = prev;
            plix::PlixLogger::Verb(plix::ELogTag::Triggers, "{} succeed changed, {}->{}", data, Text(prev), Text(succeed));

            const bool done = succeed ? !data.Trigger->CanBecomeFalseAfterTrue() : !data.Trigger->CanBecomeTrueAfterFalse();
            data.IsDone = done;
            if (!done) continue;
            TriggerDoneEvent& doneEvent = _doneEvent->AddNextFrame();
            doneEvent.Token = data.Token;
            doneEvent.IsSucceed = succeed;
            plix::PlixLogger::Verb(plix::ELogTag::Triggers, "{} done, succeed = {}", data, Text(succeed));
            if (!data.IsOnlyManualRemove) {
                RemoveTrigger(idx);
                --idx;  // the record moved into idx is evaluated in this pass
            }
        }
    }

    void RemoveTrigger(int idx) {
        Data& data = Datas[idx];
        OnBeforeRemoved(data);
        if (data.IsSavable) _triggersService->RemoveSaved(data.Token);
        _triggersService->OnTriggerRemoved(data.Token);
        Datas.Remove(idx);
    }
};

}  // namespace tapcast::features
