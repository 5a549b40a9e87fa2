/*
 * Keeps the process's bridge as one non-owning pointer in a function-local static; Get substitutes
 * a shared NoneNativeBridge when it is null.
 */
#include "platform/native_bridge.h"

namespace Tessera {
namespace {

INativeBridge*& Installed() {
  static INativeBridge* installed = nullptr;
  return installed;
}

}  // namespace

INativeBridge& INativeBridge::Get() {
  static NoneNativeBridge none;
  INativeBridge* installed = Installed();
  return installed != nullptr ? *installed : none;
}

INativeBridge* INativeBridge::Install(INativeBridge* bridge) {
  INativeBridge* previous = Installed();
  Installed() = bridge;
  return previous;
}

}  // namespace Tessera
