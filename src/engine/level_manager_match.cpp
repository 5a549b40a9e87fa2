// Match detection: what a finished swap does, lines of three or more and the shapes that make
// specials, and the destruction of a matched group with the hits it gives its neighbours.
#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "board/animation_name.h"
#include "board/board_requests.h"
#include "board/colorful_item.h"
#include "board/item_factory.h"
#include "board/match_item.h"
#include "board/square.h"
#include "effects/effect_name.h"
#include "engine/ai.h"
#include "engine/level_manager.h"
#include "engine/level_requests.h"
#include "engine/match_type.h"
#include "levels/item_id.h"
#include "runtime/log/debug.h"

namespace Tessera {

namespace {

// True for just the three kinds that CombinationOf has rows for, so both pieces must pass this
// before its table is read.
bool IsStripeOrBomb(const MatchItem& piece) {
  return piece.kinds == MatchItem::ROW_STRIPE || piece.kinds == MatchItem::COL_STRIPE || piece.kinds == MatchItem::BOMB;
}

// The area two specials swapped together clear, by the kind of the piece selected first and of
// its partner (1 row stripe, 2 column stripe, 3 bomb).
EliminateType CombinationOf(int32_t selected, int32_t partner) {
  using enum EliminateType;
  // The table is symmetric, so the order of the swap decides only where the area is centred, not
  // its shape.
  static constexpr EliminateType kTable[3][3] = {{CROSS_HORIZONTAL, HORIZONTAL_VERTICAL, THREE_HORIZONTAL},
                                                 {HORIZONTAL_VERTICAL, CROSS_VERTICAL, THREE_VERTICAL},
                                                 {THREE_HORIZONTAL, THREE_VERTICAL, FIVE_SUDOKU}};
  // Kinds start at 1 and are not checked here. A row stripe (1) with a bomb (3) reads
  // kTable[0][2], THREE_HORIZONTAL; a kind outside 1 to 3 would read past the table.
  return kTable[selected - 1][partner - 1];
}

// The special piece a swap's group of this match type becomes.
ITEM_ID SpecialIdOf(MatchType type) {
  // NONE and LINE would also end up as a bomb through the default, so HandleMatchType handles both
  // before asking.
  switch (type) {
    case MatchType::ROW_STRIPE:
      return ITEM_ID::ROW_ITEM;
    case MatchType::COL_STRIPE:
      return ITEM_ID::COL_ITEM;
    case MatchType::COLORFUL:
      return ITEM_ID::COLORFUL_ITEM;
    default:
      return ITEM_ID::BOMB_ITEM;
  }
}

bool Contains(const std::vector<Square*>& list, const Square* square) {
  return std::find(list.begin(), list.end(), square) != list.end();
}

// The board's requests answered by the running engine.
class EngineAnswers final : public MatchEngineRequests {
 public:
  // Looks the manager up at each call, so the installed object holds no pointer to it that could
  // go stale.
  void SpecialEliminate(Square* target, EliminateType type, Square* source) override {
    LevelManager::Instance().SpecialEliminate(target, type, source);
  }
  void CheckSwitchType(Square& beSelect, Square& beSwitch) override {
    LevelManager::Instance().CheckSwitchType(beSelect, beSwitch);
  }
};

}  // namespace

void LevelManager::InstallMatchEngine() { BoardRequests::Get().SetMatchEngine(std::make_shared<EngineAnswers>()); }

// Decides what a finished swap does. Two stripes or bombs combine, a colourful item that accepts
// its partner acts on it, and everything else, such as a stripe with a plain piece, must form a
// line or shape or be swapped back.
void LevelManager::CheckSwitchType(Square& beSelect, Square& beSwitch) {
  MiddleItem* p = beSelect.MiddleItem();
  MiddleItem* q = beSwitch.MiddleItem();
  auto* pieceP = dynamic_cast<MatchItem*>(p);
  auto* pieceQ = dynamic_cast<MatchItem*>(q);
  if (pieceP != nullptr && pieceQ != nullptr) {
    if (IsStripeOrBomb(*pieceP) && IsStripeOrBomb(*pieceQ)) {
      CombineSpecials(beSelect, beSwitch);
    } else {
      FindSwitchMatch(beSelect, beSwitch);
    }
    return;
  }
  ColorfulItem* colourful = nullptr;
  Item* partner = nullptr;
  // The first-selected piece is asked first, so if both are colourful and it accepts, it is the
  // one that acts.
  if (auto* first = dynamic_cast<ColorfulItem*>(p); first != nullptr && first->CheckSwitchWithItem(q)) {
    colourful = first;
    partner = q;
  } else if (auto* second = dynamic_cast<ColorfulItem*>(q); second != nullptr && second->CheckSwitchWithItem(p)) {
    colourful = second;
    partner = p;
  } else {
    FindSwitchMatch(beSelect, beSwitch);
    return;
  }
  p->OnMoveFinished();
  q->OnMoveFinished();
  colourful->SwitchWithItem(partner);
  // This path spends the move itself because it doesn't go through FindSwitchMatch, which does so
  // for ordinary matches.
  SpendMove();
}

// Both specials leave as plain pieces of their colour, which go as a match; the combined area is
// centred on the square the first-selected piece has moved to.
void LevelManager::CombineSpecials(Square& beSelect, Square& beSwitch) {
  // The casts are unchecked: CheckSwitchType has already established that both squares hold a
  // MatchItem.
  auto& p = static_cast<MatchItem&>(*beSelect.MiddleItem());
  auto& q = static_cast<MatchItem&>(*beSwitch.MiddleItem());
  // Taken before the loop below puts plain pieces on the squares; p and q are not used after that
  // point.
  const EliminateType type = CombinationOf(p.kinds, q.kinds);
  p.OnMoveFinished();
  q.OnMoveFinished();
  for (Square* square : {&beSelect, &beSwitch}) {
    const MiddleItem& special = *square->MiddleItem();
    auto record = std::make_shared<BaseItemData>(ITEM_ID::MATCH_ITEM, special.color, special.life);
    if (Item* plain = ItemFactory::Instance().CreateItem(std::move(record))) square->AddItem(plain);
  }
  // With both squares in one list, neither hits the other as an outside neighbour.
  DestroyByMatchItems({&beSelect, &beSwitch});
  BoardRequests::Get().engine().SpecialEliminate(&beSelect, type, nullptr);
  SpendMove();
}

// Each path that uses up a move ends here once; a swap that is undone never does. The count may go
// below zero and stops only at INT32_MIN, where another decrement would overflow.
void LevelManager::SpendMove() {
  if (!gameData) return;
  if (gameData->remainStep > INT32_MIN) --gameData->remainStep;
  GameRequests& outside = LevelRequests::Game();
  outside.ResetTips();
  outside.ResetGuide();
  // The message carries a plain, non-owning pointer to the game data, so a receiver must any_cast
  // to exactly that pointer type and not keep it beyond the data's life.
  AppFacade::Instance().SendMessageCommand(NotiConst::UPDATE_MOVES, std::any(gameData.get()));
}

// Both groups are found and typed before either is destroyed, since clearing the first would
// change what the second search sees. The result is true for an undone swap as well, so it doesn't
// tell whether there was a match.
bool LevelManager::FindSwitchMatch(Square& beSelect, Square& beSwitch) {
  const std::vector<Square*> g1 = beSelect.FindMatchAround(FindSeparating::NONE, 3);
  const std::vector<Square*> g2 = beSwitch.FindMatchAround(FindSeparating::NONE, 3);
  const MatchType t1 = CheckMatchType(g1);
  const MatchType t2 = CheckMatchType(g2);
  // One matching side is enough to keep the swap. With none, the pieces go back, and neither the
  // move count nor the combo changes.
  if (t1 == MatchType::NONE && t2 == MatchType::NONE) {
    SetGameState(GameState::RESWITCHING);
    HandleItemReSwitch(&beSelect, &beSwitch);
    return true;
  }
  if (MiddleItem* moved = beSelect.MiddleItem()) moved->OnMoveFinished();
  if (MiddleItem* moved = beSwitch.MiddleItem()) moved->OnMoveFinished();
  HandleMatchType(g1, beSelect, t1);
  HandleMatchType(g2, beSwitch, t2);
  SetGameState(GameState::DESTROYING);
  // Raised before the sound is named, so a swap made at matchCombo 0 plays combo 1.
  if (gameData && gameData->matchCombo < INT32_MAX) ++gameData->matchCombo;
  // A swap's own combo sound is not capped, unlike a cascade's.
  const int32_t combo = gameData ? gameData->matchCombo : 1;
  LevelRequests::Game().PlaySound(std::string(SOUND_COMBO) + std::to_string(combo), 1.0f, true);
  SpendMove();
  return true;
}

// Reduces the group to its size and two facts about its shape. Four in a row give (4, true, true),
// five in an L give (5, false, false), and an empty group gives (0, false, false).
MatchType LevelManager::CheckMatchType(const std::vector<Square*>& squarelist) {
  const bool inOneRow = InTheSameRow(squarelist);
  return MatchTypeOf(squarelist.size(), inOneRow || InTheSameCol(squarelist), inOneRow);
}

void LevelManager::HandleMatchType(const std::vector<Square*>& squarelist, Square& target, MatchType type) {
  if (type == MatchType::NONE) return;
  if (type == MatchType::LINE) {
    DestroyByMatchItems(squarelist);
    return;
  }
  LevelRequests::Game().PlaySound(SOUND_CREATE, 1.0f, true);
  // The colour is read before the group is destroyed, because the target's own piece normally goes
  // with it.
  const MiddleItem* piece = target.MiddleItem();
  const int32_t colour = piece != nullptr ? piece->color : 0;
  DestroyByMatchItems(squarelist);
  Item* special = ItemFactory::Instance().CreateItem(std::make_shared<BaseItemData>(SpecialIdOf(type), colour, 1));
  if (special == nullptr) return;
  // Added after the destruction, so the new special is not hit by the match that made it. If it
  // can't be created, the group is gone all the same.
  target.AddItem(special);
  special->PlayAnimation(AnimationName::CHANGE_TO_STRIPE);
}

bool LevelManager::InTheSameRow(const std::vector<Square*>& squarelist) {
  // all_of is true for an empty list, so without this test an empty group would count as a row.
  if (squarelist.empty()) return false;
  const int32_t row = squarelist.front()->row();
  return std::all_of(squarelist.begin(), squarelist.end(), [row](const Square* s) { return s->row() == row; });
}

bool LevelManager::InTheSameCol(const std::vector<Square*>& squarelist) {
  if (squarelist.empty()) return false;
  const int32_t col = squarelist.front()->col();
  return std::all_of(squarelist.begin(), squarelist.end(), [col](const Square* s) { return s->col() == col; });
}

// The map is shared by all searches of one pass. A square already in it is not searched from
// again, which keeps one group from being listed once per member; clearing it first drops the
// marks of the last pass.
std::vector<std::vector<Square*>> LevelManager::GetMatch(FindSeparating separating, int32_t matchs) {
  _globalMatchMap.clear();
  std::vector<std::vector<Square*>> groups;
  for (Square* square : GetAllSquares()) {
    if (_globalMatchMap.Contains(square)) continue;
    std::vector<Square*> group = square->FindMatchAround(separating, matchs, &_globalMatchMap);
    // The size is cast so that the comparison is signed; compared as unsigned, a negative matchs
    // would turn into a huge number and reject every group.
    if (static_cast<int64_t>(group.size()) >= matchs) groups.push_back(std::move(group));
  }
  return groups;
}

void LevelManager::DestroyByMatchItems(const std::vector<Square*>& destroyList) {
  for (Square* square : destroyList) {
    // Tested at each square's turn, so one that holds no match piece by then is passed over and
    // its neighbours get no hit from it.
    if (square == nullptr || dynamic_cast<MatchItem*>(square->MiddleItem()) == nullptr) continue;
    // A neighbour next to several squares of the group is hit once for each.
    for (Square* neighbour : GetNeighbors(square, true)) {
      // Members of the group are left out. For (4,2), (4,3) and (4,4) on an open board, the three
      // squares above, the three below and the two at the ends get one hit each, eight in all.
      if (!Contains(destroyList, neighbour)) neighbour->OnExternalCrash(CrashType::MATCH);
    }
    square->OnInternalCrash(CrashType::MATCH, nullptr);
  }
  // Sent once per list, after the whole group has been hit, not once per square.
  AppFacade::Instance().SendMessageCommand(NotiConst::UPDATE_SCORE);
}

// The order is up, bottom, left, right. With safe false the missing ones stay in as null, so there
// are four entries and the index tells the side; with safe true the list may be shorter.
std::vector<Square*> LevelManager::GetNeighbors(const Square* target, bool safe) const {
  std::vector<Square*> neighbours;
  for (Square* neighbour : {GetUpNeighbor(target), GetBottomNeighbor(target), GetLeftNeighbor(target),
                            GetRightNeighbor(target)}) {
    if (neighbour != nullptr || !safe) neighbours.push_back(neighbour);
  }
  return neighbours;
}

// When the word has gone, the move finder rearranges the board.
void LevelManager::NoMatches() {
  LevelRequests::Game().PopPraiseWord(EffectName::NO_MATCHES, 0, [] { AI::Instance().OnFindNewMatch(); });
}

}  // namespace Tessera
