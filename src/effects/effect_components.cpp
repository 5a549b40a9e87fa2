/*
 * Ties the component names used in template data to C++ types, each with a reader that fills a
 * component's public fields from that data. The quoted names are the data's side of the contract:
 * renaming a member here is harmless as long as its string stays, while changing a string cuts off
 * the templates that use it.
 */
#include "effects/effect_components.h"

#include "effects/camera_shake.h"
#include "effects/line_flash_move.h"
#include "effects/line_renderer.h"
#include "effects/random_position.h"
#include "effects/texture_offset.h"
#include "effects/tween_position_arc.h"
#include "effects/uv_move.h"

namespace Tessera {

void RegisterEffectComponents(rt::ComponentRegistry& registry) {
  registry.Register<LineRenderer>("LineRenderer", [](LineRenderer& line, rt::FieldReader& in) {
    in.Read("width", line.width);
    in.Read("color", line.color);
    in.Read("sprite", line.sprite);
    in.Read("sortingLayerName", line.sortingLayerName);
    in.Read("sortingOrder", line.sortingOrder);
  });
  registry.Register<TextureOffset>("TextureOffset", [](TextureOffset& texture, rt::FieldReader& in) {
    in.Read("offset", texture.offset);
  });
  registry.Register<LineFlashMove>(
      "LineFlashMove", [](LineFlashMove& mover, rt::FieldReader& in) { in.Read("Speed", mover.Speed); });
  // Nothing is read for this one or for TweenPositionArc; the name alone attaches them.
  registry.Register<CameraShake>("CameraShake", [](CameraShake&, rt::FieldReader&) {});
  registry.Register<TweenPositionArc>("TweenPositionArc", [](TweenPositionArc&, rt::FieldReader&) {});
  registry.Register<RandomPosition>("RandomPosition", [](RandomPosition& drift, rt::FieldReader& in) {
    in.Read("x", drift.x);
    in.Read("y", drift.y);
    in.Read("z", drift.z);
  });
  registry.Register<UVMove>("UVMove", [](UVMove& scroll, rt::FieldReader& in) {
    in.Read("Run", scroll.Run);
    in.Read("horizontal", scroll.horizontal);
    in.Read("horizontalSpeed", scroll.horizontalSpeed);
    in.Read("vertical", scroll.vertical);
    in.Read("verticalSpeed", scroll.verticalSpeed);
    // The data names the direction by text, so a new enumerator also needs a pair in this table.
    in.ReadEnum("direction", scroll.direction,
                {{"POSITIVE", UVMove::Direction::POSITIVE}, {"NEGATIVE", UVMove::Direction::NEGATIVE}});
  });
}

}  // namespace Tessera
