// Labels as textures: SDL_ttf renders each line in white (the label's colour tints it when drawn),
// lines are broken at line feeds and, within a width, between words. Rendered blocks are kept while they
// are drawn and dropped a second after they were last used (a counting score makes a new one each time).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace rt::sdl {

class TextRenderer {
 public:
  explicit TextRenderer(SDL_Renderer* renderer);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // A rendered block of text. Transient: valid until the next EndFrame.
  struct Block {
    SDL_Texture* texture = nullptr;  // null for empty text, or when no font can be opened
    int width = 0;                   // pixels
    int height = 0;
  };

  // `font` is a font resource path, "" for the default font. `wrapWidth` in pixels (0: lines only break
  // at line feeds); `horizontalAlign` places each line in the block: 0 left, 0.5 centre, 1 right.
  Block Render(std::string_view font, std::string_view text, int pixelSize, int wrapWidth, float horizontalAlign);

  // Ends a frame: blocks not drawn for a while are released.
  void EndFrame();

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    uint64_t lastUsed = 0;
  };
  using Key = std::tuple<std::string, int, int, int, std::string>;  // font file, size, wrap, alignment, text

  TTF_Font* Font(std::string_view font, int pixelSize, std::string* file);
  std::vector<std::string> BreakLines(TTF_Font* font, std::string_view text, int wrapWidth) const;
  Cached Make(TTF_Font* font, const std::vector<std::string>& lines, float horizontalAlign) const;

  SDL_Renderer* renderer_;
  std::map<std::tuple<std::string, int>, TTF_Font*> fonts_;
  std::set<std::string> reported_;
  std::map<Key, Cached> blocks_;
  uint64_t frame_ = 0;
};

}  // namespace rt::sdl
