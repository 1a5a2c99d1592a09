// The contact sheet: every image of the set in one picture, each scaled to
// fit its cell (never enlarged past 2x) over a checkerboard, name below.
#include <algorithm>

#include "painters.h"

namespace art {

Image contactSheet(const std::vector<std::pair<std::string, Image>>& images, const Font& font) {
  const int cell = 160, label = 22, cols = 12;
  int rows = int((images.size() + cols - 1) / cols);
  Image sheet(cols * cell, std::max(1, rows) * (cell + label));
  fillRect(sheet, 0, 0, sheet.w(), sheet.h(), Slate);
  for (size_t i = 0; i < images.size(); ++i) {
    int cx = int(i % cols) * cell, cy = int(i / cols) * (cell + label);
    for (int y = 2; y < cell - 2; ++y)
      for (int x = 2; x < cell - 2; ++x) sheet.put(cx + x, cy + y, ((x / 8 + y / 8) % 2) ? DimGrey : Ash);
    const Image& im = images[i].second;
    double s = std::min({double(cell - 8) / im.w(), double(cell - 8) / im.h(), 2.0});
    int w = std::max(1, int(im.w() * s)), h = std::max(1, int(im.h() * s));
    Image scaled = s >= 1 ? scaleNearest(im, w, h) : scaleSmooth(im, w, h);
    blit(sheet, scaled, cx + (cell - w) / 2, cy + (cell - h) / 2);
    std::string name = images[i].first;
    auto slash = name.find('/');
    std::string shortName = slash == std::string::npos ? name : name.substr(slash + 1);
    int px = 12;
    while (px > 8 && font.width(shortName, px) > cell - 4) --px;
    font.drawCentred(sheet, shortName, cx + cell / 2, cy + cell + label / 2, px, White, Night);
  }
  return sheet;
}

}  // namespace art
