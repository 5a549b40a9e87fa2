// tessera-cli as a function: the program's main and the tests both run it with argument vectors.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Tessera::Tools {

// Parses `args` (the words after the program name), runs the chosen command writing to `out` and `err`,
// and returns the exit code (command.h). Engine log lines written meanwhile go to `err`.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Tessera::Tools
