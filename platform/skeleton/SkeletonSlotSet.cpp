/*
 * Keeps, for each slot of a skeleton, an index into that slot's own attachment list, and turns the
 * indices back into names on reading. Calls that take a slot name share one lookup that throws
 * before anything is written, so a failed call leaves the slots and the change count as they were.
 * The index list is sized once, at construction, to match the asset's slot list.
 */
#include "platform/skeleton/SkeletonSlotSet.h"

#include <stdexcept>

#include <fmt/format.h>

namespace tapcast::platform::skeleton {

SkeletonSlotSet::SkeletonSlotSet(std::shared_ptr<const SkeletonAsset> data) : data_(std::move(data)) {
    if (data_) attachments_.assign(data_->Slots().size(), -1);
}

int SkeletonSlotSet::RequireSlot(std::string_view slot, std::string_view attachment) const {
    const int index = data_ ? data_->FindSlot(slot) : -1;
    if (index < 0)
        throw std::out_of_range(fmt::format("skeleton {}: no slot \"{}\" (attachment \"{}\")", data_ ? data_->Key() : "(none)", slot, attachment));
    return index;
}

void SkeletonSlotSet::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int index = RequireSlot(slot, attachment);
    if (attachment.empty()) {
        attachments_[static_cast<std::size_t>(index)] = -1;
    } else {
        // An attachment index has a meaning only within this slot's list, so the same number on
        // another slot may be another attachment.
        const int att = data_->FindAttachment(index, attachment);
        if (att < 0) throw std::out_of_range(fmt::format("skeleton {}: no attachment \"{}\" on slot \"{}\"", data_->Key(), attachment, slot));
        attachments_[static_cast<std::size_t>(index)] = att;
    }
    ++changes_;
}

void SkeletonSlotSet::ClearSlot(std::string_view slot) {
    attachments_[static_cast<std::size_t>(RequireSlot(slot, ""))] = -1;
    ++changes_;
}

void SkeletonSlotSet::ClearAll() {
    for (int& a : attachments_) a = -1;
    // One change, however many slots were cleared.
    ++changes_;
}

std::string_view SkeletonSlotSet::Attachment(std::string_view slot) const {
    const int index = RequireSlot(slot, "");
    return At(static_cast<std::size_t>(index)).attachment;
}

// The views refer to the asset's own data and are not copies.
SkeletonSlotView SkeletonSlotSet::At(std::size_t index) const {
    const SkeletonSlotData& slot = data_->Slots().at(index);
    const int att = attachments_.at(index);
    return {slot.name, att < 0 ? std::string_view{} : std::string_view(slot.attachments[static_cast<std::size_t>(att)])};
}

std::vector<SkeletonSlotView> SkeletonSlotSet::All() const {
    std::vector<SkeletonSlotView> all;
    all.reserve(attachments_.size());
    for (std::size_t i = 0; i < attachments_.size(); ++i) all.push_back(At(i));
    return all;
}

}  // namespace tapcast::platform::skeleton
