// The vocabulary that describes items: the layers of a cell, the areas of special
// eliminations, and three older item classifications that no behaviour depends on.
#pragma once

#include <cstdint>
#include <string_view>

namespace Tessera {

// The layers of a cell: floors at the bottom, pieces and stones in the middle, covers on top,
// and the four borders.
enum class LayerType : int32_t {
  NONE = 0,
  BOTTOM = 1,
  MIDDLE = 2,
  UP = 3,
  OUT_LEFT = 4,
  OUT_RIGHT = 5,
  OUT_UP = 6,
  OUT_BOTTOM = 7,
};

// The area a special elimination clears. There is no 7.
enum class EliminateType : int32_t {
  NONE = 0,
  SINGLE_HORIZONTAL = 1,  // a horizontal stripe
  SINGLE_VERTICAL = 2,    // a vertical stripe
  THREE_HORIZONTAL = 3,
  THREE_VERTICAL = 4,
  THREE_SUDOKU = 5,  // a bomb: the 3 x 3 block
  FIVE_SUDOKU = 6,
  SAME_COLOR = 8,  // a colourful piece
  ALL_ITEMS = 9,
  HORIZONTAL_VERTICAL = 10,
  CROSS_HORIZONTAL = 11,
  CROSS_VERTICAL = 12,
};

enum class ItemType : int32_t {
  NONE = 0,
  MATCH_ITEM = 1,
  OBSTACLE_1 = 2,
};

enum class CollectType : int32_t {
  NONE = 0,
  ITEM_1 = 1,
  ITEM_2 = 2,
  ITEM_3 = 3,
  ITEM_4 = 4,
  ITEM_5 = 5,
  ITEM_6 = 6,
  H_STRIPE_ITEM_1 = 7,
  H_STRIPE_ITEM_2 = 8,
  H_STRIPE_ITEM_3 = 9,
  H_STRIPE_ITEM_4 = 10,
  H_STRIPE_ITEM_5 = 11,
  H_STRIPE_ITEM_6 = 12,
  V_STRIPE_ITEM_1 = 13,
  V_STRIPE_ITEM_2 = 14,
  V_STRIPE_ITEM_3 = 15,
  V_STRIPE_ITEM_4 = 16,
  V_STRIPE_ITEM_5 = 17,
  V_STRIPE_ITEM_6 = 18,
  BOMB_ITEM_1 = 19,
  BOMB_ITEM_2 = 20,
  BOMB_ITEM_3 = 21,
  BOMB_ITEM_4 = 22,
  BOMB_ITEM_5 = 23,
  BOMB_ITEM_6 = 24,
};

// Type-name texts of the coloured pieces; "Config/ItemConfig" uses them as keys.
struct NormalItemType {
  static constexpr std::string_view NORMAL = "NORMAL_ITEM";
  static constexpr std::string_view H_STRIPE = "H_STRIPE_ITEM";
  static constexpr std::string_view V_STRIPE = "V_STRIPE_ITEM";
  static constexpr std::string_view PACKAGE = "PACKAGE_ITEM";
  static constexpr std::string_view BOMB = "BOMB_ITEM";
  static constexpr std::string_view _5STEP = "5STEP_ITEM";
  static constexpr std::string_view RANDOM = "RANDOM_ITEM";
};

}  // namespace Tessera
