// The scripts of `run` and `play`: any text gives commands and errors, and an error never carries a
// raw control byte or broken UTF-8 from the script to the terminal.
#include <nlohmann/json.hpp>

#include "fuzz_input.h"
#include "tools/run_script.h"

namespace {

// No control character of any kind: C0, DEL or C1 (U+0080–U+009F, the two bytes C2 80–9F).
bool PrintableUtf8(const std::string& message) {
  for (size_t i = 0; i < message.size(); ++i) {
    const auto byte = static_cast<unsigned char>(message[i]);
    const auto next = i + 1 < message.size() ? static_cast<unsigned char>(message[i + 1]) : 0;
    if (byte < 0x20 || byte == 0x7f || (byte == 0xc2 && next >= 0x80 && next <= 0x9f)) return false;
  }
  try {
    (void)nlohmann::json(message).dump();  // throws on text that is not UTF-8
  } catch (const nlohmann::json::exception&) {
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SilenceLog();
  using namespace Tessera::Tools;
  for (const ScriptDialect dialect : {ScriptDialect::Run, ScriptDialect::Play}) {
    const Script script = ParseScript(fuzz::AsText(data, size), dialect);
    for (const ScriptError& error : script.errors) {
      fuzz::Require(PrintableUtf8(FormatScriptError("fuzzed.txt", error)), "errors print nothing raw");
    }
    for (const ScriptCommand& command : script.commands) {
      fuzz::Require(command.line >= 1, "commands know their line");
      fuzz::Require(command.seconds >= 0 && command.seconds <= 1e300, "times are finite and not negative");
    }
  }
  return 0;
}
