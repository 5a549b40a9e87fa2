// The full C++ name of a type ("Bramble::UI::GamePlayPage"): the page registry's key and the source of a
// page's short name.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Bramble::UI {

// The readable name of a type, namespaces included.
std::string FullClassName(const std::type_info& type);
template <typename T>
const std::string& FullClassName() {
  static const std::string name = FullClassName(typeid(T));
  return name;
}

// The part after the last "::": the class name without its namespaces.
std::string_view ShortClassName(std::string_view fullName);

}  // namespace Bramble::UI
