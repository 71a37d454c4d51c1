#pragma once
// The attachment shown on each slot of a skeleton, in the data's slot order. An empty slot
// shows nothing. Unknown slots and attachments throw std::out_of_range naming both.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeleton/SkeletonAsset.h"

namespace tapcast::platform::skeleton {

struct SkeletonSlotView {
    std::string_view slot;
    std::string_view attachment;  // empty: none
    bool operator==(const SkeletonSlotView&) const = default;
};

class SkeletonSlotSet {
public:
    SkeletonSlotSet() = default;
    // Every slot empty.
    explicit SkeletonSlotSet(std::shared_ptr<const SkeletonAsset> data);

    void SetAttachment(std::string_view slot, std::string_view attachment);
    void ClearSlot(std::string_view slot);
    void ClearAll();
    // Empty when the slot shows nothing.
    std::string_view Attachment(std::string_view slot) const;
    // Every slot with its attachment, in data order.
    std::vector<SkeletonSlotView> All() const;
    std::size_t Count() const { return attachments_.size(); }
    SkeletonSlotView At(std::size_t index) const;
    // Changes so far (set and clear calls that reached a slot).
    int ChangeCount() const { return changes_; }

private:
    int RequireSlot(std::string_view slot, std::string_view attachment) const;

    std::shared_ptr<const SkeletonAsset> data_;
    std::vector<int> attachments_;  // per slot, -1 for none
    int changes_ = 0;
};

}  // namespace tapcast::platform::skeleton
