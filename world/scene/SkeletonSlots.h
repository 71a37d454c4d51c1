#pragma once
// The attachment on each slot of a character's skeleton, by slot name. The world's
// characters keep their worn items here until the platform carries a skeletal runtime;
// an empty slot has no entry.

#include <map>
#include <string>
#include <string_view>

namespace tapcast::world {

class SkeletonSlots {
public:
    void SetAttachment(const std::string& slot, const std::string& attachment) {
        if (attachment.empty()) _slots.erase(slot);
        else _slots[slot] = attachment;
    }
    void Clear(const std::string& slot) { _slots.erase(slot); }
    // Empty when the slot has none.
    std::string_view Attachment(std::string_view slot) const {
        auto it = _slots.find(slot);
        return it == _slots.end() ? std::string_view{} : std::string_view(it->second);
    }
    const std::map<std::string, std::string, std::less<>>& All() const { return _slots; }

private:
    std::map<std::string, std::string, std::less<>> _slots;
};

}  // namespace tapcast::world
