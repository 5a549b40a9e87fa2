/*
 * Answers questions about the board by walking a fresh list of its squares, and decides which
 * BoardWorld the current App uses. Get falls back to a do-nothing world, so callers need no null
 * test. The progress guards use templates that stop early instead of collecting items. HitInTurn
 * is a routine that hits squares over time and holds the tween flag meanwhile, which
 * IsTweeningDone takes into account.
 */
#include "board/board_world.h"

#include <algorithm>

#include "board/board_requests.h"
#include "board/bottom_item.h"
#include "board/cover_item.h"
#include "board/match_item.h"
#include "board/out_item.h"
#include "board/square.h"

namespace Tessera {

namespace {

// No game: no board, and nothing it is told changes anything.
class NoBoard final : public BoardWorld {
 public:
  Square* GetSquare(int32_t, int32_t) const override { return nullptr; }
  std::vector<Square*> GetAllSquares() const override { return {}; }
  rt::GameObject* itemsRoot() const override { return nullptr; }
  int32_t ColorLimit() const override { return 0; }
  void SetGameState(Tessera::GameState) override {}
  void SetTweenFlag(bool) override {}
  bool TweenFlag() const override { return false; }
  int64_t CurrentCombo() const override { return 0; }
  void Add5() override {}
  bool CheckOnTheExit(const Square*) const override { return false; }
  void SetVirusGrowFlag(bool) override {}
  // True whatever SetVirusGrowFlag was told, while the other queries here answer null, empty, zero
  // or false.
  bool GetVirusGrowFlag() const override { return true; }
  void ShundXuInternalCrashItem(std::vector<Square*>, float) override {}
};

// The layers a square's items lie on, bottom to top, then the borders; empty slots skipped.
template <typename Visit>
void ForEachItem(const Square& square, Visit visit) {
  // The casts give the braced list a single element type; with three different pointer types it
  // would not compile.
  for (Item* item : {static_cast<Item*>(square.BottomItem()), static_cast<Item*>(square.MiddleItem()),
                     static_cast<Item*>(square.CoverItem())}) {
    if (item != nullptr) visit(*item);
  }
  for (Border border : kBorders) {
    if (OutItem* item = square.OutItems(border)) visit(*item);
  }
}

// Whether an item, or a middle item, of the board answers `test`. The board's settling asks these
// every frame, so no list is made.
template <typename Test>
bool AnyItem(const BoardWorld& world, Test test) {
  for (const Square* square : world.GetAllSquares()) {
    bool found = false;
    // ForEachItem can't be stopped midway, so `found ||` skips the test for the rest of this
    // square's items, and the walk over the board ends after the square.
    ForEachItem(*square, [&](const Item& item) { found = found || test(item); });
    if (found) return true;
  }
  return false;
}

template <typename Test>
bool AnyMiddleItem(const BoardWorld& world, Test test) {
  for (const Square* square : world.GetAllSquares()) {
    if (const MiddleItem* middle = square->MiddleItem(); middle != nullptr && test(*middle)) return true;
  }
  return false;
}

}  // namespace

BoardWorld& BoardWorld::Get() {
  // One object serves the whole process, whichever App is current; that works because it keeps no
  // state.
  static NoBoard none;
  BoardWorld* world = BoardRequests::Get().world();
  return world != nullptr ? *world : none;
}

void InstallBoardWorld(BoardWorld& world) {
  if (BoardRequests::Get().world() == nullptr) BoardRequests::Get().SetWorld(&world);
}

void UninstallBoardWorld(const BoardWorld& world) {
  // TryCurrent and Find, unlike BoardRequests::Get, neither need a running App nor create the
  // service, so a world may be destroyed during or after teardown. Comparing addresses keeps a
  // second world that was never installed from clearing the first.
  rt::App* app = rt::App::TryCurrent();
  BoardRequests* requests = app != nullptr ? app->Find<BoardRequests>() : nullptr;
  if (requests != nullptr && requests->world() == &world) requests->SetWorld(nullptr);
}

// Rows grow downwards, so up is row - 1. From (0, 3) this asks for (-1, 3), which GetSquare
// answers with null as it lies outside the grid; the other neighbours rely on that too.
Square* BoardWorld::GetUpNeighbor(const Square* target) const {
  return target != nullptr ? GetSquare(target->row() - 1, target->col()) : nullptr;
}
Square* BoardWorld::GetBottomNeighbor(const Square* target) const {
  return target != nullptr ? GetSquare(target->row() + 1, target->col()) : nullptr;
}
Square* BoardWorld::GetLeftNeighbor(const Square* target) const {
  return target != nullptr ? GetSquare(target->row(), target->col() - 1) : nullptr;
}
Square* BoardWorld::GetRightNeighbor(const Square* target) const {
  return target != nullptr ? GetSquare(target->row(), target->col() + 1) : nullptr;
}
// The diagonals change both indices: from (4, 4), LU is (3, 3), LB is (5, 3), RU is (3, 5) and RB
// is (5, 5).
Square* BoardWorld::GetLUNeighbor(const Square* target) const {
  return target != nullptr ? GetSquare(target->row() - 1, target->col() - 1) : nullptr;
}
Square* BoardWorld::GetLBNeighbor(const Square* target) const {
  return target != nullptr ? GetSquare(target->row() + 1, target->col() - 1) : nullptr;
}
Square* BoardWorld::GetRUNeighbor(const Square* target) const {
  return target != nullptr ? GetSquare(target->row() - 1, target->col() + 1) : nullptr;
}
Square* BoardWorld::GetRBNeighbor(const Square* target) const {
  return target != nullptr ? GetSquare(target->row() + 1, target->col() + 1) : nullptr;
}

std::vector<Item*> BoardWorld::GetAllItems() const {
  std::vector<Item*> items;
  for (const Square* square : GetAllSquares()) ForEachItem(*square, [&items](Item& item) { items.push_back(&item); });
  return items;
}

std::vector<MiddleItem*> BoardWorld::GetAllMiddleItems(bool sort) const {
  std::vector<Square*> squares = GetAllSquares();
  if (sort) {
    // Squares that compare equal keep their row-major order. A square compared with itself has to
    // give false for the sort to be valid, which `a != b` ensures whatever CompareTo says.
    std::stable_sort(squares.begin(), squares.end(),
                     [](const Square* a, const Square* b) { return a != b && a->CompareTo(*b) < 0; });
  }
  std::vector<MiddleItem*> items;
  for (const Square* square : squares) {
    if (MiddleItem* middle = square->MiddleItem()) items.push_back(middle);
  }
  return items;
}

std::vector<Item*> BoardWorld::GetAllItemByID(ITEM_ID id, bool includeDestroying) const {
  std::vector<Item*> items;
  for (const Square* square : GetAllSquares()) {
    for (Item* item : {static_cast<Item*>(square->BottomItem()), static_cast<Item*>(square->MiddleItem()),
                       static_cast<Item*>(square->CoverItem())}) {
      // Border items are not looked at, so an id that lies only on a border gives an empty list.
      if (item != nullptr && item->id() == id && (includeDestroying || !item->destroying)) items.push_back(item);
    }
  }
  return items;
}

std::vector<MatchItem*> BoardWorld::GetAllMatchItem(bool includeDestroying) const {
  std::vector<MatchItem*> items;
  for (MiddleItem* middle : GetAllMiddleItems(false)) {
    auto* piece = dynamic_cast<MatchItem*>(middle);
    // The cast gives null for a middle item of another class, which drops it here.
    if (piece != nullptr && !piece->isFalling && (includeDestroying || !piece->destroying)) items.push_back(piece);
  }
  return items;
}

std::vector<MiddleItem*> BoardWorld::GetAllNormalMatchItem(bool includeDestroying) const {
  std::vector<MiddleItem*> items;
  for (MiddleItem* middle : GetAllMiddleItems(false)) {
    // Chosen by IsSpecial() and not by class, hence the list of MiddleItem pointers.
    if (!middle->isFalling && middle->IsSpecial() && (includeDestroying || !middle->destroying)) items.push_back(middle);
  }
  return items;
}

std::vector<Square*> BoardWorld::GetSquareByColor(int32_t color) const {
  std::vector<Square*> squares;
  for (Square* square : GetAllSquares()) {
    const auto* piece = dynamic_cast<const MatchItem*>(square->MiddleItem());
    // Null both for an empty square and for an item that isn't a matchable piece. Falling and
    // destroying pieces do count here, unlike in GetAllMatchItem.
    if (piece != nullptr && piece->color == color) squares.push_back(square);
  }
  return squares;
}

bool BoardWorld::IsAllItemsFallFinish() const {
  return !AnyMiddleItem(*this, [](const MiddleItem& item) { return item.isFalling; });
}

bool BoardWorld::IsSwitchingDone() const {
  return !AnyMiddleItem(*this, [](const MiddleItem& item) { return item.isSwitching; });
}

bool BoardWorld::IsDestroyingDone() const {
  // Looks at bottom, cover and border items as well, so a single cover still being destroyed keeps
  // this false.
  return !AnyItem(*this, [](const Item& item) { return item.destroying; });
}

bool BoardWorld::IsTweeningDone() const {
  // The flag covers the pauses between the hits of HitInTurn, when perhaps no item is tweening;
  // testing it first also saves the walk.
  return !TweenFlag() && !AnyItem(*this, [](const Item& item) { return item.tweening; });
}

// The list is taken by value so that it lives in the routine's own frame: a reference could dangle
// after the first wait. The squares are handles because one may be destroyed during a wait, and
// Get then gives null.
rt::Routine BoardWorld::HitInTurn(std::vector<rt::Ref<Square>> squarelist, float time) {
  SetTweenFlag(true);
  for (const rt::Ref<Square>& handle : squarelist) {
    Square* square = handle.Get();
    if (square == nullptr) continue;
    const MiddleItem* middle = square->MiddleItem();
    // Checked when the square's turn comes, not up front, as earlier hits may have removed or
    // begun destroying its item.
    if (middle == nullptr || middle->destroying) continue;
    square->OnInternalCrash(CrashType::MATCH, nullptr);
    // Also waits after the last hit, so the flag drops `time` seconds later. With three squares,
    // the second empty, and 0.1 s, the hits come at 0 and 0.1 s and the flag clears at about 0.2
    // s.
    co_await rt::Seconds{time};
  }
  SetTweenFlag(false);
}

}  // namespace Tessera
