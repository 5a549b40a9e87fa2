/*
 * Checks what a camera draws and in what order, how cameras themselves are ordered, how sprite
 * masks hide pixels, and what bounds a sprite covers. CollectDrawList gathers the visible sprites
 * and particle systems of a scene, sorted for one camera. Masks are gathered separately by
 * CollectMasks and then consulted point by point through IsVisibleThroughMasks.
 */
#include "runtime/render/draw_list.h"

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/render/sorting_layers.h"
#include "runtime/render/sprite_mask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

// Gives each test its own scene with one camera and a shared 10 × 10 sprite. Tests add named
// objects and compare the names in drawing order, back to front.
class DrawListTest : public ::testing::Test {
 protected:
  SpriteRenderer& AddSprite(GameObject& object, int order, std::string layer = "Default") {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = sprite_;
    renderer.sortingOrder = order;
    renderer.sortingLayerName = std::move(layer);
    return renderer;
  }
  std::vector<std::string> DrawnNames(const Camera& camera) {
    std::vector<std::string> names;
    for (const DrawEntry& entry : CollectDrawList(app_.scene(), camera)) {
      // An entry refers to either a sprite or a particle system, with the sprite pointer null for
      // the latter. The casts give both branches the common base type the conditional needs.
      const Component* component = entry.sprite != nullptr ? static_cast<const Component*>(entry.sprite)
                                                           : static_cast<const Component*>(entry.particles);
      names.push_back(component->gameObject().name());
    }
    return names;
  }

  // Must stay ahead of camera_, whose initialiser creates an object in this app's scene; members
  // are initialised in declaration order.
  App app_;
  SpritePtr sprite_ = Sprite::FromTexture(Texture::Create(10, 10));
  Camera& camera_ = app_.scene().CreateObject("camera").AddComponent<Camera>();
};

TEST_F(DrawListTest, SortsByLayerThenOrderThenHierarchy) {
  SortingLayers::Get().Define({"Background", "Default", "Effects"});
  GameObject& board = app_.scene().CreateObject("board");
  AddSprite(board, 5);
  AddSprite(board.AddChild("piece"), 5);
  AddSprite(board.AddChild("stone"), 5);
  AddSprite(board.AddChild("floor"), -1);
  AddSprite(app_.scene().CreateObject("background"), 100, "Background");
  AddSprite(app_.scene().CreateObject("spark"), -50, "Effects");
  AddSprite(app_.scene().CreateObject("unknown layer"), 0, "Nowhere");
  // The layer outranks the order: "background" comes first despite order 100 and "spark" last
  // despite -50. An undefined layer name sorts as Default, so "unknown layer" with order 0 falls
  // between floor (-1) and board (5). The three sprites of order 5 keep their hierarchy order,
  // parent before children.
  EXPECT_EQ(DrawnNames(camera_),
            (std::vector<std::string>{"background", "floor", "unknown layer", "board", "piece", "stone", "spark"}));
}

// Each object but the first is left out for one reason: a disabled renderer, no sprite, an
// inactive parent, or a layer the camera's mask lacks.
TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen) {
  AddSprite(app_.scene().CreateObject("shown"), 0);
  AddSprite(app_.scene().CreateObject("disabled"), 0).SetEnabled(false);
  AddSprite(app_.scene().CreateObject("no sprite"), 0).sprite = nullptr;
  GameObject& hidden = app_.scene().CreateObject("hidden parent");
  AddSprite(hidden.AddChild("child"), 0);
  hidden.SetActive(false);
  GameObject& ui = app_.scene().CreateObject("ui");
  ui.SetLayer(5);
  AddSprite(ui, 0);
  camera_.cullingMask = ~(1u << 5);
  EXPECT_EQ(DrawnNames(camera_), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawListTest, ParticleSystemsWithLiveParticlesSortAmongSprites) {
  AddSprite(app_.scene().CreateObject("piece"), 10);
  // Only the burst of four at time 0 emits here, as the continuous rate is 0. Sorting order 5 puts
  // the system behind the piece at 10.
  ParticleSystem& burst = app_.scene().CreateObject("burst").AddComponent<ParticleSystem>(ParticleSystemDefinition{
      .playOnAwake = false, .emissionRate = 0, .bursts = {{0, 4}}, .sortingOrder = 5});
  EXPECT_EQ(DrawnNames(camera_), (std::vector<std::string>{"piece"})) << "nothing to draw before it plays";
  burst.Play();
  burst.Simulate(0.1f);
  EXPECT_EQ(DrawnNames(camera_), (std::vector<std::string>{"burst", "piece"}));
}

TEST_F(DrawListTest, CamerasDrawInDepthOrder) {
  camera_.depth = -1;
  Camera& ui = app_.scene().CreateObject("ui camera").AddComponent<Camera>();
  ui.depth = 10;
  Camera& board = app_.scene().CreateObject("board camera").AddComponent<Camera>();
  board.depth = 100;  // a selected booster lifts the board over the UI
  app_.scene().CreateObject("off").AddComponent<Camera>().SetEnabled(false);
  // Lower depth draws first, whatever the creation order, and the disabled camera is dropped.
  EXPECT_EQ(CamerasInDrawOrder(app_.scene()), (std::vector<const Camera*>{&camera_, &ui, &board}));
}

// The board mask: opaque where a cell exists. Here a 2 × 1 board of 1-unit cells with the right cell a hole.
TEST_F(DrawListTest, MaskInteractionClipsToOpaquePixels) {
  auto texture = Texture::Create(2, 1);
  texture->SetPixel(0, 0, Color32::OpaqueWhite());
  GameObject& maskObject = app_.scene().CreateObject("CellMask");
  SpriteMask& mask = maskObject.AddComponent<SpriteMask>();
  // At 1 pixel per unit with a centred pivot, the mask spans x from -1 to 1 and y from -0.5 to
  // 0.5. So (-0.5, 0) hits the opaque pixel, (0.5, 0) the hole, and (-0.5, 0.7) lies outside the
  // sprite.
  mask.sprite = Sprite::FromTexture(texture, {0.5f, 0.5f}, 1);
  SpriteRenderer& item = AddSprite(maskObject.AddChild("item"), 0);
  item.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  SpriteRenderer& outline = AddSprite(app_.scene().CreateObject("outline"), 0);
  outline.maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  SpriteRenderer& plain = AddSprite(app_.scene().CreateObject("plain"), 0);

  // The list holds pointers to the live masks, so the changes made to the mask below take effect
  // without collecting again.
  const std::vector<const SpriteMask*> masks = CollectMasks(app_.scene());
  ASSERT_EQ(masks.size(), 1u);
  const struct {
    Vec2 world;
    bool itemShows;
  } cases[] = {{{-0.5f, 0}, true}, {{0.5f, 0}, false}, {{-0.5f, 0.7f}, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsVisibleThroughMasks(item, c.world, masks), c.itemShows) << c.world.x << "," << c.world.y;
    EXPECT_EQ(IsVisibleThroughMasks(outline, c.world, masks), !c.itemShows);
    EXPECT_TRUE(IsVisibleThroughMasks(plain, c.world, masks));
  }

  maskObject.transform().SetLocalPosition({1, 0, 0});  // the mask moves with its object
  // With the mask one unit to the right, world x 0.5 is -0.5 in its local space, which is the
  // opaque cell.
  EXPECT_TRUE(IsVisibleThroughMasks(item, {0.5f, 0}, masks));

  // A custom range limits the mask to sorting orders above the back value up to and including the
  // front value. A sprite that shows only inside masks disappears when no mask applies to its
  // order.
  mask.isCustomRangeActive = true;
  mask.backSortingOrder = 0;
  mask.frontSortingOrder = 10;
  EXPECT_FALSE(IsVisibleThroughMasks(item, {0.5f, 0}, masks)) << "order 0 is outside (0, 10]";
  item.sortingOrder = 10;
  EXPECT_TRUE(IsVisibleThroughMasks(item, {0.5f, 0}, masks));
}

TEST_F(DrawListTest, RendererBoundsFollowTheTransform) {
  GameObject& object = app_.scene().CreateObject("piece");
  SpriteRenderer& renderer = AddSprite(object, 0);  // 10 × 10 pixels at 100 per unit: 0.1 units
  object.transform().SetLocalPosition({1, 2, 0});
  object.transform().SetLocalScale({2, 3, 1});
  object.transform().SetLocalRotation(90);
  // Scaling turns the 0.1 unit square into 0.2 × 0.3, and the quarter turn swaps the sides to 0.3
  // × 0.2. Centred on (1, 2), the box starts at 1 - 0.15 = 0.85 and 2 - 0.1 = 1.9.
  const Rect bounds = renderer.bounds();
  EXPECT_NEAR(bounds.x, 0.85f, 1e-5f);
  EXPECT_NEAR(bounds.y, 1.9f, 1e-5f);
  EXPECT_NEAR(bounds.width, 0.3f, 1e-5f);
  EXPECT_NEAR(bounds.height, 0.2f, 1e-5f);
}

}  // namespace
}  // namespace rt
