// Picture resources become sprites here; each path is resolved once per App and resource root.
#include "runtime/core/app.h"
#include "runtime/render/picture_size.h"
#include "runtime/render/sprite.h"
#include "runtime/resources/resource_problem.h"
#include "runtime/resources/resources.h"

#include <fmt/format.h>

#include <map>
#include <string>

namespace rt {

namespace {

// Sprites by resource path, a missing one as null. A new resource root starts afresh.
class SpriteLibrary : public Service {
 public:
  std::map<std::string, SpritePtr, std::less<>>& For(const std::filesystem::path& root) {
    if (root != root_) {
      sprites_.clear();
      root_ = root;
    }
    return sprites_;
  }

 private:
  std::filesystem::path root_;
  std::map<std::string, SpritePtr, std::less<>> sprites_;
};

SpritePtr LoadUncached(std::string_view path) {
  std::optional<std::filesystem::path> file = Resources::Find(path, ResourceKind::Sprite);
  if (!file) return nullptr;
  const std::optional<Vec2> size = ReadPictureSize(*file);
  if (!size) {
    ReportOnce({LogLevel::Warning,
                fmt::format("Sprite: \"{}\" ({}) declares no size; it is drawn as a point", path, file->string())});
  }
  const Vec2 pixels = size.value_or(Vec2{});
  return std::make_shared<const Sprite>(Sprite::Definition{
      .resourcePath = std::string(path), .file = std::move(*file), .rect = {0, 0, pixels.x, pixels.y}});
}

}  // namespace

SpritePtr Sprite::Load(std::string_view path) {
  App* app = App::TryCurrent();
  if (app == nullptr) return LoadUncached(path);
  auto& sprites = app->Get<SpriteLibrary>().For(Resources::Root());
  if (auto it = sprites.find(path); it != sprites.end()) return it->second;
  SpritePtr sprite = LoadUncached(path);
  sprites.emplace(std::string(path), sprite);
  return sprite;
}

}  // namespace rt
