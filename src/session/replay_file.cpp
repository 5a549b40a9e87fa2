/*
 * Turns a Replay into a JSON document and back, and makes the hashes its level and board fields
 * hold. LoadReplay parses a file and hands the document to ReadReplay, which checks the header
 * before it reads the rest. The reading helpers share one problem list: they add to it and let
 * reading go on with a stand-by value, so that one pass can report several faults. A replay is
 * returned only if the list did not grow meanwhile.
 */
#include "session/replay_file.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <cmath>
#include <limits>
#include <utility>

#include "levels/json_fields.h"

namespace Tessera {
namespace {

using json = nlohmann::json;
using Kind = rt::InputEvent::Kind;

// Used both ways, by NameOf when writing and by ValueOf when reading. The names are stored in
// recordings, so renaming one makes files with the old name unreadable. A kind without an entry
// would be written as an empty name, which ReadInput refuses.
constexpr std::array<std::pair<Kind, std::string_view>, 6> kKindNames{{
    {Kind::PointerDown, "down"},
    {Kind::PointerMove, "move"},
    {Kind::PointerUp, "up"},
    {Kind::Scroll, "scroll"},
    {Kind::KeyDown, "keydown"},
    {Kind::KeyUp, "keyup"},
}};

constexpr std::array<std::pair<rt::FramePhase, std::string_view>, 7> kPhaseNames{{
    {rt::FramePhase::Input, "input"},
    {rt::FramePhase::Update, "update"},
    {rt::FramePhase::Routines, "routines"},
    {rt::FramePhase::Tweens, "tweens"},
    {rt::FramePhase::LateUpdate, "late-update"},
    {rt::FramePhase::EndOfFrame, "end-of-frame"},
    {rt::FramePhase::Draw, "draw"},
}};
// Stands for an empty `startPhase`. It is no frame phase, so it is kept out of the table and
// ReadReplay compares with it before searching there.
constexpr std::string_view kBetweenFrames = "between-frames";

template <typename Value, size_t N>
std::string_view NameOf(const std::array<std::pair<Value, std::string_view>, N>& names, Value value) {
  for (const auto& [known, name] : names) {
    if (known == value) return name;
  }
  return {};
}

template <typename Value, size_t N>
std::optional<Value> ValueOf(const std::array<std::pair<Value, std::string_view>, N>& names, std::string_view name) {
  for (const auto& [value, known] : names) {
    if (known == name) return value;
  }
  return std::nullopt;
}

bool IsKeyKind(Kind kind) { return kind == Kind::KeyDown || kind == Kind::KeyUp; }

// A whole number within [least, most], else a problem at `path`.
std::optional<int64_t> ReadWhole(const json& value, const std::string& path, int64_t least, int64_t most,
                                 DataProblems& problems) {
  // True for signed and unsigned whole numbers, but not for 3.0, which the library holds as a
  // float.
  if (!value.is_number_integer()) {
    problems.push_back({path, fmt::format("expected integer, found {}", JsonKindName(value))});
    return std::nullopt;
  }
  // An unsigned value beyond int64_t would turn negative when converted: 18446744073709551615
  // would become -1. It is compared as unsigned first, and `most` only fills `number` until the
  // test below refuses the value. The message prints the value as it was in the document.
  const bool huge = value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(most);
  const int64_t number = huge ? most : value.get<int64_t>();
  if (huge || number < least || number > most) {
    problems.push_back({path, fmt::format("expected an integer from {} to {}, found {}", least, most, value.dump())});
    return std::nullopt;
  }
  return number;
}

std::optional<int64_t> ReadWholeMember(const FieldReader& in, std::string_view key, int64_t least, int64_t most) {
  const json* value = in.Find(key);
  if (value == nullptr) {
    in.problems().push_back({MemberPath(in.path(), key), "required member is missing"});
    return std::nullopt;
  }
  return ReadWhole(*value, MemberPath(in.path(), key), least, most, in.problems());
}

// A finite number that a 32-bit float holds, else a problem.
std::optional<float> ReadFloatMember(const FieldReader& in, std::string_view key) {
  const json* value = in.Find(key);
  const std::string path = MemberPath(in.path(), key);
  if (value == nullptr) {
    in.problems().push_back({path, "required member is missing"});
    return std::nullopt;
  }
  // The type is tested first because get<double>() throws on a value such as a string. The range
  // is tested while still a double, since casting one outside float's range is undefined: 1e39 is
  // refused, the largest float being about 3.4e38.
  if (!value->is_number() || !std::isfinite(value->get<double>()) ||
      std::abs(value->get<double>()) > std::numeric_limits<float>::max()) {
    in.problems().push_back({path, fmt::format("expected a finite number, found {}", value->dump())});
    return std::nullopt;
  }
  return static_cast<float>(value->get<double>());
}

// Reports a missing member itself. Callers that also judge the text test Has() before they
// complain, so that one missing member does not give two problems.
std::string RequiredText(const FieldReader& in, std::string_view key) {
  std::string text;
  if (!in.Has(key)) in.problems().push_back({MemberPath(in.path(), key), "required member is missing"});
  in.Read(key, text);
  return text;
}

nlohmann::ordered_json InputRecord(const ReplayInput& input) {
  nlohmann::ordered_json record{{"frame", input.frame}, {"kind", NameOf(kKindNames, input.event.kind)}};
  // Key events store only the key and other kinds only the position. ReadInput makes the same
  // split, so the two must change together.
  if (IsKeyKind(input.event.kind)) {
    record["key"] = static_cast<int>(input.event.key);
  } else {
    record["x"] = input.event.position.x;
    record["y"] = input.event.position.y;
  }
  return record;
}

std::optional<ReplayInput> ReadInput(const json& value, const std::string& path, DataProblems& problems) {
  const FieldReader in(value, path, problems);
  if (!in.IsObject()) return std::nullopt;
  // The list may already hold problems from elsewhere in the document, so growth is what counts,
  // not emptiness: with 3 before and 4 after, this input is refused.
  const size_t before = problems.size();
  ReplayInput input;
  input.frame = ReadWholeMember(in, "frame", 0, std::numeric_limits<int64_t>::max()).value_or(0);
  const std::string kindName = RequiredText(in, "kind");
  const std::optional<Kind> kind = ValueOf(kKindNames, kindName);
  if (!kind) {
    if (in.Has("kind")) problems.push_back({MemberPath(path, "kind"), fmt::format("unknown input \"{}\"", kindName)});
    // The kind decides which members to look for next, so reading cannot go on without it.
    return std::nullopt;
  }
  input.event.kind = *kind;
  if (IsKeyKind(*kind)) {
    input.event.key = static_cast<rt::KeyCode>(ReadWholeMember(in, "key", 0, 127).value_or(0));
  } else {
    // Braces evaluate left to right, so a problem with x is listed before one with y.
    input.event.position = {ReadFloatMember(in, "x").value_or(0), ReadFloatMember(in, "y").value_or(0)};
  }
  if (problems.size() != before) return std::nullopt;
  return input;
}

nlohmann::ordered_json CheckpointRecord(const ReplayCheckpoint& point) {
  return {{"frame", point.frame}, {"state", point.state}, {"result", point.result},
          {"score", point.score}, {"moves", point.moves},  {"board", point.board}};
}

std::optional<ReplayCheckpoint> ReadCheckpoint(const json& value, const std::string& path, DataProblems& problems) {
  const FieldReader in(value, path, problems);
  if (!in.IsObject()) return std::nullopt;
  const size_t before = problems.size();
  ReplayCheckpoint point;
  point.frame = ReadWholeMember(in, "frame", 0, std::numeric_limits<int64_t>::max()).value_or(0);
  point.state = RequiredText(in, "state");
  point.result = RequiredText(in, "result");
  point.board = RequiredText(in, "board");
  // Each pair joins a member's name with the field it fills, so both numbers go through the same
  // check and read.
  for (auto [key, out] : {std::pair{"score", &point.score}, std::pair{"moves", &point.moves}}) {
    if (!in.Has(key)) problems.push_back({MemberPath(path, key), "required member is missing"});
    in.Read(key, *out);
  }
  if (problems.size() != before) return std::nullopt;
  return point;
}

void CheckHeader(const FieldReader& in, DataProblems& problems) {
  const std::string format = RequiredText(in, "format");
  if (in.Has("format") && format != kReplayFormat) {
    problems.push_back({"format", fmt::format("expected \"{}\", found \"{}\"", kReplayFormat, format)});
  }
  const std::optional<int64_t> version = ReadWholeMember(in, "version", 1, std::numeric_limits<int32_t>::max());
  // With kReplayVersion at 1, version 1 passes, 2 is reported here as newer, and 0 has already
  // been refused as out of range.
  if (version && *version > kReplayVersion) {
    problems.push_back({"version", fmt::format("recorded by a newer version of the game (version {}); this build "
                                               "reads version {}",
                                               *version, kReplayVersion)});
  }
}

template <typename Record, typename Reader>
std::vector<Record> ReadList(const FieldReader& in, std::string_view key, const Reader& read) {
  std::vector<Record> records;
  const json* list = in.FindArray(key, true);
  if (list == nullptr) return records;
  const std::string path = MemberPath(in.path(), key);
  for (size_t index = 0; index < list->size(); ++index) {
    // A record that cannot be read is left out and the loop goes on, so later records are still
    // checked.
    if (std::optional<Record> record = read((*list)[index], IndexPath(path, index), in.problems())) {
      records.push_back(std::move(*record));
    }
  }
  return records;
}

}  // namespace

nlohmann::ordered_json WriteReplay(const Replay& replay) {
  nlohmann::ordered_json inputs = nlohmann::ordered_json::array();
  for (const ReplayInput& input : replay.inputs) inputs.push_back(InputRecord(input));
  nlohmann::ordered_json checkpoints = nlohmann::ordered_json::array();
  for (const ReplayCheckpoint& point : replay.checkpoints) checkpoints.push_back(CheckpointRecord(point));
  // The library makes an object of a braced list whose elements are all pairs starting with a
  // string, and an array of other lists. So the whole becomes an object, while the screen's {480,
  // 800} becomes an array. The ordered type keeps the members in the order written here.
  return {{"format", kReplayFormat},
          {"version", kReplayVersion},
          {"program", replay.program},
          {"level", replay.level},
          {"levelHash", replay.levelHash},
          {"seed", replay.seed},
          {"step", replay.step},
          {"screen", {replay.screenWidth, replay.screenHeight}},
          {"startPhase", replay.startPhase ? NameOf(kPhaseNames, *replay.startPhase) : kBetweenFrames},
          {"inputs", std::move(inputs)},
          {"checkpoints", std::move(checkpoints)}};
}

std::optional<Replay> ReadReplay(const json& document, DataProblems& problems) {
  const FieldReader in(document, "", problems);
  if (!in.IsObject()) return std::nullopt;
  const size_t before = problems.size();
  CheckHeader(in, problems);
  if (problems.size() != before) return std::nullopt;  // the rest may mean something else

  Replay replay;
  replay.program = RequiredText(in, "program");
  // The 0 after a failed read never reaches a caller: the failure is in the problem list, and the
  // count check at the end then returns none. The upper limit makes the narrowing cast exact.
  replay.level = static_cast<int32_t>(ReadWholeMember(in, "level", 1, std::numeric_limits<int32_t>::max()).value_or(0));
  replay.levelHash = RequiredText(in, "levelHash");
  replay.seed = static_cast<uint32_t>(ReadWholeMember(in, "seed", 0, std::numeric_limits<uint32_t>::max()).value_or(0));
  if (const std::optional<float> step = ReadFloatMember(in, "step")) {
    // 1 passes, 0 and 1.5 do not. A refused step is still assigned, but the problem just added
    // stops the replay from being returned.
    if (*step <= 0 || *step > 1) {
      problems.push_back({"step", fmt::format("expected game seconds per frame above 0 and at most 1, found {}", *step)});
    }
    replay.step = *step;
  }
  if (const json* screen = in.FindArray("screen", true)) {
    if (screen->size() != 2) {
      problems.push_back({"screen", "expected [width, height]"});
    } else {
      // 32768, so each side may run from 1 to 32768 and fits the cast to int32_t.
      constexpr int64_t kWidest = 1 << 15;
      replay.screenWidth = static_cast<int32_t>(ReadWhole((*screen)[0], "screen[0]", 1, kWidest, problems).value_or(1));
      replay.screenHeight = static_cast<int32_t>(ReadWhole((*screen)[1], "screen[1]", 1, kWidest, problems).value_or(1));
    }
  }
  const std::string phase = RequiredText(in, "startPhase");
  if (phase != kBetweenFrames) {
    replay.startPhase = ValueOf(kPhaseNames, phase);
    if (!replay.startPhase && in.Has("startPhase")) {
      problems.push_back({"startPhase", fmt::format("unknown phase \"{}\"", phase)});
    }
  }
  replay.inputs = ReadList<ReplayInput>(in, "inputs", ReadInput);
  replay.checkpoints = ReadList<ReplayCheckpoint>(in, "checkpoints", ReadCheckpoint);
  for (size_t index = 1; index < replay.checkpoints.size(); ++index) {
    // Equal frames are allowed, only a step back is not: 5, 9, 9, 7 is reported at index 3. One
    // report is enough, so the loop ends there.
    if (replay.checkpoints[index].frame < replay.checkpoints[index - 1].frame) {
      problems.push_back({IndexPath("checkpoints", index), "frames must not go backwards"});
      break;
    }
  }
  // Asked only while nothing else is wrong, because the list may also be empty after its records
  // were refused, and this message would then mislead.
  if (in.Has("checkpoints") && replay.checkpoints.empty() && problems.size() == before) {
    problems.push_back({"checkpoints", "a recording has at least one checkpoint"});
  }
  if (problems.size() != before) return std::nullopt;
  return replay;
}

std::optional<Replay> LoadReplay(const std::filesystem::path& file, DataProblems& problems) {
  // Binary mode keeps line ends as they are in the file.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  // Streaming an empty file sets the fail bit on `text`, not on `in`. The test below looks at
  // `in`, so an empty file goes on to the parser as empty text.
  if (in.is_open()) text << in.rdbuf();
  if (!in.is_open() || in.bad()) {
    problems.push_back({"", fmt::format("cannot be read: {}", std::strerror(errno))});
    return std::nullopt;
  }
  const std::optional<json> document = ParseJsonText(text.str(), problems);
  return document ? ReadReplay(*document, problems) : std::nullopt;
}

std::string RecordingProgram(std::string_view program) { return fmt::format("{} {}", program, TESSERA_VERSION); }

// 64-bit FNV-1a: each byte is mixed in by xor before the multiplication, which wraps modulo 2^64.
// Empty text gives the starting value, "fnv1a64:cbf29ce484222325".
std::string TextHash(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    // Where char is signed, a byte such as 0xE9 would widen to a negative number and flip the
    // upper 56 bits too. The cast keeps the hash the same on every platform.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  // Padded with zeros to 16 digits, so that hashes have one length and can be compared as text.
  return fmt::format("fnv1a64:{:016x}", hash);
}

}  // namespace Tessera
