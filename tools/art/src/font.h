// Text drawn into images in the game's own font, crisp (no half-covered
// pixels) and with a one-pixel dark shadow so it reads on any background.
#pragma once
#include <string>
#include <vector>

#include "image.h"

namespace art {

class Font {
 public:
  // Loads the first file of `candidates` that exists; false and `err` if none.
  bool load(const std::vector<std::string>& candidates, std::string& err);
  bool loaded() const { return !data_.empty(); }
  const std::string& path() const { return path_; }
  // Width in pixels of UTF-8 `text` at pixel height `px`.
  int width(const std::string& text, int px) const;
  // Draws `text` with its top-left at (x, y).
  void draw(Image& im, const std::string& text, int x, int y, int px, Pal colour, Pal shadow) const;
  // Draws `text` centred on (cx, cy).
  void drawCentred(Image& im, const std::string& text, int cx, int cy, int px, Pal colour, Pal shadow) const;

 private:
  // The text with its shadow on a transparent image; `originY` is the row
  // that stands for the line's top.
  Image render(const std::string& text, int px, Pal colour, Pal shadow, int& originY) const;
  std::vector<unsigned char> data_;
  std::string path_;
};

// Code points of a UTF-8 string (invalid bytes become '?').
std::vector<int> decodeUtf8(const std::string& s);

}  // namespace art
