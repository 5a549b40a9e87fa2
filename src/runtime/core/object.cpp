/*
 * Gives each Object a slot in one shared table while it lives and raises the slot's generation
 * when it dies, so old handles stop resolving.
 */
#include "runtime/core/object.h"

#include <vector>

namespace rt {
namespace {

struct HandleTable {
  std::vector<detail::HandleSlot>& slots = detail::handleSlots;
  std::vector<uint32_t> free;
  uint32_t live = 0;
};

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
    // The destructor already raised this slot's generation: a handle kept from generation 1 does
    // not match the new object at 2.
    index_ = table.free.back();
    table.free.pop_back();
  }
  detail::HandleSlot& slot = table.slots[index_];
  slot.object = this;
  generation_ = slot.generation;
  ++table.live;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
  HandleTable& table = Table();
  detail::HandleSlot& slot = table.slots[index_];
  slot.object = nullptr;
  // Generation 0 means "null handle", so skip it when the counter wraps.
  if (++slot.generation == 0) slot.generation = 1;
  table.free.push_back(index_);
  --table.live;
}

uint32_t LiveObjectCount() { return Table().live; }

}  // namespace rt
