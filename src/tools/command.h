// A tessera-cli subcommand: it declares its options on the command line, and runs once they are parsed.
// Commands write only to the streams they are given, so tests run them with captured output.
#pragma once

#include <CLI/CLI.hpp>
#include <ostream>

namespace Tessera::Tools {

// The exit codes every command keeps (scripts rely on them).
enum ExitCode : int {
  kExitOk = 0,
  kExitProblems = 1,  // invalid data, or the command could not do its work
  kExitUsage = 2,     // the command line could not be understood
};

// For a folder or file option: an empty value names nothing, and taking it as "not given" would
// quietly play on another store or other resources than the user meant.
inline CLI::Validator NotEmpty() {
  return CLI::Validator(
      [](const std::string& value) {
        return value.empty() ? std::string("an empty path names nothing") : std::string();
      },
      "");
}

// Where a command writes: results on `out`, notes and errors on `err`.
struct Console {
  std::ostream& out;
  std::ostream& err;
};

class Command {
 public:
  virtual ~Command() = default;

  // Adds the subcommand and its options to `cli`; parsed values are stored in this object, so it must
  // outlive the parse.
  virtual CLI::App& Declare(CLI::App& cli) = 0;

  // Runs after a successful parse that selected this command; returns an ExitCode.
  virtual int Run(const Console& console) = 0;
};

}  // namespace Tessera::Tools
