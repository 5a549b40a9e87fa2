// `tessera-cli play [--data-dir DIR] [--now YYYY-MM-DDTHH:MM:SS] [--seed S] [--native none|recording|sim]
// [--native-settings FILE] [--level-file FILE]... [--resources DIR] [--script FILE|-] [--json]
// [--max-seconds T]`: the whole program headless, started as the desktop program starts, driven by a
// script and traced like `run`. Exit 0 for a completed run, 1 when a level file is rejected or the
// store cannot be used or keep a win, 2 on a usage error or a bad script line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/command.h"

namespace Tessera::Tools {

class PlayCommand : public Command {
 public:
  CLI::App& Declare(CLI::App& cli) override;
  int Run(const Console& console) override;

 private:
  std::string dataDir_;
  std::string now_ = "2026-01-01T09:00:00";
  uint32_t seed_ = 1;
  std::string native_ = "none";
  std::string nativeSettings_;
  std::vector<std::string> levelFiles_;
  std::string resources_;
  std::string script_;
  bool json_ = false;
  double maxSeconds_ = 600;
};

}  // namespace Tessera::Tools
