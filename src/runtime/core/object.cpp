/*
 * Gives each live object a slot in one shared table, and resolves a handle only while its
 * generation matches the slot's. Destruction raises the generation before the slot is reused, so
 * old handles read as null.
 */
#include "runtime/core/object.h"

#include <vector>

namespace rt {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct HandleTable {
  std::vector<Slot> slots;
  std::vector<uint32_t> free;
  uint32_t live = 0;
};

// Built on first use, so an Object constructed during static initialisation finds it ready.
HandleTable& Table() {
  static HandleTable table;
  return table;
}

}  // namespace

Object::Object() {
  HandleTable& table = Table();
  if (table.free.empty()) {
    index_ = static_cast<uint32_t>(table.slots.size());
    table.slots.push_back({});
  } else {
    index_ = table.free.back();
    table.free.pop_back();
  }
  Slot& slot = table.slots[index_];
  slot.object = this;
  generation_ = slot.generation;
  ++table.live;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
  HandleTable& table = Table();
  Slot& slot = table.slots[index_];
  slot.object = nullptr;
  // Generation 0 means "null handle", so skip it when the counter wraps.
  if (++slot.generation == 0) slot.generation = 1;
  table.free.push_back(index_);
  --table.live;
}

namespace detail {
Object* ResolveHandle(uint32_t index, uint32_t generation) {
  const HandleTable& table = Table();
  if (index >= table.slots.size()) return nullptr;
  const Slot& slot = table.slots[index];
  // If slot 3 held generation 1 and was reused, it is now at 2, and a handle (3, 1) gives null.
  return slot.generation == generation ? slot.object : nullptr;
}
}  // namespace detail

uint32_t LiveObjectCount() { return Table().live; }

}  // namespace rt
