// A save document handed to `save import`: it is taken whole or refused, and what it holds goes
// into the store and back out unchanged.
#include "fuzz_input.h"
#include "levels/json_fields.h"
#include "runtime/prefs/player_prefs.h"
#include "tools/save_document.h"

namespace {

// Each alternative goes through the setter of its own type, so that a value can come back as the
// alternative it was; SameEntries compares the alternative as well as the value. The store's own
// verdict is returned, and the import stops on false.
bool StoreEntry(rt::PlayerPrefs& prefs, const rt::PrefEntry& entry) {
  if (const int* number = std::get_if<int>(&entry.value)) return prefs.SetInt(entry.key, *number);
  if (const float* real = std::get_if<float>(&entry.value)) return prefs.SetFloat(entry.key, *real);
  return prefs.SetString(entry.key, std::get<std::string>(entry.value));
}

// Entries are compared position by position, so the same pairs in another order count as
// different.
bool SameEntries(const std::vector<rt::PrefEntry>& a, const std::vector<rt::PrefEntry>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Once the alternatives are known to match, a float on the left guarantees one on the right,
    // so y is not null in the memcmp below.
    if (a[i].key != b[i].key || a[i].value.index() != b[i].value.index()) return false;
    const float* x = std::get_if<float>(&a[i].value);
    const float* y = std::get_if<float>(&b[i].value);
    // Bit for bit, as the document promises; -0 and 0 are two values.
    if (x != nullptr ? std::memcmp(x, y, sizeof(float)) != 0 : a[i].value != b[i].value) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SilenceLog();
  using namespace Tessera;
  // One store serves all inputs of the run, which is why the import has to empty it before storing
  // anything.
  static rt::PlayerPrefs prefs = rt::PlayerPrefs::OpenInMemory();
  DataProblems problems;
  const auto document = ParseJsonText(fuzz::AsText(data, size), problems);
  if (!document) return 0;
  const auto entries = Tools::ReadSaveDocument(*document, problems);
  fuzz::Require(entries.has_value() == problems.empty(), "a document is taken whole or refused with problems");
  if (!entries) return 0;

  // A false from the clearing or from a single setter ends the import and reaches the check below
  // as the result.
  const bool imported = prefs.RunInTransaction([&] {
    if (!prefs.DeleteAll()) return false;
    for (const rt::PrefEntry& entry : *entries) {
      if (!StoreEntry(prefs, entry)) return false;
    }
    return true;
  });
  fuzz::Require(imported, "an accepted document can be stored");
  // The export starts from what the store lists, not from the parsed entries, so the round trip
  // covers the store too.
  const std::vector<rt::PrefEntry> stored = prefs.Keys();
  DataProblems exportProblems;
  const std::string text = Tools::SaveDocumentText(Tools::WriteSaveDocument(stored, exportProblems));
  fuzz::Require(exportProblems.empty(), "what was imported can be exported");
  DataProblems againProblems;
  const auto again = Tools::ReadSaveDocument(*ParseJsonText(text, againProblems), againProblems);
  fuzz::Require(again.has_value() && SameEntries(*again, stored), "export then import gives back every value");
  return 0;
}
