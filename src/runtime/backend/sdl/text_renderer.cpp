/*
 * Turns a label's text into one white texture and keeps it for later frames. Render finds the
 * font, looks the block up by everything that shapes it, and on a miss has BreakLines split the
 * text and Make draw the lines. EndFrame, called once per frame, advances the frame counter and
 * drops blocks that have gone unused. Opened fonts stay until the renderer is destroyed.
 */
#include "runtime/backend/sdl/text_renderer.h"

#include "runtime/backend/sdl/font_files.h"
#include "runtime/log/debug.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace rt::sdl {

namespace {

constexpr uint64_t kKeepFrames = 60;
constexpr int kLargestPixelSize = 512;

int WidthOf(TTF_Font* font, const std::string& text) {
  int width = 0;
  int height = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
  return width;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

// Must run while the SDL renderer and SDL_ttf are both still up, since the textures and fonts
// belong to them.
TextRenderer::~TextRenderer() {
  for (auto& [key, block] : blocks_) {
    if (block.texture != nullptr) SDL_DestroyTexture(block.texture);
  }
  for (auto& [key, font] : fonts_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
}

TTF_Font* TextRenderer::Font(std::string_view font, int pixelSize, std::string* file) {
  std::optional<std::filesystem::path> path;
  if (!font.empty()) {
    path = FindFontResource(font);
    // insert reports true only for a new name, so each missing font is logged once.
    if (!path && reported_.insert(std::string(font)).second) {
      Debug::LogWarningf("SDL: font \"{}\" not found; the default font is used", font);
    }
  }
  if (!path) path = DefaultFontFile();
  if (!path) {
    if (reported_.insert("").second) Debug::LogError("SDL: no font file found; labels are not drawn");
    return nullptr;
  }
  *file = path->string();
  // Keyed by the resolved file, so names that lead to the same file share one open font per size.
  const auto key = std::make_tuple(*file, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* opened = TTF_OpenFont(file->c_str(), pixelSize);
  if (opened == nullptr && reported_.insert(*file).second) {
    Debug::LogErrorf("SDL: cannot open the font {}: {}", *file, TTF_GetError());
  }
  // A font that fails to open is stored as null and not tried again at this size.
  fonts_.emplace(key, opened);
  return opened;
}

// Splits at line feeds, then fills each line with words while they fit. Empty paragraphs are kept
// as empty lines: "a\n" gives "a" and "", so the block is two lines high.
std::vector<std::string> TextRenderer::BreakLines(TTF_Font* font, std::string_view text, int wrapWidth) const {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    // A search that finds nothing gives npos, which min turns into the end of the text.
    const size_t feed = std::min(text.find('\n', start), text.size());
    const std::string_view paragraph = text.substr(start, feed - start);
    if (wrapWidth <= 0) {
      lines.emplace_back(paragraph);
    } else {
      std::string line;
      size_t at = 0;
      while (at <= paragraph.size()) {
        const size_t space = std::min(paragraph.find(' ', at), paragraph.size());
        const std::string_view word = paragraph.substr(at, space - at);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // Breaks only when the line already holds something, so a word wider than wrapWidth gets a
        // line of its own, uncut. If "aa bb" fits and "aa bb cc" does not, the lines are "aa bb"
        // and "cc".
        if (!line.empty() && WidthOf(font, candidate) > wrapWidth) {
          lines.push_back(std::move(line));
          line = std::string(word);
        } else {
          line = std::move(candidate);
        }
        at = space + 1;
      }
      lines.push_back(std::move(line));
    }
    start = feed + 1;
  }
  return lines;
}

TextRenderer::Cached TextRenderer::Make(TTF_Font* font, const std::vector<std::string>& lines,
                                        float horizontalAlign) const {
  const int lineSkip = std::max(TTF_FontLineSkip(font), 1);
  int width = 0;
  for (const std::string& line : lines) width = std::max(width, WidthOf(font, line));
  const int height = lineSkip * static_cast<int>(lines.size());
  // Text with no measurable width gives a block without a texture.
  if (width <= 0 || height <= 0) return {};

  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (block == nullptr) return {};
  // Transparent but white, so that linear filtering at the glyph edges does not mix in a dark
  // colour.
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white);
    if (rendered == nullptr) continue;
    // Copies the glyphs' alpha as it is instead of blending it onto the block.
    SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
    // The spare width is shared out by the alignment: a line of 120 in a block of 200 at 0.5
    // starts at 40.
    SDL_Rect at{static_cast<int>(std::lround((width - rendered->w) * std::clamp(horizontalAlign, 0.0f, 1.0f))),
                static_cast<int>(i) * lineSkip, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, block, &at);
    SDL_FreeSurface(rendered);
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, block);
  SDL_FreeSurface(block);
  if (texture == nullptr) return {};
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return {texture, width, height, 0};
}

TextRenderer::Block TextRenderer::Render(std::string_view font, std::string_view text, int pixelSize, int wrapWidth,
                                         float horizontalAlign) {
  if (text.empty()) return {};
  pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
  std::string file;
  TTF_Font* opened = Font(font, pixelSize, &file);
  if (opened == nullptr) return {};
  // Alignments 0, 0.5 and 1 become 0, 1 and 2, and all widths that mean no wrapping become 0.
  // Colour is not part of the key, as the texture is white and takes its colour from a tint when
  // drawn.
  const Key key{file, pixelSize, std::max(wrapWidth, 0), static_cast<int>(std::lround(horizontalAlign * 2)),
                std::string(text)};
  auto it = blocks_.find(key);
  if (it == blocks_.end()) {
    // Make's empty result is cached as well, so a block that could not be made is not retried
    // every frame.
    it = blocks_.emplace(key, Make(opened, BreakLines(opened, text, wrapWidth), horizontalAlign)).first;
  }
  it->second.lastUsed = frame_;
  // The cache keeps ownership of the texture; the caller must not destroy it or hold it across
  // frames.
  return {it->second.texture, it->second.width, it->second.height};
}

void TextRenderer::EndFrame() {
  ++frame_;
  for (auto it = blocks_.begin(); it != blocks_.end();) {
    // A block last used in frame 10 is still there at frame 70 and is destroyed when the counter
    // reaches 71.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = blocks_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace rt::sdl
