// The named effects. Each name is also the resource name of the effect's template and the name of
// its pool; the praise words are made fresh each time and are not pooled.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Tessera {

struct EffectName {
  static constexpr std::string_view STRIPE = "effect_hengshuxiao_1";   // row, column and diagonal sweeps
  static constexpr std::string_view SYNTHETISE = "effect_synthetise";  // on a piece turning special
  static constexpr std::string_view BOMB = "effect_bomb";              // centre of a bomb blast
  static constexpr std::string_view WARP_GATE = "effect_WarpGate";
  static constexpr std::string_view COLORFUL = "effect_same_01";        // the colourful burst
  static constexpr std::string_view SAME_02 = "effect_same_02";         // spark at a lightning's end
  static constexpr std::string_view SAME_03 = "effect_same_03";         // when the lightning ends
  static constexpr std::string_view COLORFUL_FLY = "effect_lineflash";  // one lightning line
  static constexpr std::string_view GIFT_BOMB = "effect_lihe";
  static constexpr std::string_view COMBO_WROD = "combo_word";        // "Prefabs/combo_word1" … 4
  static constexpr std::string_view MOVE_BONUS = "move_bonus";        // bonus time begins
  static constexpr std::string_view NO_MATCHES = "No_more_matching";  // no move is left
  static constexpr std::string_view BUBBLE = "effect_paopao_";        // not used
  static constexpr std::string_view FireWorks = "effect_fireworks_bomb";
};

// A pooled effect of the table: its name and how many idle copies its pool keeps.
struct PooledEffect {
  std::string_view name;
  int32_t limit = 0;
};

// The pooled effects, in the order their pools are made (templates under "Effects/Common/").
inline constexpr std::array<PooledEffect, 10> POOLED_EFFECTS = {{
    {EffectName::STRIPE, 100},
    {EffectName::SYNTHETISE, 81},
    {EffectName::BOMB, 81},
    {EffectName::WARP_GATE, 81},
    {EffectName::COLORFUL, 81},
    {EffectName::COLORFUL_FLY, 181},
    {EffectName::GIFT_BOMB, 81},
    {EffectName::FireWorks, 5},
    {EffectName::SAME_03, 100},
    {EffectName::SAME_02, 100},
}};

}  // namespace Tessera
