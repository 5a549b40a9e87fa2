/*
 * Turns sprites into SDL textures and mask sprites into opaque rectangles, and keeps the results
 * between calls. ForSprite takes one of two paths: a sprite with a run-time texture goes to
 * Upload, which refreshes its copy when the version changes, and any other goes to Picture, which
 * loads the file at a size step chosen from the shown size. MaskRectangles reads alpha from the
 * same two sources. Entries for run-time textures are keyed by address and hold a weak pointer, so
 * EndFrame can drop those whose texture is gone; pictures stay until the cache is destroyed.
 */
#include "runtime/backend/sdl/texture_cache.h"

#include "runtime/backend/sdl/mask_rectangles.h"
#include "runtime/log/debug.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace rt::sdl {

namespace {

constexpr int kMaxRasterSide = 4096;
constexpr int kSmallestStep = -10;
constexpr int kLargestStep = 6;
constexpr uint32_t kPictureRead = 1;  // a mask entry of a picture resource that has been read

bool IsSvg(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".svg";
}

// Pictures are rasterised at sizes half an octave apart: near enough to the shown size that the
// software renderer's nearest-pixel sampling stays clean, few enough that resizing a window does not
// rasterise every frame.
int SizeStep(Vec2 declared, Vec2 shown) {
  // The negated comparisons also catch NaN; such sizes fall back to step 0, the declared size.
  if (!(declared.x > 0) || !(declared.y > 0)) return 0;
  const float scale = std::max(shown.x / declared.x, shown.y / declared.y);
  if (!(scale > 0) || !std::isfinite(scale)) return 0;
  // Rounding up keeps the raster at least as large as shown, within the limits. A 100x50 picture
  // shown at 150x75 has scale 1.5, 2 * log2 gives 1.17, so step 2 and a 200x100 raster. The loop
  // then lowers the step until the longer side fits: 1000 pixels at step 6 would be 8000, at step
  // 5 5657, at step 4 4000, so step 4 is used.
  int step = std::clamp(static_cast<int>(std::ceil(2 * std::log2(scale))), kSmallestStep, kLargestStep);
  while (step > kSmallestStep && std::max(declared.x, declared.y) * std::exp2(step / 2.0f) > kMaxRasterSide) --step;
  return step;
}

int Side(float declared, int step) {
  // At least one pixel: a side of 10 at step -10 is 10 / 32 and would round to 0.
  return std::clamp(static_cast<int>(std::lround(declared * std::exp2(step / 2.0f))), 1, kMaxRasterSide);
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

// Texture pixels are stored bottom row first; SDL wants the top row first.
std::vector<Color32> TopRowFirst(const Texture& texture) {
  const auto pixels = texture.GetPixels();
  const size_t width = static_cast<size_t>(texture.width());
  std::vector<Color32> flipped(pixels.size());
  for (int y = 0; y < texture.height(); ++y) {
    const size_t from = static_cast<size_t>(y) * width;
    // Row y goes to its mirror row: with a height of 4, row 0 is copied to row 3.
    const size_t to = static_cast<size_t>(texture.height() - 1 - y) * width;
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(from), width, flipped.begin() + static_cast<std::ptrdiff_t>(to));
  }
  return flipped;
}

uint8_t Threshold(float alphaCutoff) {
  // A cutoff of 0.5 gives floor(127.5) = 127. The byte is part of the mask key, so cutoffs that
  // round down to the same byte share one entry.
  return static_cast<uint8_t>(std::clamp(std::floor(alphaCutoff * 255.0f), 0.0f, 255.0f));
}

// Pixel rectangles of the sprite's rect → the sprite's local space.
std::vector<Rect> ToLocal(const std::vector<Rect>& pixels, const Sprite& sprite, Vec2 pixelsPerLocal) {
  const Rect bounds = sprite.localBounds();
  std::vector<Rect> local;
  local.reserve(pixels.size());
  for (const Rect& p : pixels) {
    // Pixel (0, 0) lies on the x, y corner of the bounds. With bounds.x -0.5 and 100 pixels per
    // unit, a rectangle at x 25 and 50 wide becomes x -0.25 and 0.5 wide.
    local.push_back({bounds.x + p.x / pixelsPerLocal.x, bounds.y + p.y / pixelsPerLocal.y, p.width / pixelsPerLocal.x,
                     p.height / pixelsPerLocal.y});
  }
  return local;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

// The renderer is borrowed and must outlive the cache, because destroying an SDL renderer also
// frees its textures.
TextureCache::~TextureCache() {
  if (white_ != nullptr) SDL_DestroyTexture(white_);
  for (auto& [key, texture] : pictures_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
  // No null check is needed: Upload erases its entry when the texture cannot be created.
  for (auto& [key, upload] : uploads_) SDL_DestroyTexture(upload.texture);
}

SpriteTexture TextureCache::White() {
  // Created on first use; after a failure the pointer stays null and the next call tries again.
  if (white_ == nullptr) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Color32 white = Color32::OpaqueWhite();
    if (white_ != nullptr) {
      SDL_UpdateTexture(white_, nullptr, &white, 4);
      SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
  }
  return {white_, {0, 0}, {1, 1}};
}

SpriteTexture TextureCache::ForSprite(const Sprite& sprite, Vec2 screenPixels) {
  if (const std::shared_ptr<Texture>& texture = sprite.texture()) {
    SDL_Texture* uploaded = Upload(texture);
    const float w = static_cast<float>(std::max(texture->width(), 1));
    const float h = static_cast<float>(std::max(texture->height(), 1));
    const Rect r = sprite.rect();
    // The sprite's rect counts y from the bottom while the uploaded copy starts with the top row,
    // so v is turned over. In a texture 100 high, a rect from y 20 to 50 gets v 0.5 at its top and
    // 0.8 at its bottom.
    return {uploaded, {r.x / w, (h - r.yMax()) / h}, {r.xMax() / w, (h - r.y) / h}};
  }
  const Rect r = sprite.rect();
  return {Picture(sprite.file(), {r.width, r.height}, screenPixels), {0, 0}, {1, 1}};
}

// The size matters for SVG alone; other formats come back at their own size. The caller frees the
// surface.
SDL_Surface* TextureCache::LoadSurface(const std::filesystem::path& file, int width, int height) {
  if (!IsSvg(file)) return IMG_Load(file.string().c_str());
  SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
  if (stream == nullptr) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height);
  SDL_RWclose(stream);
  return surface;
}

SDL_Texture* TextureCache::Picture(const std::filesystem::path& file, Vec2 declaredSize, Vec2 screenPixels) {
  const std::string name = file.string();
  // Failure is remembered by file name, so one failed size step stops later attempts at the others
  // too.
  if (name.empty() || failed_.contains(name)) return nullptr;
  const int step = IsSvg(file) ? SizeStep(declaredSize, screenPixels) : 0;
  const PictureKey key{name, step};
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;

  SDL_Surface* surface = LoadSurface(file, Side(declaredSize.x, step), Side(declaredSize.y, step));
  SDL_Texture* texture = surface != nullptr ? MakeTexture(renderer_, surface) : nullptr;
  if (surface != nullptr) SDL_FreeSurface(surface);
  if (texture == nullptr) {
    Debug::LogWarningf("SDL: the picture {} cannot be drawn: {}", name, SDL_GetError());
    failed_.insert(name);
    return nullptr;
  }
  pictures_.emplace(key, texture);
  return texture;
}

SDL_Texture* TextureCache::Upload(const std::shared_ptr<Texture>& texture) {
  if (texture->width() <= 0 || texture->height() <= 0) return nullptr;
  Uploaded& entry = uploads_[texture.get()];
  // A new texture may be allocated at the address of a dead one and find its entry. Comparing the
  // weak pointer with the caller's texture tells them apart, and the old copy is then replaced.
  const bool stale = entry.source.expired() || entry.source.lock() != texture;
  if (stale && entry.texture != nullptr) {
    SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
  }
  if (entry.texture == nullptr) {
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(),
                                      texture->height());
    if (entry.texture == nullptr) {
      uploads_.erase(texture.get());
      return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    entry.source = texture;
    entry.version = texture->version() + 1;  // forces the first upload
  }
  if (entry.version != texture->version()) {
    const std::vector<Color32> pixels = TopRowFirst(*texture);
    SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), texture->width() * 4);
    entry.version = texture->version();
  }
  return entry.texture;
}

const std::vector<Rect>& TextureCache::MaskRectangles(const Sprite& sprite, float alphaCutoff) {
  const uint8_t threshold = Threshold(alphaCutoff);
  const Rect r = sprite.rect();
  const std::shared_ptr<Texture>& texture = sprite.texture();
  const MaskKey key{texture.get(), texture ? std::string() : sprite.file().string(), r.x, r.y, r.width, r.height,
                    threshold};
  // Map nodes do not move, so the returned reference survives lookups of other masks. It ends when
  // EndFrame drops the entry, and its contents change when the same key is read again.
  MaskEntry& entry = masks_[key];
  // A new entry is not current on either path: its empty source differs from the texture, and its
  // version 0 differs from kPictureRead.
  const bool current = texture ? (entry.source.lock() == texture && entry.version == texture->version())
                               : entry.version == kPictureRead;
  if (current) return entry.rectangles;

  entry.rectangles.clear();
  if (texture) {
    // The sprite's rect of the texture, bottom row first, as the texture stores it.
    const int x0 = static_cast<int>(std::floor(r.x));
    const int y0 = static_cast<int>(std::floor(r.y));
    const int w = std::max(0, static_cast<int>(std::ceil(r.width)));
    const int h = std::max(0, static_cast<int>(std::ceil(r.height)));
    std::vector<uint8_t> alpha(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) alpha[static_cast<size_t>(y) * w + x] = texture->GetPixel(x0 + x, y0 + y).a;
    }
    const float ppu = sprite.pixelsPerUnit();
    entry.rectangles = ToLocal(OpaqueRectangles(alpha, w, h, threshold), sprite, {ppu, ppu});
    entry.source = texture;
    entry.version = texture->version();
    return entry.rectangles;
  }

  // A picture resource: rasterised at its declared size.
  entry.version = kPictureRead;  // read once, even when it came out empty
  const int w = Side(r.width, 0);
  const int h = Side(r.height, 0);
  SDL_Surface* loaded = LoadSurface(sprite.file(), w, h);
  SDL_Surface* rgba = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded != nullptr) SDL_FreeSurface(loaded);
  if (rgba == nullptr) {
    Debug::LogWarningf("SDL: the mask picture {} cannot be read: {}", sprite.file().string(), SDL_GetError());
    return entry.rectangles;
  }
  std::vector<uint8_t> alpha(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
  const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    // SDL surfaces store the top row first, so rows are read from the end to match the upward y of
    // local space. The pitch is used because rows may be padded beyond w * 4 bytes. Alpha is byte
    // 3 in RGBA32 on either byte order.
    const uint8_t* row = bytes + static_cast<size_t>(rgba->h - 1 - y) * static_cast<size_t>(rgba->pitch);
    for (int x = 0; x < rgba->w; ++x) alpha[static_cast<size_t>(y) * rgba->w + x] = row[x * 4 + 3];
  }
  // Taken from the loaded size, since a bitmap may differ from the size asked for: 200 pixels over
  // a sprite 2 units wide give 100 per unit. The lower bound avoids dividing by zero.
  const Vec2 pixelsPerLocal{static_cast<float>(rgba->w) / std::max(sprite.size().x, 1e-6f),
                            static_cast<float>(rgba->h) / std::max(sprite.size().y, 1e-6f)};
  entry.rectangles = ToLocal(OpaqueRectangles(alpha, rgba->w, rgba->h, threshold), sprite, pixelsPerLocal);
  SDL_FreeSurface(rgba);
  return entry.rectangles;
}

void TextureCache::EndFrame() {
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    if (it->second.source.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = uploads_.erase(it);
    } else {
      ++it;
    }
  }
  // Masks read from files have a null source in their key and an empty weak pointer, which counts
  // as expired. Without the first test they would be dropped and read again every frame.
  std::erase_if(masks_, [](const auto& item) {
    return std::get<0>(item.first) != nullptr && item.second.source.expired();
  });
}

}  // namespace rt::sdl
