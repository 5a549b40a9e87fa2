// Warms the sprite cache with every picture under "Sprite" once the game starts. It lives on the
// "GameManager" object; nothing reads its map.
#pragma once

#include <map>
#include <string>

#include "runtime/core/component.h"
#include "runtime/render/sprite.h"

namespace Tessera {

class SpriteManager : public rt::ComponentOf<SpriteManager> {
 public:
  static constexpr const char* FOLDER = "Sprite";

  // The first one that woke in this world; null when there is none (nothing is made on first use).
  static SpriteManager* Instance();

  std::map<std::string, rt::SpritePtr> spriteMap;  // never filled

  // How many pictures the warm-up loaded.
  int loadedCount() const { return loaded_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int loaded_ = 0;
};

}  // namespace Tessera
