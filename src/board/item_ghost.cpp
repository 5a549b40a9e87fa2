#include "board/item_ghost.h"

#include <memory>

#include "board/item.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"

namespace Tessera {

rt::GameObject& MakeItemGhost(const Item& item) {
  std::unique_ptr<rt::GameObject> copy = rt::CloneTree(item.gameObject());
  // Removed while detached, so no item behaviour ever starts in the copy.
  for (Item* behaviour : copy->GetComponentsInChildren<Item>(true)) rt::DestroyImmediate(behaviour);
  copy->SetName(item.gameObject().name() + " (ghost)");
  if (rt::GameObject* parent = item.gameObject().parent()) return parent->AdoptChild(std::move(copy));
  return rt::App::Current().scene().AdoptRoot(std::move(copy));
}

}  // namespace Tessera
