#pragma once
// Scene objects of one kind, by area, in three ordered lists: loading (template requested),
// loaded (object made) and releasing (area no longer wanted; destroyed once hidden). An
// instance is in at most one list. Instances are picked by a predicate; the first match in
// list order wins.

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/helpers/IsDoneOrReload.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/scene/SceneObject.h"
#include "world/scene/InstanceBase.h"

namespace tapcast::world {

template <class T>
    requires std::derived_from<T, InstanceBase>
class WorldSceneInstances {
public:
    using InstancePtr = std::unique_ptr<T>;
    // Makes the object of an instance whose template has loaded.
    using CreateObj = std::function<WorldSceneObject&(T&)>;

    explicit WorldSceneInstances(CreateObj funcCreateObj) : _funcCreateObj(std::move(funcCreateObj)) {}

    // No check for duplicates: callers check first.
    void StartLoading(InstancePtr instance) {
        (void)instance->AssetRef.template LoadAssetAsync<platform::ObjectTemplate>();
        _loading.push_back(std::move(instance));
    }

    // Failed loads in a row after which an instance is given up.
    static constexpr int kMaxFailedLoads = 10;

    // One pass over the loading list; true when nothing is left loading. A failed or invalid
    // load is logged and started again, and stays loading; after kMaxFailedLoads of them in
    // a row the instance is given up with an error (a template that never loads would hold
    // the start-up for good): its template released, it leaves the list. A later request
    // for the same object makes a new instance.
    bool TryLoadPended() {
        for (std::size_t i = 0; i < _loading.size();) {
            T& instance = *_loading[i];
            const platform::AssetHandleBase& handle = instance.AssetRef.OperationHandle();
            const bool running = handle.IsValid() && !handle.IsDone();
            if (shell::IsDoneOrReload<platform::ObjectTemplate>(instance.AssetRef, instance.DebugStr(), plix::ELogTag::Stuffs)) {
                instance.FailedLoadsInRow = 0;
                InstancePtr taken = TakeLoading(i);
                if (!taken->HasObj()) taken->Obj = &_funcCreateObj(*taken);
                _loaded.push_back(std::move(taken));
                continue;
            }
            if (running || ++instance.FailedLoadsInRow < kMaxFailedLoads) {
                ++i;
                continue;
            }
            plix::PlixLogger::Err(plix::ELogTag::Stuffs, "{0} failed to load {1} times in a row, given up", instance.DebugStr(),
                                  kMaxFailedLoads);
            InstancePtr dropped = TakeLoading(i);
            if (WorldSceneObject* obj = dropped->GetObj()) obj->Owner().Destroy();
            dropped->AssetRef.ReleaseAsset();
        }
        return _loading.empty();
    }

    template <class Pred>
    bool IsLoadingOrLoaded(Pred&& pred) const {
        return FindIn(_loading, pred) != nullptr || FindIn(_loaded, pred) != nullptr;
    }
    template <class Pred>
    bool IsReleasing(Pred&& pred) const {
        return FindIn(_releasing, pred) != nullptr;
    }
    template <class Pred>
    bool IsAny(Pred&& pred) const {
        return IsLoadingOrLoaded(pred) || IsReleasing(pred);
    }

    // The match made loaded at once, waiting for its template when it has no object. None
    // when no list has a match, or when the template's load failed (the instance then goes
    // back to loading, where the next pass retries it).
    template <class Pred>
    T* TryForceLoadExisting(Pred&& pred) {
        if (T* loaded = FindIn(_loaded, pred)) return loaded;
        InstancePtr taken = Take(_loading, pred);
        if (!taken) taken = Take(_releasing, pred);
        if (!taken) return nullptr;
        if (!taken->HasObj()) {
            platform::AssetHandle<platform::ObjectTemplate> handle =
                taken->AssetRef.template LoadAssetAsync<platform::ObjectTemplate>();
            if (handle.WaitForResult() == nullptr) {
                _loading.push_back(std::move(taken));
                return nullptr;
            }
            taken->Obj = &_funcCreateObj(*taken);
        }
        _loaded.push_back(std::move(taken));
        return _loaded.back().get();
    }

    // The match made loaded at once; when no list holds one, a new instance from make()
    // starts loading and is forced. None when its template did not load.
    template <class Pred, class Make>
    T* ForceLoadOrCreate(Pred&& pred, Make&& make) {
        if (T* found = TryForceLoadExisting(pred)) return found;
        if (IsAny(pred)) return nullptr;
        StartLoading(make());
        return TryForceLoadExisting(pred);
    }

    template <class Pred>
    T* FindLoadedOrReleasingWithObj(Pred&& pred) const {
        if (T* loaded = FindIn(_loaded, pred)) return loaded;
        T* releasing = FindIn(_releasing, pred);
        return releasing != nullptr && releasing->HasObj() ? releasing : nullptr;
    }

    // visit(T&) for every instance with its object: loading, loaded, then releasing.
    template <class Visit>
    void EnumerateAllWithObj(Visit&& visit) const {
        for (const auto* list : {&_loading, &_loaded, &_releasing})
            for (const InstancePtr& instance : *list)
                if (instance->HasObj()) visit(*instance);
    }

    void StartReleasingExcept(int areaToKeep) {
        MoveWhere(_loading, _releasing, [&](const T& i) { return i.Area != areaToKeep; });
        MoveWhere(_loaded, _releasing, [&](const T& i) { return i.Area != areaToKeep; });
    }

    void MoveReleasingToLoading(int area) {
        MoveWhere(_releasing, _loading, [&](const T& i) { return i.Area == area; });
    }

    // Destroys hidden objects of the releasing list and releases their templates; true when
    // nothing is left to release. Objects still showing or hiding wait for a later pass.
    bool TryReleasePended() {
        for (std::size_t i = 0; i < _releasing.size();) {
            T& instance = *_releasing[i];
            if (WorldSceneObject* obj = instance.GetObj(); obj != nullptr && obj->IsHidden()) {
                obj->Owner().Destroy();
                instance.Obj.Reset();
            }
            if (instance.HasObj()) {
                ++i;
                continue;
            }
            instance.AssetRef.ReleaseAsset();
            _releasing.erase(_releasing.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return _releasing.empty();
    }

    // Destroys every object and releases every template at once, whatever its state.
    void Clear() {
        for (auto* list : {&_loading, &_loaded, &_releasing}) {
            for (InstancePtr& instance : *list) {
                if (WorldSceneObject* obj = instance->GetObj()) obj->Owner().Destroy();
                instance->AssetRef.ReleaseAsset();
            }
            list->clear();
        }
    }

    const std::vector<InstancePtr>& Loading() const { return _loading; }
    const std::vector<InstancePtr>& Loaded() const { return _loaded; }
    const std::vector<InstancePtr>& Releasing() const { return _releasing; }

private:
    InstancePtr TakeLoading(std::size_t loadingIndex) {
        InstancePtr taken = std::move(_loading[loadingIndex]);
        _loading.erase(_loading.begin() + static_cast<std::ptrdiff_t>(loadingIndex));
        return taken;
    }
    template <class Pred>
    static T* FindIn(const std::vector<InstancePtr>& list, Pred& pred) {
        for (const InstancePtr& instance : list)
            if (pred(static_cast<const T&>(*instance))) return instance.get();
        return nullptr;
    }
    template <class Pred>
    static InstancePtr Take(std::vector<InstancePtr>& list, Pred& pred) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (pred(static_cast<const T&>(**it))) {
                InstancePtr taken = std::move(*it);
                list.erase(it);
                return taken;
            }
        return nullptr;
    }
    template <class Pred>
    static void MoveWhere(std::vector<InstancePtr>& from, std::vector<InstancePtr>& to, Pred pred) {
        for (InstancePtr& instance : from)
            if (pred(*instance)) to.push_back(std::move(instance));
        std::erase(from, nullptr);
    }

    CreateObj _funcCreateObj;
    std::vector<InstancePtr> _loading;
    std::vector<InstancePtr> _loaded;
    std::vector<InstancePtr> _releasing;
};

}  // namespace tapcast::world
