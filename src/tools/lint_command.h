// `tessera-cli lint [--resources DIR] [--json] [--strict] [FILE|N]...`: checks level files and the item catalogue the
// way the game does when it loads them. With no FILE or N, every shipped level is checked.
// Exit 0 when everything is valid (warnings too, unless --strict), 1 when anything has a problem, 2 on a
// usage error.
#pragma once

#include <string>
#include <vector>

#include "tools/command.h"

namespace Tessera::Tools {

class LintCommand : public Command {
 public:
  CLI::App& Declare(CLI::App& cli) override;
  int Run(const Console& console) override;

 private:
  std::vector<std::string> targets_;
  std::string resources_;
  bool json_ = false;
  bool strict_ = false;
};

}  // namespace Tessera::Tools
