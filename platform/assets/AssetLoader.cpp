/*
 * Loads assets in two steps: Start queues an operation shared with the handle, and a frame hook
 * completes it once its due frame comes. WaitForCompletion takes a shortcut to the same Complete,
 * which applies an injected failure or calls Read to build the result. A failed load is kept as a
 * status and a text in the operation. The handle and the queue share ownership, so either may let
 * go first.
 */
#include "platform/assets/AssetLoader.h"

#include <utility>

#include <fmt/format.h>

#include "platform/assets/AssetKey.h"
#include "platform/assets/DataRoot.h"
#include "platform/files/Files.h"

namespace tapcast::platform {

namespace {

// One lasting string, since the accessors return references and need something to refer to when
// there is no operation or no error.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::ObjectTemplate: return "object template";
        case AssetKind::Text: return "text";
        case AssetKind::Json: return "JSON config";
        case AssetKind::Sprite: return "sprite";
        case AssetKind::VideoClip: return "video clip";
    }
    return "asset";
}

// --- handles ---

const std::string& AssetHandleBase::OperationException() const {
    return Status() == AsyncOperationStatus::Failed ? op_->error : EmptyText();
}

const std::string& AssetHandleBase::Key() const { return op_ ? op_->key : EmptyText(); }

AssetKind AssetHandleBase::Kind() const { return op_ ? op_->kind : AssetKind::Text; }

bool AssetHandleBase::WaitForCompletion() {
    if (!IsValid()) return false;
    if (!op_->done) {
        // An unfinished operation has a null loader only after the loader was destroyed, so
        // waiting for it fails instead of following a dangling pointer.
        if (op_->loader != nullptr) {
            op_->loader->Complete(*op_);
        } else {
            op_->done = true;
            op_->status = AsyncOperationStatus::Failed;
            op_->error = "The asset loader is gone";
        }
    }
    return op_->status == AsyncOperationStatus::Succeeded;
}

void AssetHandleBase::Release() {
    if (!op_) return;
    // The queue may still hold the operation; the flag makes OnFrame skip the read and drop it,
    // while the operation's hold on the result ends now.
    op_->released = true;
    op_->result.reset();
    op_.reset();
}

const void* AssetHandleBase::ResultPointer() const {
    if (Status() != AsyncOperationStatus::Succeeded) throw std::logic_error("The asset handle holds no loaded asset.");
    return op_->result.get();
}

// Judges the key's form only; the file may still be missing.
bool AssetReference::RuntimeKeyIsValid() const { return !AssetKey::Refusal(key_).has_value(); }

// --- loader ---

AssetLoader::AssetLoader(FrameHost& host) : AssetLoader(host, DefaultDataRoot()) {}

AssetLoader::AssetLoader(FrameHost& host, std::filesystem::path dataRoot)
    : host_(&host), dataRoot_(std::move(dataRoot)) {
    hook_ = host_->AddHook(FrameHook::Input, [this] { OnFrame(); });
}

AssetLoader::~AssetLoader() {
    host_->RemoveHook(hook_);
    for (auto& op : pending_) op->loader = nullptr;
}

void AssetLoader::InjectFailure(std::string key, std::string text, int times) {
    failures_.insert_or_assign(std::move(key), Failure{std::move(text), times});
}

std::size_t AssetLoader::PendingCount() const {
    std::size_t n = 0;
    for (const auto& op : pending_)
        if (!op->done && !op->released) ++n;
    return n;
}

AssetHandleBase AssetLoader::Start(std::string_view key, AssetKind kind) {
    auto op = std::make_shared<detail::AssetOperation>();
    op->key = std::string(key);
    op->kind = kind;
    op->loader = this;
    // A refused key fails at once and never enters the queue, so an injected failure cannot reach
    // it.
    if (auto refusal = AssetKey::Refusal(key)) {
        op->done = true;
        op->status = AsyncOperationStatus::Failed;
        op->error = std::move(*refusal);
        op->loader = nullptr;
        return AssetHandleBase(std::move(op));
    }
    // Between frames FrameCount is the last frame stepped; inside a step, the current one.
    op->dueFrame = host_->FrameCount() + 1 + static_cast<std::uint64_t>(latencyFrames_);
    pending_.push_back(op);
    return AssetHandleBase(std::move(op));
}

void AssetLoader::OnFrame() {
    const std::uint64_t frame = host_->FrameCount();
    // By index: a completion never starts a load, but a released operation may be dropped.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        auto& op = *pending_[i];
        if (!op.done && !op.released && op.dueFrame <= frame) Complete(op);
    }
    std::erase_if(pending_, [](const auto& op) { return op->done || op->released; });
}

void AssetLoader::Complete(detail::AssetOperation& op) {
    if (op.done) return;
    // Set before the read, so a second call for this operation, even one made during it, returns
    // at once.
    op.done = true;
    op.loader = nullptr;
    if (auto it = failures_.find(op.key); it != failures_.end()) {
        op.status = AsyncOperationStatus::Failed;
        op.error = it->second.text;
        // With times = 2 the first failure leaves 1 and the second erases the entry, so the third
        // load reads normally. A count of 0 or less is never used up.
        if (it->second.times > 0 && --it->second.times == 0) failures_.erase(it);
        return;
    }
    Read(op);
}

void AssetLoader::Read(detail::AssetOperation& op) {
    const auto fail = [&op](std::string text) {
        op.status = AsyncOperationStatus::Failed;
        op.error = std::move(text);
        op.result.reset();
    };
    if (op.kind == AssetKind::Sprite) {
        op.result = std::make_shared<const SpriteAsset>(SpriteAsset{op.key});
        op.status = AsyncOperationStatus::Succeeded;
        return;
    }
    if (op.kind == AssetKind::VideoClip) {
        const auto it = clipLengths_.find(op.key);
        op.result = std::make_shared<const VideoClipAsset>(VideoClipAsset{op.key, it == clipLengths_.end() ? 0.0 : it->second});
        op.status = AsyncOperationStatus::Succeeded;
        return;
    }

    // Start checked only the text of the key; this also catches a link that leads out of the
    // folder.
    const auto path = AssetKey::Resolve(dataRoot_, op.key);
    if (!path) return fail(fmt::format("Asset \"{}\" is outside the data folder {}", op.key, dataRoot_.string()));
    std::string error;
    auto text = ReadAllText(*path, &error);
    if (!text) return fail(fmt::format("Asset \"{}\" ({}) cannot be read: {}", op.key, AssetKindName(op.kind), error.empty() ? "no such file" : error));

    if (op.kind == AssetKind::Text) {
        op.result = std::make_shared<const TextAsset>(TextAsset{std::move(*text)});
        op.status = AsyncOperationStatus::Succeeded;
        return;
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        return fail(fmt::format("Asset \"{}\" is not valid JSON: {}", op.key, e.what()));
    }
    if (op.kind == AssetKind::Json) {
        op.result = std::make_shared<const JsonAsset>(JsonAsset{std::move(json)});
        op.status = AsyncOperationStatus::Succeeded;
        return;
    }
    try {
        ObjectTemplate tmpl = ObjectTemplate::FromJson(json);
        tmpl.LoadSkeletons(*this);
        // Set only after the skeletons went through: a runtime_error from either call above fails
        // the whole template.
        op.result = std::make_shared<const ObjectTemplate>(std::move(tmpl));
        op.status = AsyncOperationStatus::Succeeded;
    } catch (const std::runtime_error& e) {
        // "<key>: <member path>: <what>"
        fail(fmt::format("{}: {}", op.key, e.what()));
    }
}

}  // namespace tapcast::platform
