#include "board/sprite_manager.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/world_instance.h"
#include "runtime/resources/resources.h"

namespace Tessera {

SpriteManager* SpriteManager::Instance() { return WorldInstance<SpriteManager>::Find(); }

// The loads only fill the engine's sprite cache. They run at once: a sprite is its file's path and
// size, so there is little to gain from a background thread.
void SpriteManager::Awake() {
  WorldInstance<SpriteManager>::Install(*this);
  if (rt::Sprite::Load(std::string(FOLDER) + "/f0") != nullptr) ++loaded_;
  const std::filesystem::path folder = rt::Resources::Root() / FOLDER;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    const std::filesystem::path relative = std::filesystem::relative(entry.path(), rt::Resources::Root(), error);
    if (error) continue;
    std::filesystem::path withoutExtension = relative;
    withoutExtension.replace_extension();
    if (rt::Sprite::Load(withoutExtension.generic_string()) != nullptr) ++loaded_;
  }
}

void SpriteManager::OnDestroy() {
  WorldInstance<SpriteManager>::Uninstall(*this);
}

}  // namespace Tessera
