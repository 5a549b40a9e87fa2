/*
 * Declares the save command with its three actions and runs the one that was parsed; Declare must
 * come before Run, which asks the stored subcommand pointers. All three actions derive the store's
 * path from the same option. Show and export open an existing store for reading only, while import
 * checks its document in full, takes the store's lock and then replaces every key in one
 * transaction. A failure prints its reason to the error stream and returns kExitProblems.
 */
#include "tools/save_command.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <system_error>

#include "levels/json_fields.h"
#include "runtime/prefs/data_directory.h"
#include "runtime/prefs/player_prefs.h"
#include "tools/game_options.h"
#include "tools/save_document.h"
#include "runtime/prefs/store_lock.h"
#include "tools/text_file.h"
#include "tools/tool_output.h"

namespace Tessera::Tools {
namespace {

namespace fs = std::filesystem;

// A std::string and not a bare literal, so that the footers below can append it to their own
// literals with +.
const std::string kSaveOptions = "The options of save (--data-dir DIR, --json) may come before or after the action.";

// The last line relies on the variant holding a string once int and float are ruled out; std::get
// would throw for another type.
std::string DisplayValue(const rt::PrefValue& value) {
  if (const int* number = std::get_if<int>(&value)) return fmt::format("{}", *number);
  if (const float* real = std::get_if<float>(&value)) return fmt::format("{}", *real);
  return QuotedText(std::get<std::string>(value));
}

// The setter follows the type held, so an int is stored again as an int and a float as a float.
// The result is the setter's own, which lets import stop at the first entry that fails.
bool StoreEntry(rt::PlayerPrefs& prefs, const rt::PrefEntry& entry) {
  if (const int* number = std::get_if<int>(&entry.value)) return prefs.SetInt(entry.key, *number);
  if (const float* real = std::get_if<float>(&entry.value)) return prefs.SetFloat(entry.key, *real);
  return prefs.SetString(entry.key, std::get<std::string>(entry.value));
}

// The store's own files: a document written over one of them would wreck the store.
bool IsPartOfStore(const fs::path& file, const fs::path& store) {
  std::error_code error;
  // Both sides are made absolute and canonical before they are compared, so a relative path, a
  // ".." or a symbolic link to the store is still recognised. The weak form also accepts a file
  // that does not exist yet, as an export target often does not.
  const fs::path target = fs::weakly_canonical(fs::absolute(file, error), error);
  for (const std::string_view suffix : {"", "-wal", "-shm", "-journal", ".lock"}) {
    fs::path part = store;
    // += appends to the file name without a separator and keeps the extension: a store named a.db
    // gives a.db-wal.
    part += std::string(suffix);
    if (target == fs::weakly_canonical(fs::absolute(part, error), error)) return true;
  }
  return false;
}

// The store as it is, opened only to read: a damaged store is left as it is for the game to deal
// with, and one the user may only read can still be shown. None, with the reason printed, otherwise.
std::optional<rt::PlayerPrefs> OpenExisting(const fs::path& store, const Console& console, std::string_view verb) {
  std::error_code error;
  // Tested apart from opening so that a missing store gets its own message. With an error code,
  // exists returns false where it would otherwise throw.
  if (!fs::exists(store, error)) {
    console.err << fmt::format("save {}: there is no preference store at {}\n", verb, store.string());
    return std::nullopt;
  }
  std::string reason;
  std::optional<rt::PlayerPrefs> prefs = rt::PlayerPrefs::OpenReadOnly(store, &reason);
  if (!prefs) console.err << fmt::format("save {}: cannot read {}: {}\n", verb, store.string(), reason);
  return prefs;
}

}  // namespace

CLI::App& SaveCommand::Declare(CLI::App& cli) {
  CLI::App& save = *cli.add_subcommand("save", "Show, export or import the player's stored progress");
  // Exactly one action is required, which is why Run can treat import as the case left over.
  save.require_subcommand(1);
  AddDataDirOption(save, dataDir_,
                   fmt::format("Folder holding the store {} (default: {})", rt::kPrefsFileName,
                               rt::DefaultDataDirectory().string()));
  save.add_flag("--json", json_, "Print results as JSON, one object per line");
  save.footer(
      "The save document written by export and read by import:\n"
      "  {\"format\": \"tessera-save\", \"version\": 1,\n"
      "   \"keys\": [{\"key\": \"Coins\", \"type\": \"int\", \"value\": 120}, ...]}\n"
      "with types \"int\" (32-bit), \"float\" (finite, 32-bit) and \"string\" (UTF-8).\n"
      "Exit codes: 0 done, 1 failed (nothing changed), 2 usage error.");

  show_ = save.add_subcommand("show", "List every stored key with its type and value, as the game reads it");
  show_->footer("--json: one {\"key\",\"type\",\"value\"} object per line.\n" + kSaveOptions);
  export_ = save.add_subcommand("export", "Write the whole store to FILE as one save document");
  // Export and import both bind their argument to file_; as only one action can be parsed, they
  // never compete for it.
  export_->add_option("file", file_, "Document to write (replaced as a whole)")->required()->type_name("FILE");
  export_->footer("--json: {\"event\":\"exported\",\"file\",\"store\",\"keys\"} when done.\n" + kSaveOptions);
  import_ = save.add_subcommand("import", "Replace the whole store with the save document in FILE");
  import_->add_option("file", file_, "Document to read")->required()->type_name("FILE");
  import_->footer(
      "The document is checked first: with any problem nothing changes and each problem is printed as\n"
      "FILE: JSON-PATH: message. Every key of the store is then replaced in one transaction.\n"
      "Refused while the game has the store open (it holds the lock file <store>.lock).\n"
      "--json: a {\"event\":\"problem\",\"file\",\"path\",\"message\"} line per problem, or\n"
      "{\"event\":\"imported\",\"file\",\"store\",\"keys\"} when done.\n" +
      kSaveOptions);
  for (CLI::App* action : {show_, export_, import_}) action->fallthrough();  // --data-dir after the action too
  return save;
}

fs::path SaveCommand::StorePath() const {
  // The option names a folder, not the store itself: the fixed file name is appended in both
  // cases.
  const fs::path folder = dataDir_.empty() ? rt::DefaultDataDirectory() : fs::path(dataDir_);
  return folder / rt::kPrefsFileName;
}

int SaveCommand::Run(const Console& console) {
  if (show_->parsed()) return Show(console);
  if (export_->parsed()) return Export(console);
  return Import(console);
}

int SaveCommand::Show(const Console& console) const {
  const fs::path store = StorePath();
  const std::optional<rt::PlayerPrefs> prefs = OpenExisting(store, console, "show");
  if (!prefs) return kExitProblems;
  const std::vector<rt::PrefEntry> entries = prefs->Keys();
  for (const rt::PrefEntry& entry : entries) {
    if (json_) {
      WriteJsonLine(console.out, EntryRecord(entry));
    } else {
      console.out << fmt::format("{:<7} {} = {}\n", TypeName(entry.value), DisplayKey(entry.key),
                                 DisplayValue(entry.value));
    }
  }
  // The summary goes to the error stream, so the output holds only entries and, with --json, can
  // be read line by line.
  console.err << fmt::format("save show: {} in {}\n", CountOf(entries.size(), "key"), store.string());
  return kExitOk;
}

int SaveCommand::Export(const Console& console) const {
  const fs::path store = StorePath();
  // Checked before anything is opened, since writing replaces the target as a whole.
  if (IsPartOfStore(file_, store)) {
    console.err << fmt::format("save export: {} belongs to the store itself; choose another file\n", file_);
    return kExitProblems;
  }
  const std::optional<rt::PlayerPrefs> prefs = OpenExisting(store, console, "export");
  if (!prefs) return kExitProblems;
  const std::vector<rt::PrefEntry> entries = prefs->Keys();
  DataProblems problems;
  const nlohmann::ordered_json document = WriteSaveDocument(entries, problems);
  // One value that cannot be carried stops the whole export before the target is touched. The
  // problems name the store as their file, because the fault lies in its entries and not in the
  // document.
  if (!problems.empty()) {
    for (const DataProblem& problem : problems) console.err << FormatProblem(store.string(), problem) << '\n';
    console.err << fmt::format("save export: nothing was written to {}\n", file_);
    return kExitProblems;
  }
  // WriteTextFile reports success as an empty string.
  if (const std::string error = WriteTextFile(file_, SaveDocumentText(document)); !error.empty()) {
    console.err << fmt::format("save export: {}\n", error);
    return kExitProblems;
  }
  if (json_) {
    WriteJsonLine(console.out,
                  {{"event", "exported"}, {"file", file_}, {"store", store.string()}, {"keys", entries.size()}});
  } else {
    console.out << fmt::format("exported {} from {} to {}\n", CountOf(entries.size(), "key"), store.string(), file_);
  }
  return kExitOk;
}

int SaveCommand::Import(const Console& console) const {
  // The document is read and checked before the lock is taken, so a bad file is reported even
  // while the game is running.
  const TextFile text = ReadTextFile(file_);
  if (!text.text) {
    console.err << fmt::format("save import: cannot read {}: {}; nothing was changed\n", file_, text.error);
    return kExitProblems;
  }
  DataProblems problems;
  std::optional<std::vector<rt::PrefEntry>> entries;
  // If the text does not parse, entries stays empty just as it does when the document is refused,
  // so the one test below covers both cases.
  if (const auto document = ParseJsonText(*text.text, problems)) entries = ReadSaveDocument(*document, problems);
  if (!entries) {
    for (const DataProblem& problem : problems) {
      if (json_) {
        // The problems are the result of the check and go to the output; the closing verdict goes
        // to the error stream.
        WriteJsonLine(console.out, ProblemRecord(file_, problem));
      } else {
        console.out << FormatProblem(file_, problem) << '\n';
      }
    }
    console.err << fmt::format("save import: {} is not a valid save document; nothing was changed\n", file_);
    return kExitProblems;
  }

  const fs::path store = StorePath();
  // Declared before the store, so the store is closed before the lock is let go.
  const rt::LockAttempt lock = rt::StoreLock::TryAcquire(store);
  // A lock held elsewhere has a remedy the user can apply, so it gets its own advice. Every other
  // failure to get the lock falls to the next test, which prints just the reason.
  if (lock.failure == rt::LockFailure::Held) {
    console.err << fmt::format(
        "save import: the game is running on {} ({}); close it and try again. "
        "Nothing was changed.\n",
        store.string(), lock.reason);
    return kExitProblems;
  }
  if (!lock.lock) {
    console.err << fmt::format("save import: {}; nothing was changed\n", lock.reason);
    return kExitProblems;
  }
  rt::PlayerPrefs prefs = rt::PlayerPrefs::Open(store);
  // Open returns a store object rather than an optional, so an empty path is how a failed open
  // shows here.
  if (prefs.Path().empty()) {
    console.err << fmt::format("save import: cannot open {}; nothing was changed\n", store.string());
    return kExitProblems;
  }
  // Deleting first makes this a replacement and not a merge: a store with keys A and B and a
  // document with B and C ends with B and C. Both steps share one transaction, so a failed write
  // does not leave the store half filled. all_of stops at the first entry that cannot be stored,
  // and is true for an empty list, which leaves an empty store.
  const bool replaced = prefs.RunInTransaction([&] {
    if (!prefs.DeleteAll()) return false;
    return std::all_of(entries->begin(), entries->end(),
                       [&](const rt::PrefEntry& entry) { return StoreEntry(prefs, entry); });
  });
  if (!replaced) {
    console.err << fmt::format("save import: writing {} failed; nothing was changed\n", store.string());
    return kExitProblems;
  }
  if (json_) {
    WriteJsonLine(console.out,
                  {{"event", "imported"}, {"file", file_}, {"store", store.string()}, {"keys", entries->size()}});
  } else {
    console.out << fmt::format("imported {} from {} into {}\n", CountOf(entries->size(), "key"), file_, store.string());
  }
  return kExitOk;
}

}  // namespace Tessera::Tools
