#pragma once
// Keyboard hot keys of the console's actions. Each frame the keys that went down are served in
// registration order. Keys are named as the input names them ("T", "Escape") and, as there,
// compared without case, so "t" and "T" are one key.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace tapcast::platform::scene {
class Input;
}

namespace plix {

class PlixConsoleHotKeysHandler {
public:
    using Action = std::function<void()>;

    // Throws std::logic_error "hot key {0} already exists" for a key registered before.
    void RegisterHotKey(std::string_view key, Action action);
    bool HasHotKey(std::string_view key) const;
    std::size_t Count() const { return keys_.size(); }
    const std::string& KeyAt(std::size_t index) const { return keys_.at(index).key; }

    // Calls the action of every key down in this frame; an absent action is skipped. Keys
    // registered by an action wait for the next frame.
    void Update(const tapcast::platform::scene::Input& input) const;

private:
    struct Entry {
        std::string key;
        Action action;
    };
    // A deque keeps an entry in place while its action registers more keys.
    std::deque<Entry> keys_;
};

}  // namespace plix
