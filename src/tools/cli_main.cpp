// tessera-cli: tools for level designers and testers (see docs/tools.md).
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/cli.h"

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Tessera::Tools::RunCli(args, std::cout, std::cerr);
  } catch (const std::exception& error) {
    // The commands report bad data themselves; this is the last guard against a fault of ours.
    std::cerr << "tessera-cli: internal error: " << error.what() << '\n';
    return 1;
  }
}
