#pragma once
// The stand-in for what the game reaches on Android through the engine's bridge: the API
// level (a setting; 0 means "not Android", the default on this platform), the app's files
// folder, the engine's full-screen flag, the activity's UI thread and the window's insets
// controller. Hiding system bars is recorded, not performed, so tests can read it.
//
// Bridge objects are RAII handles; the device counts the live ones and records releases in
// order, so a caller can be checked to release everything, in reverse, also on failure.
// A failure can be armed for one named bridge object: acquiring it then throws.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tapcast::platform {

class AndroidBridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AndroidDevice;

class BridgeObject {
public:
    BridgeObject(BridgeObject&& other) noexcept;
    BridgeObject& operator=(BridgeObject&&) = delete;
    BridgeObject(const BridgeObject&) = delete;
    BridgeObject& operator=(const BridgeObject&) = delete;
    ~BridgeObject();

    const std::string& Name() const { return name_; }

private:
    friend class AndroidDevice;
    BridgeObject(AndroidDevice& device, std::string name) : device_(&device), name_(std::move(name)) {}
    AndroidDevice* device_;
    std::string name_;
};

class AndroidDevice {
public:
    // Window insets types, as bits.
    static constexpr std::int32_t STATUS_BARS = 1 << 0;
    static constexpr std::int32_t NAVIGATION_BARS = 1 << 1;

    static AndroidDevice& Instance();

    AndroidDevice() = default;
    AndroidDevice(const AndroidDevice&) = delete;
    AndroidDevice& operator=(const AndroidDevice&) = delete;

    // Settings of the stand-in.
    int ApiLevel() const;
    void SetApiLevel(int level);
    // The next Acquire of `name` throws AndroidBridgeError with `message` (once).
    void FailOn(std::string name, std::string message);
    // Back to the defaults, records emptied.
    void Reset();

    // Bridge objects.
    BridgeObject Acquire(std::string_view name);
    int LiveObjects() const;
    std::vector<std::string> Releases() const;

    // What the bridge reaches.
    std::filesystem::path CanonicalFilesDirectory() const;
    bool FullScreen() const;
    void SetFullScreen(bool on);
    // The activity's UI thread: the frame host's main-thread queue (next frame), or at once
    // when no frame host runs.
    void RunOnUiThread(std::function<void()> call);
    void HideSystemBars(std::int32_t insetTypes);
    std::vector<std::int32_t> HiddenBarsCalls() const;

private:
    friend class BridgeObject;
    void Release(const std::string& name);

    mutable std::mutex mutex_;
    int apiLevel_ = 0;
    bool fullScreen_ = true;
    std::optional<std::pair<std::string, std::string>> failure_;
    int live_ = 0;
    std::vector<std::string> releases_;
    std::vector<std::int32_t> hiddenBars_;
};

}  // namespace tapcast::platform
