// The events of a `play` trace that a `run` trace does not have.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <string>
#include <variant>

#include "tools/run_trace.h"
#include "tools/tool_output.h"
#include "tools/trace_record.h"

namespace Tessera::Tools {
namespace {

// A float as it was stored (4.99, not 4.989999771118164).
ordered_json ValueJson(const rt::PrefValue& value) {
  if (const float* number = std::get_if<float>(&value)) {
    // fmt's "{}" prints the fewest digits that read back as the same float, and stod turns those
    // into the nearest double: the float 4.99 becomes the double 4.99, where plain widening would
    // carry 4.989999771118164 into the trace. JSON has no infinity or NaN, so those become null.
    return std::isfinite(*number) ? ordered_json(std::stod(fmt::format("{}", *number))) : ordered_json(nullptr);
  }
  // Floats have returned above; the other alternatives go in as their own JSON type.
  return std::visit([](const auto& held) { return ordered_json(held); }, value);
}

std::string QuotedOrNone(const std::optional<std::string>& text) { return text ? QuotedText(*text) : "(no text)"; }

}  // namespace

void TraceWriter::Page(double t, std::string_view page, bool shown) {
  if (format_ == TraceFormat::Json) {
    ordered_json record = Record("page", t);
    record["page"] = page;
    record["shown"] = shown;
    WriteJsonLine(out_, record);
  } else {
    // The time takes nine columns with three decimals, so a stamp of 12.5 prints as "   12.500"
    // and the event words line up from line to line.
    out_ << fmt::format("{:9.3f} page {} {}\n", Stamp(t), page, shown ? "shown" : "hidden");
  }
}

void TraceWriter::Note(double t, int32_t line, std::string_view text) {
  if (format_ == TraceFormat::Json) {
    ordered_json record = Record("note", t);
    record["line"] = line;
    record["text"] = text;
    WriteJsonLine(out_, record);
  } else {
    out_ << fmt::format("{:9.3f} note line {}: {}\n", Stamp(t), line, text);
  }
}

void TraceWriter::Pages(double t, const std::vector<std::string>& pages) {
  if (format_ == TraceFormat::Json) {
    ordered_json record = Record("pages", t);
    record["pages"] = pages;
    WriteJsonLine(out_, record);
  } else {
    // An empty list would leave nothing after the word, so the text form says (none); the JSON
    // form keeps an empty array.
    out_ << fmt::format("{:9.3f} pages {}\n", Stamp(t),
                        pages.empty() ? "(none)" : fmt::format("{}", fmt::join(pages, " ")));
  }
}

void TraceWriter::Text(double t, const TextView& text) {
  if (format_ == TraceFormat::Json) {
    ordered_json record = Record("text", t);
    record["path"] = text.path;
    // No text is null, which keeps it apart from an empty string, just as QuotedOrNone does for
    // the text form.
    record["text"] = text.text ? ordered_json(*text.text) : ordered_json(nullptr);
    record["visible"] = text.visible;
    WriteJsonLine(out_, record);
  } else {
    out_ << fmt::format("{:9.3f} text {} {} {}\n", Stamp(t), text.path, QuotedOrNone(text.text),
                        text.visible ? "visible" : "hidden");
  }
}

void TraceWriter::Place(double t, const PlaceView& place) {
  if (format_ == TraceFormat::Json) {
    ordered_json record = Record("place", t);
    record["path"] = place.path;
    // lround gives whole numbers, halves away from zero: 12.5 becomes 13 and -12.5 becomes -13.
    // Both formats round alike.
    record["x"] = std::lround(place.x);
    record["y"] = std::lround(place.y);
    record["visible"] = place.visible;
    WriteJsonLine(out_, record);
  } else {
    out_ << fmt::format("{:9.3f} place {} {} {} {}\n", Stamp(t), place.path, std::lround(place.x),
                        std::lround(place.y), place.visible ? "visible" : "hidden");
  }
}

void TraceWriter::Prefs(double t, const std::vector<rt::PrefEntry>& keys) {
  if (format_ == TraceFormat::Json) {
    ordered_json values = ordered_json::object();
    // A key that came twice would keep its last value here, while the text form lists both
    // entries.
    for (const rt::PrefEntry& entry : keys) values[entry.key] = ValueJson(entry.value);
    ordered_json record = Record("prefs", t);
    record["keys"] = std::move(values);
    WriteJsonLine(out_, record);
    return;
  }
  out_ << fmt::format("{:9.3f} prefs {}\n", Stamp(t), keys.size() == 1 ? "1 key" : fmt::format("{} keys", keys.size()));
  for (const rt::PrefEntry& entry : keys) {
    // Ten spaces put the entry under the event word, past the nine-column time and its space. dump
    // with -1 stays on one line, and the replace handler puts a replacement character for invalid
    // UTF-8 where the default would throw.
    out_ << fmt::format("          {} = {}\n", DisplayKey(entry.key),
                        ValueJson(entry.value).dump(-1, ' ', false, ordered_json::error_handler_t::replace));
  }
}

void TraceWriter::End(double t, const ProgramEnd& end) {
  if (format_ == TraceFormat::Json) {
    ordered_json record = Record("end", t);
    record["pages"] = end.pages;
    record["state"] = ToString(end.state);
    record["level"] = end.level ? ordered_json(*end.level) : ordered_json(nullptr);
    // The key is written only on a timeout, so a reader takes its absence as false.
    if (end.timedOut) record["timeout"] = true;
    WriteJsonLine(out_, record);
  } else {
    out_ << fmt::format("{:9.3f} end{}: pages [{}], state {}, level {}\n", Stamp(t), end.timedOut ? " (timeout)" : "",
                        fmt::join(end.pages, ", "), ToString(end.state),
                        end.level ? std::to_string(*end.level) : "none");
  }
}

}  // namespace Tessera::Tools
