/*
 * Puts typed getters and setters over one PrefsDatabase, which does the SQLite work. The getters
 * go through Read and the setters through Write, so a null database_ turns into an absent value or
 * a logged failure there; the remaining methods test the pointer themselves and report nothing to
 * the log.
 */
#include "runtime/prefs/player_prefs.h"

#include "runtime/log/debug.h"
#include "runtime/prefs/prefs_database.h"

namespace rt {

PlayerPrefs::PlayerPrefs(std::unique_ptr<detail::PrefsDatabase> database, std::filesystem::path path)
    : database_(std::move(database)), path_(std::move(path)) {}

// Defaulted here, not in the header, because destroying the unique_ptr needs PrefsDatabase to be a
// complete type.
PlayerPrefs::PlayerPrefs(PlayerPrefs&&) noexcept = default;
PlayerPrefs& PlayerPrefs::operator=(PlayerPrefs&&) noexcept = default;
PlayerPrefs::~PlayerPrefs() = default;

std::optional<PrefValue> PlayerPrefs::Read(std::string_view key) const {
  if (!database_) return std::nullopt;
  return database_->Read(key);
}

bool PlayerPrefs::Write(std::string_view key, const PrefValue& value) {
  if (!database_) {
    Debug::LogErrorf("PlayerPrefs: cannot store \"{}\": the store is closed", key);
    return false;
  }
  return database_->Write(key, value);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
  const std::optional<PrefValue> value = Read(key);
  // The type must match exactly, with no conversion: after SetFloat("x", 3.0f), GetInt("x", 7)
  // gives 7.
  const int* number = value ? std::get_if<int>(&*value) : nullptr;
  return number != nullptr ? *number : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
  const std::optional<PrefValue> value = Read(key);
  const float* number = value ? std::get_if<float>(&*value) : nullptr;
  return number != nullptr ? *number : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
  std::optional<PrefValue> value = Read(key);
  std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text != nullptr ? std::move(*text) : std::string(defaultValue);
}

bool PlayerPrefs::SetInt(std::string_view key, int value) { return Write(key, value); }

bool PlayerPrefs::SetFloat(std::string_view key, float value) { return Write(key, value); }

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  // PrefValue has no string_view alternative, so the text is copied; the temporary outlives the
  // statement's binding, which points into it.
  return Write(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) const { return database_ && database_->Has(key); }

// Deleting an absent key also returns true, since the DELETE completes with no rows touched.
bool PlayerPrefs::DeleteKey(std::string_view key) { return database_ && database_->Erase(key); }

bool PlayerPrefs::DeleteAll() { return database_ && database_->EraseAll(); }

std::vector<PrefEntry> PlayerPrefs::Keys() const {
  if (!database_) return {};
  return database_->List();
}

std::string PlayerPrefs::TakeWriteFailureNotice() {
  const std::string reason = database_ ? database_->TakeStorageFailure() : std::string();
  if (reason.empty()) return {};
  return "Your progress could not be saved (" + reason + "). You can play on, but what you do now may not be kept.";
}

bool PlayerPrefs::RunInTransaction(const std::function<bool()>& writes) {
  // With no database, or when the outermost BEGIN fails, `writes` is never called. An exception
  // from it passes on to the caller after the outermost call rolls back.
  return database_ && database_->Transact(writes);
}

}  // namespace rt
