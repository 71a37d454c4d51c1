/*
 * Gives each object a slot and makes old handles go stale by raising the slot's generation. A new
 * object takes a freed slot if there is one and otherwise grows the table. Handles read the slots
 * through a raw pointer, so Published has to follow each growth.
 */
#include "platform/scene/Object.h"

#include <vector>

namespace tapcast::platform::scene {

namespace {

using Slot = detail::ObjectSlot;

struct Table {
    Table() { Published(); }
    std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out
    std::vector<std::uint32_t> free;

    void Published() const { detail::g_objectSlots = {slots.data(), static_cast<std::uint32_t>(slots.size())}; }
};

Table& Slots() {
    static Table table;
    return table;
}

}  // namespace

Object::Object() {
    Table& t = Slots();
    if (!t.free.empty()) {
        index_ = t.free.back();
        t.free.pop_back();
    } else {
        index_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
        t.Published();
    }
    Slot& slot = t.slots[index_];
    slot.object = this;
    generation_ = slot.generation;
    ownsSlot_ = true;
}

// Delegates to the default constructor, so the source's index and generation are not copied.
Object::Object(const Object&) : Object() {}

Object::~Object() {
    if (!ownsSlot_) return;
    Table& t = Slots();
    Slot& slot = t.slots[index_];
    // MarkDestroyed may have moved the generation on already; it is not raised twice for one
    // object.
    if (slot.generation == generation_) ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    slot.object = nullptr;
    // The index is freed here and not in MarkDestroyed, so no new object can take the slot while
    // this one still refers to it.
    t.free.push_back(index_);
}

bool Object::IsAlive() const {
    if (!ownsSlot_) return false;
    const Slot& slot = Slots().slots[index_];
    return slot.generation == generation_ && slot.object == this;
}

void Object::MarkDestroyed() {
    if (!ownsSlot_) return;
    Slot& slot = Slots().slots[index_];
    if (slot.generation != generation_) return;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    slot.object = nullptr;
}

void Object::TransferSlotTo(Object& successor) {
    Table& t = Slots();
    // The successor's own fresh slot goes back to the table.
    if (successor.ownsSlot_) {
        Slot& own = t.slots[successor.index_];
        ++own.generation;
        if (own.generation == 0) own.generation = 1;
        own.object = nullptr;
        t.free.push_back(successor.index_);
    }
    successor.index_ = index_;
    successor.generation_ = generation_;
    successor.ownsSlot_ = true;
    t.slots[index_].object = &successor;
    // With ownership given up, this object's destructor leaves the slot alone and handles go on
    // reaching the successor.
    ownsSlot_ = false;
}

}  // namespace tapcast::platform::scene
