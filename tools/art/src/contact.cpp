// The contact sheet: every image of the set in one picture, each scaled to
// fit its cell (never enlarged past 2x) over a checkerboard, name below.
#include <algorithm>
#include <cstdlib>

#include "painters.h"

namespace art {

// Lays the images out twelve to a row, in the order given. A row is 212 pixels high, 176 for the
// picture and 36 for its name.
Image contactSheet(const std::vector<std::pair<std::string, Image>>& images, const Font& font) {
  const int cell = 176, label = 36, cols = 12;
  // Rounds up, so 25 images need (25 + 11) / 12 = 3 rows. An empty list gives 0, and the max below
  // still makes a sheet one row high.
  int rows = int((images.size() + cols - 1) / cols);
  Image sheet(cols * cell, std::max(1, rows) * (cell + label));
  fillRect(sheet, 0, 0, sheet.w(), sheet.h(), Slate);
  for (size_t i = 0; i < images.size(); ++i) {
    int cx = int(i % cols) * cell, cy = int(i / cols) * (cell + label);
    // Starting 2 pixels in leaves the slate background showing as a thin line between cells.
    for (int y = 2; y < cell - 2; ++y)
      for (int x = 2; x < cell - 2; ++x) sheet.put(cx + x, cy + y, ((x / 8 + y / 8) % 2) ? DimGrey : Ash);
    const Image& im = images[i].second;
    // The tightest of three limits wins. A 144x48 sheet allows 168 / 144 = 1.17 across and 3.5
    // down, so it is drawn at 168x56. An icon of 32x32 would allow 5.25 and is held at 2.
    double s = std::min({double(cell - 8) / im.w(), double(cell - 8) / im.h(), 2.0});
    // A very long, thin image could round down to nothing on its short side, so one pixel is the
    // least.
    int w = std::max(1, int(im.w() * s)), h = std::max(1, int(im.h() * s));
    // Enlarging repeats pixels to keep their hard edges; shrinking goes through the smooth scaler
    // instead.
    Image scaled = s >= 1 ? scaleNearest(im, w, h) : scaleSmooth(im, w, h);
    blit(sheet, scaled, cx + (cell - w) / 2, cy + (cell - h) / 2);
    std::string name = images[i].first;
    auto slash = name.find('/');
    std::string shortName = slash == std::string::npos ? name : name.substr(slash + 1);
    // The font is drawn whole-pixel at 16; long names go on two lines,
    // broken at the underscore nearest the middle.
    const int px = 16;
    std::vector<std::string> lines{shortName};
    if (font.width(shortName, px) > cell - 4) {
      size_t best = std::string::npos;
      // Full stops count as break points too. The first and last characters are left out so that
      // neither line is empty, and on a tie the earlier break stays. "ForgottenKnight_Skill1.png"
      // has its middle at 13 and breaks at 15 or 22, so it splits before "_Skill1.png". A name
      // with no break point is cut in half.
      for (size_t k = 1; k + 1 < shortName.size(); ++k)
        if (shortName[k] == '_' || shortName[k] == '.')
          if (best == std::string::npos || std::abs(int(k) - int(shortName.size() / 2)) < std::abs(int(best) - int(shortName.size() / 2)))
            best = k;
      size_t cut = best == std::string::npos ? shortName.size() / 2 : best;
      lines = {shortName.substr(0, cut), shortName.substr(cut)};
    }
    for (size_t k = 0; k < lines.size(); ++k)
      font.drawCentred(sheet, lines[k], cx + cell / 2, cy + cell + 9 + int(k) * 17 - (lines.size() == 1 ? 0 : 0), px,
                       White, Night);
  }
  return sheet;
}

}  // namespace art

namespace art {

namespace {
// The pointer leads into the caller's vector and holds as long as that is not changed. Null means
// the image is not in the set.
const Image* byPath(const std::vector<std::pair<std::string, Image>>& images, const std::string& p) {
  for (auto& [k, v] : images)
    if (k == p) return &v;
  return nullptr;
}
// Frames are numbered from 1, left to right and then down. On a sheet 384 wide with 32x64 frames,
// frame 50 is column 1 of row 4, at (32, 256). The sheet must be at least one frame wide, or cols
// is 0 and the division fails.
void frameAt(Image& dst, const Image& sheet, int frame, int fw, int fh, int x, int y) {
  int cols = sheet.w() / fw, i = frame - 1;
  blit(dst, crop(sheet, (i % cols) * fw, (i / cols) * fh, fw, fh), x, y);
}
}  // namespace

Image roomPreview(const std::vector<std::pair<std::string, Image>>& images, const TileLayout& layout,
                  const std::string& look) {
  // A small room laid out by the wall rule of the map compiler, with the
  // things a player must tell apart placed on it.
  static const char* grid[] = {
      "##############",
      "#....#.......#",
      "#....#..~~~..#",
      "#.........~..#",
      "#....#....___#",
      "###.##.......#",
      "#......^^....#",
      "#............#",
      "##############",
  };
  // These have to match the grid above, since at() indexes it with nothing else to stop it.
  const int rows = 9, cols = 14;
  const Image* ts = byPath(images, "tilesets/" + look + ".png");
  Image out(cols * 32, rows * 32);
  // Without the tileset the caller gets an image of the full size with nothing drawn on it.
  if (!ts) return out;
  auto id = [&](const char* kind) {
    const TileKind* k = layout.find(kind);
    // A kind the layout does not have turns into tile 0 instead of stopping the preview.
    return k ? k->id : 0;
  };
  // Cells outside the grid count as wall, so the bottom wall row finds wall below it and shows
  // wall tops.
  auto at = [&](int x, int y) { return (x < 0 || y < 0 || x >= cols || y >= rows) ? '#' : grid[y][x]; };
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) {
      char c = at(x, y);
      int t = id("floor1");
      // A wall shows its face where the cell below is open and its top where more wall follows.
      if (c == '#') t = at(x, y + 1) == '#' ? id("wall_top") : id("wall_face");
      else if (c == '~') t = id("water");
      else if (c == '_') t = at(x, y - 1) == '_' ? id("pit") : id("pit_edge");
      else if (c == '^') t = id("grass");
      else if (at(x, y - 1) == '#') t = id("floor_shadow");
      else if ((x * 7 + y * 3) % 5 == 0) t = id("floor2");
      else if ((x * 5 + y) % 7 == 0) t = id("floor3");
      // Tile ids count from 0 and frameAt() from 1.
      frameAt(out, *ts, t + 1, 32, 32, x * 32, y * 32);
    }
  frameAt(out, *ts, id("torch") + 1, 32, 32, 2 * 32, 0);
  frameAt(out, *ts, id("crack") + 1, 32, 32, 8 * 32, 7 * 32);
  // The objects go on after the whole floor, which would otherwise cover them, and a sheet not in
  // the set is simply skipped. Crystal frames are 64 high, so moving them up 16 centres them on
  // their 32 pixel cell.
  if (auto* s = byPath(images, "charas/Crystal.png")) frameAt(out, *s, 50, 32, 64, 12 * 32, 1 * 32 - 16);
  if (auto* s = byPath(images, "charas/Crystal.png")) frameAt(out, *s, 53, 32, 64, 1 * 32, 6 * 32 - 16);
  if (auto* s = byPath(images, "charas/Switch2.png")) frameAt(out, *s, 1, 32, 32, 2 * 32, 2 * 32);
  // The two doors stand in gaps of the inner walls: frame 1 in the upright wall at column 5, frame
  // 55 in the level one at row 5.
  if (auto* s = byPath(images, "charas/door1.png")) frameAt(out, *s, 1, 32, 32, 5 * 32, 3 * 32);
  if (auto* s = byPath(images, "charas/door1.png")) frameAt(out, *s, 55, 32, 32, 3 * 32, 5 * 32);
  if (auto* s = byPath(images, "charas/itemLlave.png")) frameAt(out, *s, 1, 32, 32, 8 * 32, 6 * 32);
  if (auto* s = byPath(images, "charas/hexagram.png")) frameAt(out, *s, 6, 32, 32, 10 * 32, 7 * 32);
  if (auto* s = byPath(images, "charas/Cron.png")) frameAt(out, *s, 2, 32, 32, 4 * 32, 7 * 32);
  if (auto* s = byPath(images, "charas/Zombies.png")) frameAt(out, *s, 2, 32, 32, 11 * 32, 3 * 32);
  return out;
}

}  // namespace art
