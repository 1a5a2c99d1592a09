// Painters: one function per kind of image. The catalog maps each file of the
// manifest to its painter; a painter fills an image of the manifest's size.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "font.h"
#include "image.h"
#include "manifest.h"

namespace art {

struct Context {
  const Font& font;
  const TileLayout& tiles;
};

using Painter = std::function<void(Image&, const ImageEntry&, const Context&)>;

// The painter for a manifest path, or nullptr.
const Painter* findPainter(const std::string& path);
// Every path the catalog can paint (to report manifest lines it cannot).
std::vector<std::string> catalogPaths();

// Characters (figures.cpp draws the bodies).
void paintCharacterSheet(Image& im, const std::string& name);
void paintWeapon(Image& im, const std::string& owner);
void paintSkillBalls(Image& im, const std::string& owner);
void paintFace(Image& im, const std::string& who);
// Creatures.
void paintMonsterSheet(Image& im);
void paintPigSheet(Image& im);
void paintDeathSheet(Image& im);
// Effects: `name` is the file's base name ("Cron_Sword", "Bomba" ...).
void paintEffect(Image& im, const ImageEntry& e, const std::string& name);
// Room objects.
void paintCrystals(Image& im);
void paintFlames(Image& im);
void paintSwitch1(Image& im);
void paintSwitch2(Image& im);
void paintDoor1(Image& im);
void paintDoor2(Image& im);
void paintHexagram(Image& im);
void paintRocks(Image& im);
void paintBigRock(Image& im);
void paintColourBalls(Image& im);
void paintSmallBall(Image& im, Pal base);
void paintKey(Image& im);
void paintSafe(Image& im);
// Interface.
void paintElement(Image& im, const std::string& name, const Context& ctx);
void paintIcon(Image& im);   // the window's icon
// Backgrounds.
void paintBackground(Image& im, const std::string& name, const Context& ctx);
// Tilesets.
void paintTileset(Image& im, const std::string& look, const TileLayout& layout);
void paintOutsideB(Image& im, const TileLayout& layout);

// The contact sheet: every image scaled into a cell with its name under it.
Image contactSheet(const std::vector<std::pair<std::string, Image>>& images, const Font& font);
// A small room built from one look's tiles with a hero, a foe and the room
// objects on it, for reviewing how they read together (not a game file).
Image roomPreview(const std::vector<std::pair<std::string, Image>>& images, const TileLayout& layout,
                  const std::string& look);

}  // namespace art
