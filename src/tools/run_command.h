// `tessera-cli run (--level N | --level-file FILE) [--seed S] [--script FILE|-] [--json] [--resources DIR]
// [--data-dir DIR] [--native none|recording] [--max-seconds T]`: plays one game headless on a fixed
// 1/60 s step, driven by a script of touches, and traces what the game did.
// Exit 0 for a completed run, 1 when the level is rejected, 2 on a usage error or a bad script line.
#pragma once

#include <cstdint>
#include <string>

#include "tools/command.h"
#include "tools/game_options.h"

namespace Tessera::Tools {

class RunCommand : public Command {
 public:
  CLI::App& Declare(CLI::App& cli) override;
  int Run(const Console& console) override;

 private:
  LevelOptions level_;
  uint32_t seed_ = 1;
  std::string script_;
  bool json_ = false;
  std::string resources_;
  std::string dataDir_;
  std::string native_ = "none";
  double maxSeconds_ = 600;
};

}  // namespace Tessera::Tools
