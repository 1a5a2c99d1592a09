/*
 * Loads a TrueType font and draws hard-edged text with a one-pixel shadow. load keeps the file's
 * bytes, and each measuring or drawing call builds a fresh Face over them. Both draw methods go
 * through render, which returns the text on its own image with a small margin that they subtract
 * or measure when placing it.
 */
#include "font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace art {

std::vector<int> decodeUtf8(const std::string& s) {
  std::vector<int> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    // Bytes that fit no handled form become '?' one at a time, so a four-byte character gives four
    // of them. Three-byte example: E3 81 82 becomes 0x3042.
    int cp = '?', n = 1;
    if (c < 0x80) cp = c;
    else if ((c >> 5) == 6 && i + 1 < s.size()) cp = ((c & 0x1f) << 6) | (s[i + 1] & 0x3f), n = 2;
    else if ((c >> 4) == 14 && i + 2 < s.size())
      cp = ((c & 0x0f) << 12) | ((s[i + 1] & 0x3f) << 6) | (s[i + 2] & 0x3f), n = 3;
    out.push_back(cp);
    i += n;
  }
  return out;
}

bool Font::load(const std::vector<std::string>& candidates, std::string& err) {
  for (auto& c : candidates) {
    std::ifstream in(c, std::ios::binary);
    if (!in) continue;
    data_.assign(std::istreambuf_iterator<char>(in), {});
    // Check the header and the table directory before the parser trusts them.
    auto u16 = [&](size_t at) { return size_t(data_[at]) << 8 | data_[at + 1]; };
    // The length test comes first because the later ones read the header. Ten tables, for
    // instance, need 12 + 160 bytes. A font collection has a nonzero offset and is refused.
    bool sane = data_.size() >= 12 && stbtt_GetFontOffsetForIndex(data_.data(), 0) == 0 &&
                12 + 16 * u16(4) <= data_.size();
    stbtt_fontinfo info;
    // The first file that opens decides the result: if it is bad, loading fails without trying the
    // remaining candidates.
    if (!sane || !stbtt_InitFont(&info, data_.data(), 0)) {
      err = c + ": not a TrueType font";
      data_.clear();
      return false;
    }
    path_ = c;
    return true;
  }
  err = "the game's font was not found; looked for:";
  for (auto& c : candidates) err += " " + c;
  err += " (install Debian's fonts-dotgothic16)";
  return false;
}

namespace {
struct Face {
  stbtt_fontinfo info;
  float scale;
  int ascent;
};
Face face(const std::vector<unsigned char>& data, int px) {
  Face f;
  // The parser keeps a pointer into data, so the bytes must outlive the Face.
  stbtt_InitFont(&f.info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0));
  f.scale = stbtt_ScaleForMappingEmToPixels(&f.info, float(px));  // whole font pixels at 16, 32 ...
  int asc, desc, gap;
  stbtt_GetFontVMetrics(&f.info, &asc, &desc, &gap);
  f.ascent = int(std::lround(asc * f.scale));
  return f;
}
}  // namespace

int Font::width(const std::string& text, int px) const {
  if (!loaded()) return 0;
  Face f = face(data_, px);
  double x = 0;
  for (int cp : decodeUtf8(text)) {
    int adv, lsb;
    stbtt_GetCodepointHMetrics(&f.info, cp, &adv, &lsb);
    x += adv * f.scale;
  }
  return int(std::ceil(x));
}

Image Font::render(const std::string& text, int px, Pal colour, Pal shadow, int& originY) const {
  Face f = face(data_, px);
  // The extra width leaves room for the margin, the shadow and a last glyph that reaches past its
  // advance.
  int w = width(text, px) + 4 + px, h = px * 2 + 4;
  Image layer(w, h);
  double pen = 1;
  for (int cp : decodeUtf8(text)) {
    int adv, lsb;
    stbtt_GetCodepointHMetrics(&f.info, cp, &adv, &lsb);
    int gw, gh, ox, oy;
    unsigned char* bmp = stbtt_GetCodepointBitmap(&f.info, f.scale, f.scale, cp, &gw, &gh, &ox, &oy);
    // oy is measured from the baseline, usually upwards and so negative; adding the ascent turns
    // it into a row from the top.
    int gx = int(std::lround(pen)) + ox, gy = 1 + f.ascent + oy;
    for (int j = 0; j < gh; ++j)
      for (int i = 0; i < gw; ++i)
        if (bmp[j * gw + i] >= 128) layer.put(gx + i, gy + j, colour);
    stbtt_FreeBitmap(bmp, nullptr);
    pen += adv * f.scale;
  }
  // Shadow one pixel down and right, under the letters.
  Image out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (layer.get(i, j).a) out.put(i + 1, j + 1, shadow);
  blit(out, layer, 0, 0);
  originY = 1;
  return out;
}

void Font::draw(Image& im, const std::string& text, int x, int y, int px, Pal colour, Pal shadow) const {
  if (!loaded()) return;
  int oy = 0;
  Image t = render(text, px, colour, shadow, oy);
  // Undoes render's one-pixel margin, so the pen starts exactly at x.
  blit(im, t, x - 1, y - oy);
}

void Font::drawCentred(Image& im, const std::string& text, int cx, int cy, int px, Pal colour, Pal shadow) const {
  if (!loaded()) return;
  int oy = 0;
  Image t = render(text, px, colour, shadow, oy);
  // Centre the letters' own box (accents included), not the line's.
  int x0 = t.w(), y0 = t.h(), x1 = -1, y1 = -1;
  for (int j = 0; j < t.h(); ++j)
    for (int i = 0; i < t.w(); ++i)
      if (t.get(i, j).a) x0 = std::min(x0, i), y0 = std::min(y0, j), x1 = std::max(x1, i), y1 = std::max(y1, j);
  // Blank text leaves the box inverted, with nothing to place.
  if (x1 < 0) return;
  // The shadow counts as part of the box. Columns 2 to 9 give (2 + 9 + 1) / 2 = 6, the middle of
  // those eight.
  blit(im, t, cx - (x0 + x1 + 1) / 2, cy - (y0 + y1 + 1) / 2);
}

}  // namespace art
