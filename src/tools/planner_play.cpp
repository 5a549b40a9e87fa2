/*
 * Forecasts what a swap would bring by playing it on a copy of the planner's board. PlannedSwaps
 * lists the candidates; TrySwap plays one of them either as a combination of specials or as
 * ordinary lines, and adds the cascades on request. Each way of playing feeds cells into a
 * Clearing, whose Run empties them, sets off the specials it meets and returns the summed worth.
 * Only PlayCascades lets pieces fall, so without it the resulting board still has its holes.
 */
#include "tools/planner_play.h"

#include <algorithm>
#include <array>

#include "engine/match_type.h"
#include "tools/autoplay_worth.h"

namespace Tessera::Tools {
namespace {

constexpr int32_t kCascadeRounds = 3;  // further rounds are too uncertain to count

// The bomb is included despite the name: these are the specials whose effect is an area around
// their own cell.
bool IsLineSpecial(PlannedSpecial special) {
  return special == PlannedSpecial::RowStripe || special == PlannedSpecial::ColStripe ||
         special == PlannedSpecial::Bomb;
}

// Without a line, `cells` is empty and the type is NONE. The colour is kept for the special that
// the group may leave behind.
struct Group {
  std::vector<BoardCell> cells;
  MatchType type = MatchType::NONE;
  int32_t colour = -1;
};

// The run of the colour at `cell` along (dr, dc), the cell itself included.
std::vector<BoardCell> RunThrough(const PlannerBoard& board, BoardCell cell, int32_t dr, int32_t dc) {
  const int32_t colour = board.At(cell).colour;
  // The cell itself comes first, and GroupAt relies on that when it joins two runs. The cell must
  // be Matchable, since its colour is what the run is compared with.
  std::vector<BoardCell> run{cell};
  for (const int32_t sign : {-1, 1}) {
    for (BoardCell next{cell.row + sign * dr, cell.col + sign * dc};
         board.OnBoard(next.row, next.col) && board.At(next).Matchable() && board.At(next).colour == colour;
         next = {next.row + sign * dr, next.col + sign * dc}) {
      run.push_back(next);
    }
  }
  return run;
}

// The group the game would match through `cell`: its runs of three or more across and down.
Group GroupAt(const PlannerBoard& board, BoardCell cell) {
  Group group;
  if (!board.At(cell).Matchable()) return group;
  group.colour = board.At(cell).colour;
  const std::vector<BoardCell> across = RunThrough(board, cell, 0, 1);
  const std::vector<BoardCell> down = RunThrough(board, cell, 1, 0);
  const bool hasAcross = across.size() >= 3;
  const bool hasDown = down.size() >= 3;
  if (hasAcross) group.cells = across;
  // Skips the shared cell when the across run has already brought it: three across and three down
  // make 5 cells, not 6, and the count decides the type.
  if (hasDown) group.cells.insert(group.cells.end(), down.begin() + (hasAcross ? 1 : 0), down.end());
  // The second argument is true unless runs in both directions meet here; the third is true for a
  // line across only.
  group.type = MatchTypeOf(group.cells.size(), !(hasAcross && hasDown), hasAcross && !hasDown);
  return group;
}

PlannedSpecial SpecialMadeBy(MatchType type) {
  switch (type) {
    case MatchType::ROW_STRIPE: return PlannedSpecial::RowStripe;
    case MatchType::COL_STRIPE: return PlannedSpecial::ColStripe;
    case MatchType::BOMB: return PlannedSpecial::Bomb;
    case MatchType::COLORFUL: return PlannedSpecial::Colorful;
    default: return PlannedSpecial::None;
  }
}

// Clears cells, setting off the specials among them in turn, and adds up what that brings.
class Clearing {
 public:
  // Made for one round of clearing: the marks outlive Run, so a cell cleared once cannot be added
  // again through the same object.
  explicit Clearing(PlannerBoard& board)
      : board_(board), marked_(static_cast<size_t>(board.rows() * board.cols()), false) {}

  void Add(BoardCell cell) {
    // Cells outside the board, gaps and repeats are dropped, so callers may add overlapping areas
    // freely. The bounds test comes first because the other two index by the cell.
    if (!board_.OnBoard(cell.row, cell.col) || !board_.At(cell).square || Marked(cell)) return;
    marked_[Index(cell)] = true;
    queue_.push_back(cell);
  }

  bool Has(BoardCell cell) const { return Marked(cell); }

  // All four limits are inclusive and are cut to the board: a bomb at (0,0) asks for rows and
  // columns -1 to 1 and gets the four cells 0 to 1.
  void AddRect(int32_t top, int32_t left, int32_t bottom, int32_t right) {
    for (int32_t row = std::max(top, 0); row <= std::min(bottom, board_.rows() - 1); ++row) {
      for (int32_t col = std::max(left, 0); col <= std::min(right, board_.cols() - 1); ++col) Add({row, col});
    }
  }

  void AddColour(int32_t colour) {
    for (int32_t row = 0; row < board_.rows(); ++row) {
      for (int32_t col = 0; col < board_.cols(); ++col) {
        if (board_.At(row, col).Matchable() && board_.At(row, col).colour == colour) Add({row, col});
      }
    }
  }

  void AddArea(PlannedSpecial special, BoardCell at) {
    switch (special) {
      case PlannedSpecial::RowStripe: AddRect(at.row, 0, at.row, board_.cols() - 1); break;
      case PlannedSpecial::ColStripe: AddRect(0, at.col, board_.rows() - 1, at.col); break;
      case PlannedSpecial::Bomb: AddRect(at.row - 1, at.col - 1, at.row + 1, at.col + 1); break;
      // A colourful piece caught in a blast is cleared without setting anything off.
      default: break;
    }
  }

  // Clears everything added (and what its specials reach); the worth of it all.
  int32_t Run() {
    int32_t worth = 0;
    // Goes by index because AddArea may append to the queue during the loop, which would
    // invalidate iterators; `cell` is a copy for the same reason. The loop ends because each cell
    // can be queued only once.
    for (size_t i = 0; i < queue_.size(); ++i) {
      const BoardCell cell = queue_[i];
      PlannedCell& planned = board_.At(cell);
      worth += planned.cellWorth + planned.besideWorth;
      // Worth already paid is zeroed, so neither the pass below nor a later round pays it again.
      planned.cellWorth = 0;
      planned.besideWorth = 0;
      planned.goal = false;
      // A blocker stops here: it pays its worth but keeps `holds`, so it still stops falls
      // afterwards.
      if (!planned.piece) continue;
      worth += planned.pieceWorth;
      // Has to run before the special is reset below. A row stripe that reaches a bomb queues the
      // bomb's cell, and the bomb goes off when the loop gets there.
      if (IsLineSpecial(planned.special)) AddArea(planned.special, cell);
      planned.piece = false;
      planned.holds = false;  // a cover over the piece breaks with it
      planned.colour = -1;
      planned.special = PlannedSpecial::None;
      planned.pieceWorth = 0;
    }
    // Stones and viruses beside a cleared cell take a hit.
    for (const BoardCell cell : queue_) {
      for (const auto& [dr, dc] : std::array<std::pair<int32_t, int32_t>, 4>{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}) {
        if (!board_.OnBoard(cell.row + dr, cell.col + dc)) continue;
        PlannedCell& beside = board_.At(cell.row + dr, cell.col + dc);
        // Zeroed at once, so a blocker touched from several sides pays a single time.
        worth += beside.besideWorth;
        beside.besideWorth = 0;
      }
    }
    queue_.clear();
    return worth;
  }

 private:
  size_t Index(BoardCell cell) const {
    return static_cast<size_t>(cell.row) * static_cast<size_t>(board_.cols()) + static_cast<size_t>(cell.col);
  }
  bool Marked(BoardCell cell) const { return marked_[Index(cell)]; }

  PlannerBoard& board_;
  std::vector<bool> marked_;
  std::vector<BoardCell> queue_;
};

int32_t PlayCombination(PlannerBoard& board, const BotSwap& swap) {
  const PlannedCell first = board.At(swap.from);
  const PlannedCell second = board.At(swap.to);
  Clearing clearing(board);
  clearing.Add(swap.from);
  clearing.Add(swap.to);
  const bool firstColorful = first.special == PlannedSpecial::Colorful;
  const bool secondColorful = second.special == PlannedSpecial::Colorful;
  if (firstColorful && secondColorful) {
    clearing.AddRect(0, 0, board.rows() - 1, board.cols() - 1);
  } else if (firstColorful || secondColorful) {
    // A partner without a colour has -1, which no Matchable piece has, so then just the two
    // swapped cells are cleared directly.
    const PlannedCell& partner = firstColorful ? second : first;
    // Every piece of the partner's colour goes; a special partner turns each into one like it.
    std::vector<BoardCell> ofColour;
    for (int32_t row = 0; row < board.rows(); ++row) {
      for (int32_t col = 0; col < board.cols(); ++col) {
        if (board.At(row, col).Matchable() && board.At(row, col).colour == partner.colour) ofColour.push_back({row, col});
      }
    }
    for (const BoardCell cell : ofColour) {
      clearing.Add(cell);
      // The area is laid around every piece of that colour, not just around the partner.
      if (IsLineSpecial(partner.special)) clearing.AddArea(partner.special, cell);
    }
  } else {
    const bool bombs = first.special == PlannedSpecial::Bomb && second.special == PlannedSpecial::Bomb;
    const bool oneBomb = first.special == PlannedSpecial::Bomb || second.special == PlannedSpecial::Bomb;
    const BoardCell at = swap.to;
    if (bombs) {
      // Two cells each way from the target makes a 5 by 5 square, cut at the edges.
      clearing.AddRect(at.row - 2, at.col - 2, at.row + 2, at.col + 2);
    } else {
      // Two stripes sweep one row and one column whichever way each points. On a 9 by 9 board
      // reach 0 covers 17 cells and reach 1 covers 27 + 27 - 9 = 45.
      const int32_t reach = oneBomb ? 1 : 0;  // a stripe with a bomb sweeps three rows and three columns
      clearing.AddRect(at.row - reach, 0, at.row + reach, board.cols() - 1);
      clearing.AddRect(0, at.col - reach, board.rows() - 1, at.col + reach);
    }
  }
  return kWorthCombination + clearing.Run();
}

int32_t PlayLines(PlannerBoard& board, const BotSwap& swap) {
  board.SwapPieces(swap.from, swap.to);
  // Both groups are found before anything is cleared, because clearing one would take pieces from
  // the board the other is read from.
  const std::array<std::pair<BoardCell, Group>, 2> groups{{{swap.from, GroupAt(board, swap.from)},
                                                           {swap.to, GroupAt(board, swap.to)}}};
  int32_t worth = 0;
  Clearing clearing(board);
  for (const auto& [cell, group] : groups) {
    worth += WorthOfMatch(group.type);
    for (const BoardCell member : group.cells) clearing.Add(member);
  }
  // No line on either side. The two pieces stay exchanged on this copy, and nothing is cleared.
  if (worth == 0) return 0;
  worth += clearing.Run();
  // Each four or more leaves its special on the swapped cell, in the group's colour.
  for (const auto& [cell, group] : groups) {
    const PlannedSpecial made = SpecialMadeBy(group.type);
    if (made == PlannedSpecial::None) continue;
    // Placed after Run, so the new special is not set off by the match that made it.
    PlannedCell& planned = board.At(cell);
    planned.piece = true;
    planned.special = made;
    // The colourful piece carries no colour, as on a board copied from the game.
    planned.colour = made == PlannedSpecial::Colorful ? -1 : group.colour;
    planned.pieceWorth = kWorthSpecialCleared;
  }
  return worth;
}

// The lines the falls make, round after round.
int32_t PlayCascades(PlannerBoard& board) {
  int32_t worth = 0;
  for (int32_t round = 0; round < kCascadeRounds; ++round) {
    board.Settle();
    Clearing clearing(board);
    int32_t found = 0;
    for (int32_t row = 0; row < board.rows(); ++row) {
      for (int32_t col = 0; col < board.cols(); ++col) {
        // Groups are gathered over the whole settled board before Run clears them, so the lines of
        // one round do not disturb each other.
        if (clearing.Has({row, col})) continue;  // one group is counted once
        const Group group = GroupAt(board, {row, col});
        // Unlike in PlayLines, a long group scores here but leaves no special behind.
        found += WorthOfMatch(group.type);
        for (const BoardCell member : group.cells) clearing.Add(member);
      }
    }
    if (found == 0) break;
    worth += found + clearing.Run();
  }
  // Fills the holes of the last counted round; after an early break the board is already settled
  // and this changes nothing.
  board.Settle();
  return worth;
}

// Swapping the same two cells again undoes the trial, so the board comes back as it was given.
bool MakesLine(PlannerBoard& board, BoardCell a, BoardCell b) {
  board.SwapPieces(a, b);
  const bool line = GroupAt(board, a).type != MatchType::NONE || GroupAt(board, b).type != MatchType::NONE;
  board.SwapPieces(a, b);
  return line;
}

}  // namespace

PlannedMove TrySwap(const PlannerBoard& board, const BotSwap& swap, bool cascades) {
  PlannedMove move{0, board};
  // `swap.special` is taken at its word: PlayCombination does not check that the two cells really
  // hold a combination.
  move.worth = swap.special ? PlayCombination(move.after, swap) : PlayLines(move.after, swap);
  // A swap that brings nothing gets no cascades, so they cannot make it look worthwhile.
  if (move.worth > 0 && cascades) move.worth += PlayCascades(move.after);
  return move;
}

std::vector<BotSwap> PlannedSwaps(const PlannerBoard& board) {
  // MakesLine needs a board it can change; each trial is undone, so one copy serves the whole
  // scan.
  PlannerBoard scratch = board;
  std::vector<BotSwap> swaps;
  for (int32_t row = 0; row < board.rows(); ++row) {
    for (int32_t col = 0; col < board.cols(); ++col) {
      const BoardCell here{row, col};
      for (const BoardCell next : {BoardCell{row, col + 1}, BoardCell{row + 1, col}}) {
        // Looking only right and down meets each pair once. At the edges `next` lies off the
        // board, and CanSwap refuses it before At is called on it.
        if (!board.CanSwap(here, next)) continue;
        const PlannedSpecial a = board.At(here).special;
        const PlannedSpecial b = board.At(next).special;
        // Two area specials combine, and a colourful piece combines with any piece at all. Such a
        // swap needs no line, so it is tested first.
        const bool combination = (IsLineSpecial(a) && IsLineSpecial(b)) ||
                                 (a == PlannedSpecial::Colorful && board.At(next).piece) ||
                                 (b == PlannedSpecial::Colorful && board.At(here).piece);
        if (combination) {
          swaps.push_back({here, next, true});
        } else if (MakesLine(scratch, here, next)) {
          swaps.push_back({here, next, false});
        }
      }
    }
  }
  return swaps;
}

}  // namespace Tessera::Tools
