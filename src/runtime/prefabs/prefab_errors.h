// The problems found while reading one template, each as "FILE: JSON-path: message", the form every
// data tool of the game uses ("Prefabs/Square: components[1].sprites: expected an array").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

class PrefabErrors {
 public:
  explicit PrefabErrors(std::string file) : file_(std::move(file)) {}

  // An empty path reports on the whole document.
  void Add(std::string_view path, std::string_view message);
  const std::vector<std::string>& lines() const { return lines_; }
  bool empty() const { return lines_.empty(); }
  const std::string& file() const { return file_; }

 private:
  std::string file_;
  std::vector<std::string> lines_;
};

}  // namespace rt
