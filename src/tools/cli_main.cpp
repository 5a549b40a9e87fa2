// tessera-cli: tools for level designers and testers.
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
  CLI::App app{"tessera-cli: level tools for Tessera (lint, run, autoplay and render arrive with the game rules)"};
  app.require_subcommand(0);
  CLI11_PARSE(app, argc, argv);
  std::puts(app.help().c_str());
  return 0;
}
