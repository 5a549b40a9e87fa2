/*
 * Turns a list of words into one command run and an exit code. The command objects are declared on
 * the CLI11 parser first, the parse then fills their fields, and the one whose subcommand was
 * named runs with the caller's streams. Help, version and usage errors end before any command
 * runs. Engine logging is redirected only from after the parse until the function returns.
 */
#include "tools/cli.h"

#include <memory>
#include <utility>

#include "runtime/log/debug.h"
#include "tools/autoplay_command.h"
#include "tools/command.h"
#include "tools/lint_command.h"
#include "tools/play_command.h"
#include "tools/render_command.h"
#include "tools/replay_command.h"
#include "tools/run_command.h"
#include "tools/save_command.h"

namespace Tessera::Tools {
namespace {

// Sends engine log lines (a resource that cannot be read, a store that cannot be opened) to the command's
// error stream for one run, formatted as the engine prints them.
class LogToStream {
 public:
  // The sink holds `err` by reference, so the stream must outlive this object. SetSink hands back
  // the sink it replaces, kept for the destructor.
  explicit LogToStream(std::ostream& err)
      : previous_(rt::Debug::SetSink([&err](const rt::LogLine& line) {
          err << '[' << rt::ToString(line.level) << "] " << line.text << '\n';
        })) {}
  ~LogToStream() { rt::Debug::SetSink(std::move(previous_)); }
  // A copy would put the previous sink back a second time, and too early.
  LogToStream(const LogToStream&) = delete;
  LogToStream& operator=(const LogToStream&) = delete;

 private:
  rt::Debug::Sink previous_;
};

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App cli{
      "Tools for Tessera's level designers and testers. Every command runs headless and prints plain "
      "text, or JSON Lines with --json.",
      "tessera-cli"};
  cli.set_help_all_flag("--help-all", "Print the help of every command");
  cli.set_version_flag("--version", "tessera-cli " TESSERA_VERSION);
  cli.require_subcommand(1);
  cli.footer(
      "Run 'tessera-cli COMMAND --help' for a command's options.\n"
      "Exit codes: 0 success, 1 problems found or the command failed, 2 usage error.");

  LintCommand lint;
  SaveCommand save;
  RunCommand run;
  PlayCommand play;
  AutoplayCommand autoplay;
  RenderCommand render;
  ReplayCommand replay;
  std::vector<std::pair<CLI::App*, Command*>> commands;
  // The pairs point at the local commands above, which live through both the parse and Run.
  for (Command* command : std::initializer_list<Command*>{&lint, &run, &play, &autoplay, &render, &save, &replay}) {
    commands.emplace_back(&command->Declare(cli), command);
  }

  // CLI11 takes the words last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    cli.parse(reversed);
  } catch (const CLI::CallForHelp& request) {
    // These three requests derive from ParseError, so they must be caught before it, or asking for
    // help would count as a usage error.
    return cli.exit(request, out, err);
  } catch (const CLI::CallForAllHelp& request) {
    return cli.exit(request, out, err);
  } catch (const CLI::CallForVersion& request) {
    return cli.exit(request, out, err);
  } catch (const CLI::ParseError& error) {
    // CLI11 has error codes of its own; exit is called for its message, and the code is replaced
    // by the one scripts expect.
    cli.exit(error, out, err);
    return kExitUsage;
  }

  // Needs its name: an unnamed object would be destroyed at once and restore the old sink before
  // the command ran.
  const LogToStream log(err);
  const Console console{out, err};
  for (const auto& [subcommand, command] : commands) {
    if (subcommand->parsed()) return command->Run(console);
  }
  return kExitUsage;  // unreachable: a subcommand is required
}

}  // namespace Tessera::Tools
