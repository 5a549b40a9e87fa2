/*
 * New labels start opaque dark grey and let the pointer through.
 */
#include "runtime/ui/text.h"

namespace rt {

Text::Text() {
  color = {0.196f, 0.196f, 0.196f, 1};
  raycastTarget = false;
}

}  // namespace rt
