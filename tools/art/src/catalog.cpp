/*
 * Maps the path of an image to the function that paints it. build() fills a table of fixed paths,
 * each bound to a small lambda that passes on the subject it stands for. findPainter() looks there
 * first, then falls back on four folders whose painters work out the subject from the file name
 * through baseName(). catalogPaths() lists the fixed paths alone, so images of those folders are
 * not in it. Both tables are function-local statics, built on first use and not changed
 * afterwards, which keeps the pointers handed out by findPainter() valid.
 */
#include <map>

#include "painters.h"

namespace art {

namespace {

// Cuts off the folder and the last four characters, so "tilesets/Outside_B.png" gives "Outside_B".
// The extension is not checked: it has to be a dot and three letters, or the name comes out wrong.
// A name shorter than four characters comes back whole, because the subtraction wraps round to a
// huge count.
std::string baseName(const std::string& path) {
  auto slash = path.rfind('/');
  std::string b = slash == std::string::npos ? path : path.substr(slash + 1);
  return b.substr(0, b.size() - 4);
}

std::map<std::string, Painter> build() {
  std::map<std::string, Painter> m;
  // Assigning through m[path] means that a path added twice keeps the later painter, without any
  // warning.
  auto add = [&](const std::string& path, Painter p) { m[path] = std::move(p); };

  static const char* heroes[] = {"Cron", "Sol", "ShadowMan", "Gren", "ForgottenKnight", "Vira"};
  for (std::string h : heroes) {
    // h is captured by value because the lambda runs long after the loop variable is gone; a
    // reference would dangle.
    add("charas/" + h + ".png", [h](Image& im, const ImageEntry&, const Context&) { paintCharacterSheet(im, h); });
    add("charas/" + h + "_Arma1.png", [h](Image& im, const ImageEntry&, const Context&) { paintWeapon(im, h); });
    add("charas/" + h + "_Skill1.png", [h](Image& im, const ImageEntry&, const Context&) { paintSkillBalls(im, h); });
    add("faces/" + h + ".png", [h](Image& im, const ImageEntry&, const Context&) { paintFace(im, h); });
  }
  for (std::string who : {"Daz", "Soldado1", "Soldiers", "Zombies"})
    add("charas/" + who + ".png", [who](Image& im, const ImageEntry&, const Context&) { paintCharacterSheet(im, who); });
  add("charas/Soldado1_Arma1.png", [](Image& im, const ImageEntry&, const Context&) { paintWeapon(im, "Soldado1"); });
  for (std::string who : {"Soldado1", "Zombies", "Scorpion", "Spider", "Piedra", "RocaLvl21", "cajaFuerte"})
    add("faces/" + who + ".png", [who](Image& im, const ImageEntry&, const Context&) { paintFace(im, who); });

  add("charas/Monster3.png", [](Image& im, const ImageEntry&, const Context&) { paintMonsterSheet(im); });
  add("charas/Cerditos.png", [](Image& im, const ImageEntry&, const Context&) { paintPigSheet(im); });
  add("charas/LaMuerte.png", [](Image& im, const ImageEntry&, const Context&) { paintDeathSheet(im); });
  add("charas/Crystal.png", [](Image& im, const ImageEntry&, const Context&) { paintCrystals(im); });
  add("charas/otros2.png", [](Image& im, const ImageEntry&, const Context&) { paintFlames(im); });
  add("charas/Switch1.png", [](Image& im, const ImageEntry&, const Context&) { paintSwitch1(im); });
  add("charas/Switch2.png", [](Image& im, const ImageEntry&, const Context&) { paintSwitch2(im); });
  add("charas/door1.png", [](Image& im, const ImageEntry&, const Context&) { paintDoor1(im); });
  add("charas/door2.png", [](Image& im, const ImageEntry&, const Context&) { paintDoor2(im); });
  add("charas/hexagram.png", [](Image& im, const ImageEntry&, const Context&) { paintHexagram(im); });
  add("charas/other1.png", [](Image& im, const ImageEntry&, const Context&) { paintRocks(im); });
  add("charas/rocaLvl21.png", [](Image& im, const ImageEntry&, const Context&) { paintBigRock(im); });
  add("charas/bolasLvl25.png", [](Image& im, const ImageEntry&, const Context&) { paintColourBalls(im); });
  add("charas/bolitaRoja14x14.png", [](Image& im, const ImageEntry&, const Context&) { paintSmallBall(im, Red); });
  add("charas/bolitaAzul14x14.png", [](Image& im, const ImageEntry&, const Context&) { paintSmallBall(im, Blue); });
  add("charas/bolitaVerde14x14.png", [](Image& im, const ImageEntry&, const Context&) { paintSmallBall(im, Green); });
  add("charas/itemLlave.png", [](Image& im, const ImageEntry&, const Context&) { paintKey(im); });
  add("charas/cajaFuerte.png", [](Image& im, const ImageEntry&, const Context&) { paintSafe(im); });
  add("icon.png", [](Image& im, const ImageEntry&, const Context&) { paintIcon(im); });
  return m;
}

}  // namespace

// Returns null for a path that is neither listed nor in one of the four folders, such as an
// unlisted sheet under charas/. A non-null result for a folder path does not prove that the name
// is known: paintEffect() draws nothing for a name it has no look for.
const Painter* findPainter(const std::string& path) {
  static const std::map<std::string, Painter> table = build();
  auto it = table.find(path);
  if (it != table.end()) return &it->second;
  // Whole folders whose painters take the file's own name.
  static const Painter effect = [](Image& im, const ImageEntry& e, const Context&) {
    paintEffect(im, e, baseName(e.path));
  };
  static const Painter element = [](Image& im, const ImageEntry& e, const Context& c) {
    paintElement(im, baseName(e.path), c);
  };
  static const Painter background = [](Image& im, const ImageEntry& e, const Context& c) {
    paintBackground(im, baseName(e.path), c);
  };
  static const Painter tileset = [](Image& im, const ImageEntry& e, const Context& c) {
    std::string b = baseName(e.path);
    if (b == "Outside_B") paintOutsideB(im, c.tiles);
    else paintTileset(im, b, c.tiles);
  };
  // With a start position of 0, rfind can match at the very beginning and nowhere else, so this is
  // a starts-with test.
  if (path.rfind("animations/", 0) == 0) return &effect;
  if (path.rfind("elements/", 0) == 0) return &element;
  if (path.rfind("backgrounds/", 0) == 0) return &background;
  if (path.rfind("tilesets/", 0) == 0) return &tileset;
  return nullptr;
}

// The paths come out sorted, because they follow the map's key order and not the order of the
// add() calls.
std::vector<std::string> catalogPaths() {
  std::vector<std::string> out;
  static const std::map<std::string, Painter> table = build();
  for (auto& [k, v] : table) out.push_back(k);
  return out;
}

}  // namespace art
