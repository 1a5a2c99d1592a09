// Stage three's five combat rooms in play, written to
// build/screenshots/rooms3_<room>_<moment>.png for a look at what the player
// sees: the foes (or the rock, the keys and the doors of level21) with the
// HUD over the room. Each shot also checks that what it is taken for shows:
// the hero and the foes on the screen, no foe standing on a wall tile, and
// no HUD panel over a crystal that shows.
#include <cstdio>
#include <string>

#include "support/stage3_routes.h"

namespace ostrevia::testing {
namespace {

class Rooms3Screenshots : public Stage3Fixture {
 protected:
  // The visible screen, in content units.
  static pf::Object::Bounds screen() {
    return {pf::Display::screenOriginX(), pf::Display::screenOriginY(), pf::Display::actualContentWidth(),
            pf::Display::actualContentHeight()};
  }
  static bool meet(const pf::Object::Bounds& a, const pf::Object::Bounds& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  static std::string text(const pf::Object::Bounds& b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(x %.0f..%.0f, y %.0f..%.0f)", b.x, b.x + b.w, b.y, b.y + b.h);
    return buf;
  }
  static bool onScreen(const pf::ObjectPtr& o) { return o && o->shownOnStage() && meet(o->contentBounds(), screen()); }

  // The live foes on the screen; each must stand on open floor.
  int foesOnScreen() {
    int n = 0;
    for (int i = 1; i <= numEnemigos(); ++i) {
      auto f = foe(i);
      if (!fight()->foes().alive(i) || !onScreen(f)) continue;
      ++n;
      EXPECT_FALSE(room()->map()->isWall(tileOf(f->x), tileOf(f->y)))
          << "foe " << i << " drawn on a wall tile at (" << f->x << ", " << f->y << ")";
    }
    return n;
  }

  // The shot: hero, pad, attack button and HUD on the screen; a crystal on
  // the screen under none of the HUD's panels.
  void shot(const std::string& name) {
    EXPECT_TRUE(onScreen(heroe())) << name << ": the hero";
    for (const char* hud : {"fondoHeroe", "textoHPHeroe", "relojTexto", "botonAtaque", "flechaArriba", "botonMenu"})
      EXPECT_TRUE(onScreen(find(hud))) << name << ": " << hud;
    for (const char* title : {"Crystal", "CrystalTime", "CrystalTime2", "CrystalHP", "CrystalMP"}) {
      auto c = find(title);
      if (!onScreen(c)) continue;
      for (const char* panel : {"fondoHeroe", "fondoEnemigo", "fondoReloj", "botonAtaque", "botonMenu"}) {
        auto p = find(panel);
        EXPECT_FALSE(p && p->shownOnStage() && meet(c->contentBounds(), p->contentBounds()))
            << name << ": " << panel << " over " << title;
      }
    }
    screenshot("rooms3_" + name);
  }

  // Walks on, fighting, until a foe has been struck and the foe HUD shows.
  bool untilFoeHud(const char* arrow, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !over(); ++i) {
      if (find("textoEnemigo") && !textOf("textoEnemigo").empty() && find("caraEnemigo")) return true;
      if (const auto side = sideToFight()) {
        fightFrame(*side);
      } else {
        letGoOfAttack();
        stepOn(arrow);
      }
    }
    return false;
  }
};

TEST_F(Rooms3Screenshots, Level21RockKeysAndDoors) {
  presetCron();
  bootRoom("level21");
  ASSERT_TRUE(beginRoute());
  shot("level21_start");
  EXPECT_TRUE(onScreen(find("Objeto"))) << "the rock shows from the start";
  // At the rock, a few swings in: its face and hit points on the foe HUD.
  ASSERT_TRUE(playStops(kLevel21Route, 0, 2));
  ASSERT_TRUE(goTo(pixels(kLevel21Route[2].sitio)));
  fingerOn("flechaArriba");
  step();
  lift();
  for (int i = 0; i < 75; ++i) fightFrame(Dir::Arriba);
  letGoOfAttack();
  step();
  EXPECT_TRUE(find("caraRoca"));
  EXPECT_EQ(textOf("textoEnemigo").rfind("HP: 850 / ", 0), 0u) << textOf("textoEnemigo");
  EXPECT_NE(textOf("textoEnemigo"), "HP: 850 / 850");
  shot("level21_rock");
  // At the tower's foot with the nine keys: the doors above.
  ASSERT_TRUE(playStops(kLevel21Route, 2, 6));
  EXPECT_FALSE(pf::Physics::hasBody(find("Puerta[1]"))) << "door 1 opens from the foot";
  EXPECT_EQ(textOf("textoLlaves"), "x 8");
  int doors = 0;
  for (int k = 1; k <= 9; ++k) doors += onScreen(find("Puerta[" + std::to_string(k) + "]"));
  EXPECT_GE(doors, 3) << "doors on the screen from the tower's foot";
  shot("level21_doors");
  // Near the top, eight doors open: the exit crystal above the last one.
  align(true, centre(tileOf(heroe()->x), 1).x);
  for (int i = 0; i < 300 && keysHeld() > 1; ++i) stepOn("flechaArriba");
  EXPECT_EQ(keysHeld(), 1);
  lift();
  step(15);   // the eighth door's opening played
  EXPECT_TRUE(onScreen(find("Crystal")));
  shot("level21_tower_top");
}

TEST_F(Rooms3Screenshots, Level23HallAndClue) {
  presetCron();
  // A phone's shape (2:1): the HUD keeps to the screen's left edge, clear of
  // the clue's box at the top centre. (On a 4:3 screen the box meets the clock.)
  enterRoom("level23", 30, 0, 840, 420);
  ASSERT_TRUE(beginRoute());
  ASSERT_TRUE(playStops(kLevel23Route, 0, 3));   // into the hall, east along its bottom row
  ASSERT_TRUE(goTo(pixels({15, 18}), false));    // halfway up its east side, past the dead
  EXPECT_GE(foesOnScreen(), 5);
  shot("level23_hall");
  ASSERT_TRUE(playStops(kLevel23Route, 3, 6));   // on the scroll's place
  pressTitle("botonAccion", 2);
  step();
  releaseTitle("botonAccion", 2);
  step();
  ASSERT_TRUE(find("textoPista"));
  EXPECT_TRUE(onScreen(find("fondoPista")));
  // The clue shows at the top while the room goes on: the clock runs and
  // the dead still come, so the clock must stay in sight.
  for (const char* hud : {"relojTexto", "textoNivel", "fondoHeroe"}) {
    EXPECT_FALSE(meet(find("fondoPista")->contentBounds(), find(hud)->contentBounds()))
        << "level23: the clue's box " << text(find("fondoPista")->contentBounds()) << " covers " << hud << " "
        << text(find(hud)->contentBounds());
  }
  screenshot("rooms3_level23_clue");
}

TEST_F(Rooms3Screenshots, Level27TheDeadComingDownTheLane) {
  presetCron();
  enterRoom("level27", 30);
  ASSERT_TRUE(beginRoute());
  ASSERT_TRUE(playStops(kLevel27Route, 0, 3));
  ASSERT_TRUE(untilFoeHud("flechaDerecha"));
  EXPECT_GE(foesOnScreen(), 1);
  shot("level27_fight");
  ASSERT_TRUE(goTo({room()->crystal()->x - 96, room()->crystal()->y}));
  EXPECT_TRUE(onScreen(find("Crystal")));
  shot("level27_crystal");
}

TEST_F(Rooms3Screenshots, Level28GravesKeyAndDoor) {
  presetCron();
  enterRoom("level28", 25);
  ASSERT_TRUE(beginRoute());
  shot("level28_start");
  ASSERT_TRUE(playStops(kLevel28Route, 0, 3));   // below the door, the key spent on it
  for (int i = 0; i < 180 && foesOnScreen() < 1; ++i) step();   // the next three rise, one of them below
  EXPECT_GE(foesOnScreen(), 1);
  EXPECT_TRUE(onScreen(find("Puerta[1]")));
  shot("level28_door");
}

TEST_F(Rooms3Screenshots, Level29TheSquareFillsWithTheDead) {
  presetCron();
  enterRoom("level29", 60);
  ASSERT_TRUE(beginRoute());
  ASSERT_TRUE(playStops(kLevel29Route, 0, 1));   // east along the path; the dead come
  for (int i = 0; i < 120 && foesOnScreen() < 6; ++i) step();
  EXPECT_GE(foesOnScreen(), 6);
  shot("level29_dead");
  ASSERT_TRUE(playStops(kLevel29Route, 1, 3));
  EXPECT_TRUE(onScreen(find("Crystal")));
  shot("level29_nook");
}

}  // namespace
}  // namespace ostrevia::testing
