// `tessera-cli render (--level N | --level-file FILE | --home) --out FILE.png [--size WxH] [--at SECONDS]
// [--page NAME] [--press PATH]... [--seed S] [--resources DIR] [--data-dir DIR]`: draws the game screen (board, HUD) of a
// fresh game, or the home screen of the program as it opens, at that moment through SDL's software renderer,
// without a display, and writes it as a PNG file; with --page, a page opened over it by class name once it
// has finished arriving; with --press, what the presses then lead to, as a player reaches it.
// Exit 0 when the picture is written, 1 when the level is rejected or nothing could be drawn or written,
// 2 on a usage error or in a build without the renderer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/command.h"
#include "tools/game_options.h"

namespace Tessera::Tools {

class RenderCommand : public Command {
 public:
  CLI::App& Declare(CLI::App& cli) override;
  int Run(const Console& console) override;

 private:
  LevelOptions level_;
  bool home_ = false;
  std::string page_;
  std::vector<std::string> presses_;
  std::string out_;
  std::string size_ = "480x800";
  double at_ = 1.0;
  uint32_t seed_ = 1;
  std::string resources_;
  std::filesystem::path dataDir_;  // empty: a fresh save in memory
};

}  // namespace Tessera::Tools
