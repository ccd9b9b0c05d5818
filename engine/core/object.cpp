/*
 * Gives each live object a slot in one growing table and keeps freed slots in a linked list for
 * reuse.
 */
#include "engine/core/object.h"

#include <stdexcept>
#include <vector>

#include "engine/core/type_builder.h"

namespace {

// Lets an empty id be looked up before any object has created the table.
detail::ObjectSlot emptySlot{};
uint32_t firstFree = 0;

std::vector<detail::ObjectSlot>& Slots() {
    // Never destroyed, so that objects with static storage can still sign off at exit.
    static auto& slots = *new std::vector<detail::ObjectSlot>(1);
    return slots;
}

}  // namespace

constinit detail::ObjectSlot* detail::objectSlots = &emptySlot;

void detail::ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("used an empty reference to a " + ShortTypeName(type));
}

Object::Object() {
    if (firstFree == 0) {
        firstFree = static_cast<uint32_t>(Slots().size());
        Slots().emplace_back();
        // Growing the vector may move its storage, so the pointer that lookups use is renewed.
        detail::objectSlots = Slots().data();
    }
    detail::ObjectSlot& slot = detail::objectSlots[firstFree];
    id_ = {firstFree, slot.generation};
    slot.object = this;
    // A newly added slot holds 0 here, which marks the free list as empty again.
    firstFree = slot.nextFree;
}

Object::~Object() {
    // The raised generation makes older ids to this slot read as null, even after reuse.
    detail::objectSlots[id_.slot] = {nullptr, id_.generation + 1, firstFree};
    firstFree = id_.slot;
}

const TypeInfo& Object::Type() const {
    const TypeInfo* type = FindType(typeid(*this));
    return type ? *type : TypeOf<Object>();
}

std::string Object::ToString() const { return ShortTypeName(typeid(*this)); }
