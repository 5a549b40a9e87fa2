/*
 * Keeps named flags in a map whose transparent comparator accepts a string_view, so only a new
 * name needs a std::string.
 */
#include "runtime/render/animator.h"

namespace rt {

void Animator::SetBool(std::string_view name, bool value) {
  if (auto it = bools_.find(name); it != bools_.end()) {
    it->second = value;
  } else {
    bools_.emplace(std::string(name), value);
  }
}

bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

}  // namespace rt
