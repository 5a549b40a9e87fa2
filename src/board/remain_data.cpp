/*
 * Fills the base item record, stores the turn count beside it and logs the count.
 */
#include "board/remain_data.h"

#include "runtime/log/debug.h"

namespace Tessera {

RemainData::RemainData(int32_t remain, ITEM_ID id, int32_t color, int32_t hp)
    : BaseItemData(id, color, hp), remain(remain) {
  rt::Debug::Logf("remain{}", remain);
}

}  // namespace Tessera
