/*
 * Finds a picture's declared size from the first bytes of the file, trying PNG and then SVG by
 * content, not by file extension. Both parsers work on the same buffer and send their numbers
 * through Positive, so a zero, negative or non-finite size ends up as none.
 */
#include "runtime/render/picture_size.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace rt {

namespace {

// An SVG's root element sits well within its first few kilobytes (after a prolog and comments).
constexpr size_t kHeadBytes = 16 * 1024;

// A short file is normal: the read stops early and gcount gives the bytes that arrived. A file
// that cannot be opened yields an empty string, which both parsers turn down.
std::string ReadHead(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(kHeadBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  return head;
}

std::optional<Vec2> Positive(float width, float height) {
  if (!(std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0)) return std::nullopt;
  return Vec2{width, height};
}

std::optional<Vec2> PngSize(std::string_view head) {
  // Signature (8 bytes), then the IHDR chunk: length (4), "IHDR" (4), width (4), height (4), big-endian.
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  // 24 bytes reach just past the height, which the reads below rely on.
  if (head.size() < 24 || !head.starts_with(kSignature) || head.substr(12, 4) != "IHDR") return std::nullopt;
  auto readBigEndian = [head](size_t at) {
    uint32_t value = 0;
    // The cast to uint8_t stops bytes from 0x80 up being sign-extended where char is signed. Bytes
    // 00 00 01 00 give 256.
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(head[at + i]);
    return value;
  };
  return Positive(static_cast<float>(readBigEndian(16)), static_cast<float>(readBigEndian(20)));
}

// The value of attribute `name` inside one element's text, or "" when absent.
std::string_view Attribute(std::string_view element, std::string_view name) {
  // Finding the name is not enough: "width" also occurs inside "stroke-width". A match counts only
  // with whitespace before it and an equals sign and a quote after it; otherwise the search moves
  // on.
  for (size_t at = element.find(name); at != std::string_view::npos; at = element.find(name, at + 1)) {
    const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(element[at - 1]));
    size_t cursor = at + name.size();
    while (cursor < element.size() && std::isspace(static_cast<unsigned char>(element[cursor]))) ++cursor;
    if (!startsWord || cursor >= element.size() || element[cursor] != '=') continue;
    ++cursor;
    while (cursor < element.size() && std::isspace(static_cast<unsigned char>(element[cursor]))) ++cursor;
    if (cursor >= element.size() || (element[cursor] != '"' && element[cursor] != '\'')) continue;
    // The value ends at the same kind of quote that opened it, so it may contain the other kind.
    const size_t end = element.find(element[cursor], cursor + 1);
    if (end == std::string_view::npos) return {};
    return element.substr(cursor + 1, end - cursor - 1);
  }
  return {};
}

// A length in user units ("48", "48px", "48.5"); NaN for percentages and other units.
float Length(std::string_view text) {
  // strtof needs a terminated string, which a view does not promise.
  const std::string value(text);
  char* end = nullptr;
  const float number = std::strtof(value.c_str(), &end);
  if (end == value.c_str()) return NAN;
  const std::string_view unit(end);
  // The unit must follow directly: "48px" gives 48, while "50%" and "48 px" give NaN. Positive
  // refuses NaN, and that sends the caller on to the viewBox.
  return unit.empty() || unit == "px" ? number : NAN;
}

std::optional<Vec2> SvgSize(std::string_view head) {
  size_t start = head.find("<svg");
  // Skips longer tag names that merely begin with "<svg"; whitespace has to follow.
  while (start != std::string_view::npos && start + 4 < head.size() &&
         !std::isspace(static_cast<unsigned char>(head[start + 4]))) {
    start = head.find("<svg", start + 4);
  }
  if (start == std::string_view::npos) return std::nullopt;
  const size_t end = head.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view element = head.substr(start, end - start);
  // Width and height count only as a pair; if either is unusable, the viewBox supplies both.
  if (auto size = Positive(Length(Attribute(element, "width")), Length(Attribute(element, "height")))) return size;
  const std::string box(Attribute(element, "viewBox"));
  std::array<float, 4> numbers{};
  const char* cursor = box.c_str();
  for (float& number : numbers) {
    while (*cursor == ',' || std::isspace(static_cast<unsigned char>(*cursor))) ++cursor;
    char* next = nullptr;
    number = std::strtof(cursor, &next);
    // No number here means fewer than four values, so there is no size. "0 0 24 12" and
    // "0,0,24,12" both give 24 by 12.
    if (next == cursor) return std::nullopt;
    cursor = next;
  }
  return Positive(numbers[2], numbers[3]);
}

}  // namespace

std::optional<Vec2> ReadPictureSize(const std::filesystem::path& file) {
  const std::string head = ReadHead(file);
  if (auto size = PngSize(head)) return size;
  return SvgSize(head);
}

}  // namespace rt
