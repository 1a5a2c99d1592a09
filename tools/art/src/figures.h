// People drawn on 32x32 frames: the heroes, Daz, the soldiers, the zombies and
// the Death figure share one body; a Style says what each one wears.
#pragma once
#include "image.h"

namespace art {

enum Facing { Down = 0, Left = 1, Right = 2, Up = 3 };
enum class Pose { Walk, Dead, Cast, Attack, Blade };
enum class Head { Hair, Hood, WizardHat, Helm, HornedHelm, Crown, SkullHood, Ragged };

struct Style {
  Ramp skin, hair, body, trim, legs, boots, head;
  Head headKind = Head::Hair;
  Pal eyes = Night;
  Pal glow = White;  // colour of the cast spark
  Pal outline = Night;
  bool robe = false;       // a long robe down to the feet
  bool cape = false;
  Ramp capeRamp{};
  bool wings = false;
  Ramp wingRamp{};
  bool bow = false;        // a bow carried on the back
  bool beard = false;
  bool smallHorns = false;
  bool maskedFace = false; // face hidden in shadow, only the eyes show
  bool armsForward = false;  // zombies reach out while they walk
  bool scythe = false;
  int broad = 0;           // extra shoulder width each side (heavy armour)
};

// Draws one figure into a 32x32 frame. `phase` 0..2 picks the walk frame
// (0 and 2 the steps, 1 standing).
Image drawFigure(const Style& s, Facing f, Pose p, int phase);

// A hero-like sheet of 12x8 frames: rows 1-4 down, left, right, up; columns
// 1-3 walk, 4 fallen, 5 cast, 6 attack; rows 5-8 repeat rows 1-4.
void heroSheet(Image& sheet, const Style& s);
// Frames 10/24/34/48 (strikes) and 22/23/35/36 (the blade alone) that Daz's
// scenes and the boss fights ask of a boss sheet.
void addBossFrames(Image& sheet, const Style& s);
// A sheet of eight looks in blocks of 3 columns by 4 rows (walk only).
void blockSheet(Image& sheet, const Style* looks, int count);

// The named styles.
const Style* heroStyle(const std::string& name);  // heroes and Daz, Soldado1
Style soldierStyle(int variant);
Style zombieStyle(int variant);
Style deathStyle();

}  // namespace art
