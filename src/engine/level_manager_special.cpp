// Special eliminations: what a stripe, a bomb, a colourful piece, a booster or two specials swapped
// together clear, in which order, and with which sounds and effects. Colourful pieces are never
// set off by an area: they go only by their own swaps and colour hits.
#include <utility>
#include <vector>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "board/board_requests.h"
#include "board/match_item.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "effects/effect_manager.h"
#include "effects/effect_name.h"
#include "engine/level_manager.h"
#include "engine/level_requests.h"
#include "levels/item_id.h"
#include "runtime/core/object.h"
#include "runtime/tween/tweens.h"

namespace Tessera {

namespace {

constexpr float ROW_ANGLE = 0;
constexpr float COL_ANGLE = 90;
constexpr float DIAGONAL_ANGLE_1 = 45;
constexpr float DIAGONAL_ANGLE_2 = 135;

void PlaySound(std::string_view path) { LevelRequests::Game().PlaySound(path, 1.0f, true); }

void PlayStripe(rt::Vec3 at, float angle) {
  if (EffectManager* effects = EffectManager::Instance()) effects->PlayAnimation(EffectName::STRIPE, at, angle);
}

bool HoldsColourful(const Square& square) {
  const MiddleItem* middle = square.MiddleItem();
  return middle != nullptr && middle->id() == ITEM_ID::COLORFUL_ITEM;
}

// One hit of an area. The crushing piece is the middle piece of `crushFrom` (none without it),
// read at the moment of the hit: earlier hits of the same area may have changed it.
void Hit(Square& square, CrashType type, const rt::Ref<Square>& crushFrom) {
  if (HoldsColourful(square)) return;
  const Square* from = crushFrom.Get();
  square.OnInternalCrash(type, from != nullptr ? from->MiddleItem() : nullptr);
}

// Hits the squares in order. A hit can set off another special whose area runs at once, so the
// squares are held by handle.
void HitAll(const std::vector<Square*>& squares, CrashType type, const rt::Ref<Square>& crushFrom) {
  const std::vector<rt::Ref<Square>> handles(squares.begin(), squares.end());
  for (const rt::Ref<Square>& handle : handles) {
    if (Square* square = handle.Get()) Hit(*square, type, crushFrom);
  }
}

// The three rows (above, through, below) or three columns (left, through, right) of one wave of
// a stripe and a bomb swapped together, each with its sweep; lines off the board are left out.
void SweepThree(LevelManager& level, Square& target, bool rows) {
  const rt::Ref<Square> centre(&target);
  const rt::Vec3 position = target.transform().position();
  for (int32_t d : {-1, 0, 1}) {
    const float offset = static_cast<float>(d) * Square::CELL_PITCH;
    if (rows) {
      const int32_t row = target.row() + d;
      if (row < 0 || row >= level.maxRows()) continue;
      HitAll(level.GetRowSquares(row, target.col(), true), CrashType::STRIPE, centre);
      PlayStripe(position - rt::Vec3{0, offset, 0}, ROW_ANGLE);  // row 0 is at the top
    } else {
      const int32_t col = target.col() + d;
      if (col < 0 || col >= level.maxCols()) continue;
      HitAll(level.GetColSquares(target.row(), col, true), CrashType::STRIPE, centre);
      PlayStripe(position + rt::Vec3{offset, 0, 0}, COL_ANGLE);
    }
  }
}

// First three lines one way at once, the other three SECOND_WAVE_DELAY later. The board waits in
// between (tween flag), so nothing falls into the first wave's holes before the second.
void SweepTwoWaves(LevelManager& level, Square& target, bool rowsFirst) {
  PlaySound(LevelManager::SOUND_TOOL_BOMB_LINE);
  SweepThree(level, target, rowsFirst);
  level.m_TweenFlag = true;
  const rt::Ref<LevelManager> self(&level);
  const rt::Ref<Square> centre(&target);
  rt::Sequence wave = rt::Tweens::NewSequence();
  wave.AppendInterval(LevelManager::SECOND_WAVE_DELAY).AppendCallback([self, centre, rowsFirst] {
    LevelManager* manager = self.Get();
    Square* square = centre.Get();
    if (manager == nullptr || square == nullptr) return;
    PlaySound(LevelManager::SOUND_TOOL_BOMB_LINE);
    SweepThree(*manager, *square, !rowsFirst);
  });
  wave.OnUpdate([self] {
        if (LevelManager* manager = self.Get()) manager->m_TweenFlag = true;
      })
      .OnComplete([self] {
        if (LevelManager* manager = self.Get()) manager->m_TweenFlag = false;
      });
  wave.SetLink(level);
}

void Blast(LevelManager& level, Square& target, int32_t radius) {
  HitAll(level.GetSudokuSquares(&target, radius), CrashType::SUDOKU, rt::Ref<Square>(&target));
  if (EffectManager* effects = EffectManager::Instance()) {
    effects->PlayParticle(EffectName::BOMB, target.transform().position());
  }
  AppFacade::Instance().SendMessageCommand(NotiConst::CAMERA_SHAKE);
}

// Lights fly to every piece of the source piece's colour; when they are done each is hit and its
// neighbours are hit from outside. Nothing when the source holds no matchable piece.
void ClearColour(LevelManager& level, Square& target, Square* source) {
  const auto* partner = source != nullptr ? dynamic_cast<const MatchItem*>(source->MiddleItem()) : nullptr;
  if (partner == nullptr) return;
  const std::vector<Square*> listed = level.GetSquareByColor(partner->color);
  level.m_TweenFlag = true;
  std::vector<rt::Ref<Square>> squares(listed.begin(), listed.end());
  const rt::Ref<LevelManager> self(&level);
  const rt::Ref<Square> from(source);
  BoardRequests::Get().effects().PlayColorfulEffect(&target, listed, [self, from, squares = std::move(squares)] {
    LevelManager* manager = self.Get();
    if (manager == nullptr) return;
    for (const rt::Ref<Square>& handle : squares) {
      Square* square = handle.Get();
      if (square == nullptr) continue;
      Hit(*square, CrashType::COLORFUL, from);
      for (Square* neighbour : manager->GetNeighbors(square, true)) neighbour->OnExternalCrash(CrashType::COLORFUL);
    }
    manager->m_TweenFlag = false;
  });
}

}  // namespace

void LevelManager::SpecialEliminate(Square* target, EliminateType type, Square* source) {
  if (target == nullptr) return;
  const rt::Ref<Square> self(target);
  const rt::Ref<Square> none;
  const int32_t row = target->row();
  const int32_t col = target->col();
  const rt::Vec3 position = target->transform().position();
  switch (type) {
    case EliminateType::SINGLE_HORIZONTAL:
      HitAll(GetRowSquares(row, col, true), CrashType::STRIPE, self);
      PlayStripe(position, ROW_ANGLE);
      return;
    case EliminateType::SINGLE_VERTICAL:
      HitAll(GetColSquares(row, col, true), CrashType::STRIPE, self);
      PlayStripe(position, COL_ANGLE);
      return;
    case EliminateType::THREE_HORIZONTAL:
      SweepTwoWaves(*this, *target, true);
      return;
    case EliminateType::THREE_VERTICAL:
      SweepTwoWaves(*this, *target, false);
      return;
    case EliminateType::THREE_SUDOKU:
      Blast(*this, *target, 1);
      return;
    case EliminateType::FIVE_SUDOKU:
      PlaySound(SOUND_TOOL_BOMB);
      PlaySound(SOUND_TOOL_BOMB);
      Blast(*this, *target, 2);
      return;
    case EliminateType::SAME_COLOR:
      ClearColour(*this, *target, source);
      return;
    case EliminateType::ALL_ITEMS:
      HitAll(GetAllSquares(), CrashType::COLORFUL, none);
      return;
    case EliminateType::HORIZONTAL_VERTICAL:
      PlaySound(SOUND_TOOL_BOMB_LINE);
      HitAll(GetHorizontalAndVerticalSquares(row, col), CrashType::STRIPE, none);
      PlayStripe(position, ROW_ANGLE);
      PlayStripe(position, COL_ANGLE);
      return;
    case EliminateType::CROSS_HORIZONTAL:
    case EliminateType::CROSS_VERTICAL: {
      const bool horizontal = type == EliminateType::CROSS_HORIZONTAL;
      PlaySound(SOUND_TOOL_BOMB_LINE);
      std::vector<Square*> squares = GetCrossSquares(row, col, Diagonals::BOTH);
      for (Square* square : horizontal ? GetRowSquares(row, col, false) : GetColSquares(row, col, false)) {
        squares.push_back(square);
      }
      HitAll(squares, CrashType::STRIPE, none);
      PlayStripe(position, horizontal ? ROW_ANGLE : COL_ANGLE);
      PlayStripe(position, DIAGONAL_ANGLE_1);
      PlayStripe(position, DIAGONAL_ANGLE_2);
      return;
    }
    default:
      return;
  }
}

}  // namespace Tessera
