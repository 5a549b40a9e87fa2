// `tessera-cli replay FILE [--resources DIR] [--json]`: plays a recorded game headless, traces it as
// `run` does, and checks that it ends as recorded: the same states, score, moves and boards at every
// checkpoint. Exit 1 names the first frame that differs, or says why the recording cannot be played.
#pragma once

#include <string>

#include "tools/command.h"

namespace Tessera::Tools {

class ReplayCommand : public Command {
 public:
  CLI::App& Declare(CLI::App& cli) override;
  int Run(const Console& console) override;

 private:
  std::string file_;
  std::string resources_;
  bool json_ = false;
};

}  // namespace Tessera::Tools
