// An animation controller reduced to its named flags ("onfalling"): game code sets them, templates
// give their starting values, a drawing backend or a later state machine reads them.
#pragma once

#include "runtime/core/component.h"

#include <map>
#include <string>
#include <string_view>

namespace rt {

class Animator : public ComponentOf<Animator> {
 public:
  void SetBool(std::string_view name, bool value);
  // False for a flag that was never set.
  bool GetBool(std::string_view name) const;
  const std::map<std::string, bool, std::less<>>& bools() const { return bools_; }

 private:
  std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace rt
