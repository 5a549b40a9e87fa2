/*
 * Turns runtime type information into readable class names and cuts their namespaces off.
 */
#include "ui/framework/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Bramble::UI {

std::string FullClassName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it is released with std::free.
  std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  return status == 0 && readable != nullptr ? std::string(readable.get()) : std::string(type.name());
}

std::string_view ShortClassName(std::string_view fullName) {
  const size_t separator = fullName.rfind("::");
  // Skips both colons: "Bramble::UI::GamePlayPage" gives "GamePlayPage".
  return separator == std::string_view::npos ? fullName : fullName.substr(separator + 2);
}

}  // namespace Bramble::UI
