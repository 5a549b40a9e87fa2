/*
 * Stores one fall step and resolves its target square through a handle that can become null.
 */
#include "board/fall_info.h"

#include "board/square.h"

namespace Tessera {

FallInfo::FallInfo(int32_t step, Square* target, bool IsDoor) : step_(step), target_(target), isDoor_(IsDoor) {}

Square* FallInfo::Target() const { return target_.Get(); }

}  // namespace Tessera
