// The desktop program. Until the window backend lands it tells what it will do.
#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
  CLI::App app{"Tessera: a match-3 puzzle game"};
  CLI11_PARSE(app, argc, argv);
  std::puts("Tessera: the game window is not built yet. This program will open the level map in a window;");
  std::puts("for now the engine and the game rules run headless in the test suite (see README.md).");
  return 0;
}
