/*
 * Keeps the state of a simulated Android device behind one mutex: settings, a live-handle count
 * and ordered records of what was released or hidden. Acquire hands out a handle whose destructor
 * calls back into Release, so the count and the release order follow handle lifetimes. List
 * readers return copies taken under the lock, so a caller can walk them while other threads add
 * entries.
 */
#include "platform/device/AndroidDevice.h"

#include <utility>

#include "platform/files/AppPaths.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::platform {

// The source loses its device pointer, so of the two objects only the new one releases; otherwise
// one Acquire would be counted down twice.
BridgeObject::BridgeObject(BridgeObject&& other) noexcept
    : device_(std::exchange(other.device_, nullptr)), name_(std::move(other.name_)) {}

BridgeObject::~BridgeObject() {
    if (device_ != nullptr) device_->Release(name_);
}

AndroidDevice& AndroidDevice::Instance() {
    static AndroidDevice device;
    return device;
}

int AndroidDevice::ApiLevel() const {
    std::lock_guard lock(mutex_);
    return apiLevel_;
}

void AndroidDevice::SetApiLevel(int level) {
    std::lock_guard lock(mutex_);
    apiLevel_ = level;
}

void AndroidDevice::FailOn(std::string name, std::string message) {
    std::lock_guard lock(mutex_);
    failure_.emplace(std::move(name), std::move(message));
}

// live_ is left as it is, because handles still held will each count it down later. With two held,
// zeroing it here would end at -2.
void AndroidDevice::Reset() {
    std::lock_guard lock(mutex_);
    apiLevel_ = 0;
    fullScreen_ = true;
    failure_.reset();
    releases_.clear();
    hiddenBars_.clear();
}

BridgeObject AndroidDevice::Acquire(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (failure_ && failure_->first == name) {
        // The message is moved out before reset() destroys it. Throwing before ++live_ means a
        // refused acquire leaves the count unchanged and records no release.
        const std::string message = std::move(failure_->second);
        failure_.reset();
        throw AndroidBridgeError(message);
    }
    ++live_;
    return BridgeObject(*this, std::string(name));
}

void AndroidDevice::Release(const std::string& name) {
    std::lock_guard lock(mutex_);
    --live_;
    releases_.push_back(name);
}

int AndroidDevice::LiveObjects() const {
    std::lock_guard lock(mutex_);
    return live_;
}

std::vector<std::string> AndroidDevice::Releases() const {
    std::lock_guard lock(mutex_);
    return releases_;
}

std::filesystem::path AndroidDevice::CanonicalFilesDirectory() const {
    std::error_code error;
    const std::filesystem::path files = FilesDirectory();
    // The weak form accepts a path whose last parts don't exist, which can happen because
    // FilesDirectory returns its path even when creating the folder failed.
    std::filesystem::path canonical = std::filesystem::weakly_canonical(files, error);
    if (error) throw AndroidBridgeError("getCanonicalPath failed: " + error.message());
    return canonical;
}

bool AndroidDevice::FullScreen() const {
    std::lock_guard lock(mutex_);
    return fullScreen_;
}

void AndroidDevice::SetFullScreen(bool on) {
    std::lock_guard lock(mutex_);
    fullScreen_ = on;
}

// The mutex is not taken here, so a call that runs at once may use the device's other methods
// without deadlocking.
void AndroidDevice::RunOnUiThread(std::function<void()> call) {
    if (FrameHost* host = FrameHost::Current()) {
        host->PostToMainThread(std::move(call));
    } else {
        call();
    }
}

void AndroidDevice::HideSystemBars(std::int32_t insetTypes) {
    std::lock_guard lock(mutex_);
    hiddenBars_.push_back(insetTypes);
}

std::vector<std::int32_t> AndroidDevice::HiddenBarsCalls() const {
    std::lock_guard lock(mutex_);
    return hiddenBars_;
}

}  // namespace tapcast::platform
