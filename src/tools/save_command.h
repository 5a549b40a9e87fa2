// `tessera-cli save (show | export FILE | import FILE) [--data-dir DIR] [--json]`: the player's stored
// progress, so it can be kept when they change devices. `show` lists every key as the game reads it,
// `export` writes the whole store as one save document (save_document.h), `import` replaces the store with
// such a document in one transaction, and refuses while the game has the store open (runtime/prefs/store_lock.h).
#pragma once

#include <filesystem>
#include <string>

#include "tools/command.h"

namespace Tessera::Tools {

class SaveCommand : public Command {
 public:
  CLI::App& Declare(CLI::App& cli) override;
  int Run(const Console& console) override;

 private:
  std::filesystem::path StorePath() const;
  int Show(const Console& console) const;
  int Export(const Console& console) const;
  int Import(const Console& console) const;

  CLI::App* show_ = nullptr;
  CLI::App* export_ = nullptr;
  CLI::App* import_ = nullptr;
  std::string dataDir_;
  std::string file_;
  bool json_ = false;
};

}  // namespace Tessera::Tools
