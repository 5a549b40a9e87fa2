// How the program is asked to start: what `tessera`'s command line, the tools and the tests choose.
#pragma once

#include <cstdint>
#include <optional>

namespace Tessera {

struct ProgramDefinition {
  // Jump into this level as soon as preloading is complete, instead of showing the home screen's
  // buttons and its music. Start-up is the same in every other respect.
  std::optional<int32_t> level;
  // Developer mode (`tessera --dev`): the editor's answers and every developer key.
  bool developer = false;
};

}  // namespace Tessera
