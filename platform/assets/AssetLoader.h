#pragma once
// The asset loader of the stand-in engine: assets by key from the read-only data folder.
//
//   AssetReference ref("templates/Area0.json");
//   auto handle = ref.LoadAssetAsync<ObjectTemplate>();     // starts the load
//   ... co_await WaitUntil([&] { return handle.IsDone(); });
//   if (handle.Status() == AsyncOperationStatus::Succeeded) handle.Result().Instantiate(scene);
//
// A load completes on the frame host, in the input phase of the frame `latency` frames
// after the next one (latency 0: the next frame), before the systems run; WaitForCompletion
// completes it at once instead. The file is read when the load completes. A refused key
// (AssetKey.h) fails at once, without a file access; a failure injected for a key fails the
// load when it completes. A handle is valid from the start of its load until it is released;
// a released handle (or a default one) is not valid, not done and has status None.
//
// A process-wide current loader stands for the engine's: references load through it. The
// first loader made becomes current. Main thread only. The frame host must outlive it; loads
// still running when the loader goes fail with "The asset loader is gone".

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetTypes.h"
#include "platform/assets/CurrentInstance.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::platform {

enum class AsyncOperationStatus { None, Succeeded, Failed };

class AssetLoader;

namespace detail {

struct AssetOperation {
    std::string key;
    AssetKind kind = AssetKind::Text;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    bool done = false;
    bool released = false;
    std::string error;
    std::shared_ptr<const void> result;
    std::uint64_t dueFrame = 0;
    AssetLoader* loader = nullptr;  // null once the loader is gone
};

}  // namespace detail

// A load's state, whatever its kind.
class AssetHandleBase {
public:
    AssetHandleBase() = default;

    bool IsValid() const { return op_ != nullptr && !op_->released; }
    bool IsDone() const { return IsValid() && op_->done; }
    AsyncOperationStatus Status() const { return IsValid() ? op_->status : AsyncOperationStatus::None; }
    // Why it failed; empty unless failed.
    const std::string& OperationException() const;
    const std::string& Key() const;
    AssetKind Kind() const;
    // Completes the load now (on this thread); true when it succeeded.
    bool WaitForCompletion();
    // Drops the result; the handle (and every copy of it) is no longer valid.
    void Release();

    bool operator==(const AssetHandleBase& other) const { return op_ == other.op_; }

protected:
    friend class AssetLoader;
    explicit AssetHandleBase(std::shared_ptr<detail::AssetOperation> op) : op_(std::move(op)) {}
    const void* ResultPointer() const;

    std::shared_ptr<detail::AssetOperation> op_;
};

template <LoadableAsset T>
class AssetHandle : public AssetHandleBase {
public:
    AssetHandle() = default;
    // Throws std::logic_error when the load has not succeeded (or the handle holds another kind).
    const T& Result() const { return *static_cast<const T*>(CheckedResult(AssetKindOf<T>::value)); }
    // The result after a blocking wait; null when the load failed.
    const T* WaitForResult() {
        WaitForCompletion();
        return Status() == AsyncOperationStatus::Succeeded ? &Result() : nullptr;
    }

private:
    friend class AssetLoader;
    friend class AssetReference;
    explicit AssetHandle(AssetHandleBase base) : AssetHandleBase(std::move(base)) {}
    const void* CheckedResult(AssetKind kind) const {
        if (!IsValid() || Kind() != kind) throw std::logic_error("The asset handle holds no asset of this kind.");
        return ResultPointer();
    }
};

class AssetLoader : public CurrentInstance<AssetLoader> {
public:
    static constexpr const char* kNoCurrent = "There is no asset loader.";

    // Data folder: DefaultDataRoot() (DataRoot.h) unless given.
    explicit AssetLoader(FrameHost& host = FrameHost::Require());
    AssetLoader(FrameHost& host, std::filesystem::path dataRoot);
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;
    ~AssetLoader();

    const std::filesystem::path& DataRoot() const { return dataRoot_; }
    void SetDataRoot(std::filesystem::path root) { dataRoot_ = std::move(root); }
    // Frames added after the next one before a load completes (0 = the next frame).
    int LatencyFrames() const { return latencyFrames_; }
    void SetLatencyFrames(int frames) { latencyFrames_ = frames < 0 ? 0 : frames; }

    // Test hook: the next `times` loads of `key` (every one when negative) fail with `text`.
    void InjectFailure(std::string key, std::string text, int times = -1);
    void ClearFailures() { failures_.clear(); }
    // Lengths of video clips by id (0 for others).
    void SetVideoClipLength(std::string id, double seconds) { clipLengths_[std::move(id)] = seconds; }

    template <LoadableAsset T>
    AssetHandle<T> LoadAssetAsync(std::string_view key) {
        return AssetHandle<T>(Start(key, AssetKindOf<T>::value));
    }
    // Loads still running.
    std::size_t PendingCount() const;

private:
    friend class AssetHandleBase;

    AssetHandleBase Start(std::string_view key, AssetKind kind);
    void Complete(detail::AssetOperation& op);
    void Read(detail::AssetOperation& op);
    void OnFrame();

    FrameHost* host_;
    FrameHost::HookId hook_ = 0;
    std::filesystem::path dataRoot_;
    int latencyFrames_ = 0;
    struct Failure {
        std::string text;
        int times;
    };
    std::map<std::string, Failure, std::less<>> failures_;
    std::map<std::string, double, std::less<>> clipLengths_;
    std::vector<std::shared_ptr<detail::AssetOperation>> pending_;
};

// A key and the handle of its last load, as the scene's asset fields hold them.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : key_(std::move(key)) {}

    const std::string& Key() const { return key_; }
    bool RuntimeKeyIsValid() const;

    // Starts a load through the current loader and keeps its handle. A valid handle that has
    // not failed is given again as it is; a failed or released one is replaced by a new load
    // (the restart after a failure).
    template <LoadableAsset T>
    AssetHandle<T> LoadAssetAsync() {
        if (!handle_.IsValid() || handle_.Status() == AsyncOperationStatus::Failed) {
            handle_.Release();
            handle_ = AssetLoader::Require().LoadAssetAsync<T>(key_);
        }
        return AssetHandle<T>(handle_);
    }
    const AssetHandleBase& OperationHandle() const { return handle_; }
    bool IsValid() const { return handle_.IsValid(); }
    bool IsDone() const { return handle_.IsDone(); }
    // The loaded asset, or null when it is not loaded as a T.
    template <LoadableAsset T>
    const T* Asset() const {
        if (handle_.Status() != AsyncOperationStatus::Succeeded || handle_.Kind() != AssetKindOf<T>::value) return nullptr;
        return &AssetHandle<T>(handle_).Result();
    }
    void ReleaseAsset() {
        handle_.Release();
        handle_ = {};
    }

private:
    std::string key_;
    AssetHandleBase handle_;
};

}  // namespace tapcast::platform
