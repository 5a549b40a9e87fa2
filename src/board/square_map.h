// The visited squares of a line search: a map from the order of first visit (0, 1, 2, …) to the
// square, asked "seen already?" at every step of every run. Kept in one array, so that the question
// costs a short scan instead of a walk through a tree.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Tessera {

class Square;

class SquareMap {
 public:
  using Entry = std::pair<int32_t, Square*>;

  // Under the key equal to the number of squares already in the map.
  void Add(Square* square) { entries_.emplace_back(static_cast<int32_t>(entries_.size()), square); }
  bool Contains(const Square* square) const {
    return std::any_of(entries_.begin(), entries_.end(), [square](const Entry& e) { return e.second == square; });
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  // In key order.
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace Tessera
