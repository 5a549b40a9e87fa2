// An item to be created on a square once a match has been resolved.
#pragma once

#include <memory>

#include "levels/base_item_data.h"
#include "runtime/core/object.h"

namespace Tessera {

class Square;

struct GenInfo {
  rt::Ref<Square> target;
  std::shared_ptr<BaseItemData> data;
};

}  // namespace Tessera
