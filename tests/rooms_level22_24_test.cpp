// level22 (the switch fought as a foe, and the bridge it lays) and level24
// (the flame and the crystal in a drawn corner), on the real scenes. Where an
// exact distance matters the world is frozen and the hero put in place; the
// bridge and the flame are probed with the physics running.
#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "support/rooms_switch_corners.h"

namespace ostrevia::testing {
namespace {

// level22: the switch on tile (10, 4); the hero strikes it from (9, 4)
// facing right; the bridge spans x 192..256 over rows 8 to 10 (y 224..320).
constexpr Point kSwitch{304, 112}, kStrike{272, 112};
constexpr Point kBelowBridge{224, 368};
const std::array<Point, 6> kPiezas{{{208, 240}, {240, 240}, {208, 272}, {240, 272}, {208, 304}, {240, 304}}};

// level24: the corners by their number, in map pixels.
const std::array<Point, 4> kEsquinas{{{1232, 848}, {1232, 48}, {48, 48}, {48, 848}}};

class Rooms22And24 : public Stage3Fixture {
 protected:
  pf::SpritePtr interruptor() { return foe(1); }
  bool roto() { return fight()->foes().dead(1); }
  bool foeHudShows() { return find("textoEnemigo") || find("caraEnemigo") || find("fondoEnemigo"); }
  std::vector<pf::SpritePtr> puente() { return piezasPuente(*room()); }
  // Every piece laid (shown, no body) or every piece closed (hidden, a body).
  void expectPuente(bool laid, const char* when) {
    const auto p = puente();
    ASSERT_EQ(p.size(), 6u) << when;
    for (size_t i = 0; i < p.size(); ++i) {
      EXPECT_EQ(p[i]->isVisible, laid) << when << ": piece " << i + 1;
      EXPECT_EQ(pf::Physics::hasBody(p[i]), !laid) << when << ": piece " << i + 1;
    }
  }
  // One swing to the right from the strike spot, in a frozen world.
  void swingAtSwitch() {
    turnAt("flechaDerecha", kStrike.x, kStrike.y);
    swing();
  }
  // Holds an arrow for some frames with the world running; the hero's place then.
  Point hold(const char* arrow, int frames) {
    for (int i = 0; i < frames; ++i) stepOn(arrow);
    lift();
    step();
    return {heroe()->x, heroe()->y};
  }
  // The corner of the latest build's draw, from its console line.
  static int esquina() {
    const std::string tag = "Coordenada Crystal = ";
    int n = 0;
    for (const auto& line : pf::consoleLines())
      if (line.rfind(tag, 0) == 0) n = std::stoi(line.substr(tag.size()));
    return n;
  }
  static int draws() {
    int n = 0;
    for (const auto& line : pf::consoleLines()) n += line.rfind("Coordenada Crystal = ", 0) == 0;
    return n;
  }
  void expectCrystalOnCorner(int n, const std::string& what) {
    ASSERT_GE(n, 1) << what;
    ASSERT_LE(n, 4) << what;
    const auto& c = room()->crystal();
    EXPECT_FLOAT_EQ(c->x, kEsquinas[size_t(n - 1)].x) << what << ", corner " << n;
    EXPECT_FLOAT_EQ(c->y, kEsquinas[size_t(n - 1)].y) << what << ", corner " << n;
    EXPECT_TRUE(c->isVisible) << what;
  }
  void continueRoom() {
    const pf::OwnerId before = room()->ownerId();
    dieByRestart();
    waitForPrompt();
    tapTitle("continueSiButton");
    ASSERT_TRUE(nextVisit(before)) << "no new visit after the continue";
  }
};

// ---------------------------------------------------------------- level22

// The weakest and the strongest blows of the stat tables: Gren's Atack 1 and
// Power 10, ForgottenKnight's Atack 400, Sol's Power 500.
TEST_F(Rooms22And24, Level22OneBlowBreaksTheSwitchWhateverTheStatsAndItsHudNeverShows) {
  struct Case {
    const char* hero;
    const char* atack;
    const char* power;
    bool ball;
  };
  for (const Case& c : {Case{"Gren", "1", "1", false}, Case{"ForgottenKnight", "10", "1", false},
                        Case{"Gren", "1", "1", true}, Case{"Sol", "1", "10", true}}) {
    SCOPED_TRACE(std::string(c.hero) + (c.ball ? " ball, Power level " : " sword, Atack level ") +
                 (c.ball ? c.power : c.atack));
    const std::string h = c.hero;
    presetSave("PJ.txt", h);
    if (h != "Cron" && h != "Sol") presetSave(h + "_unlock.txt", "1");
    presetSave(h + "_AT.txt", c.atack);
    presetSave(h + "_P.txt", c.power);
    presetSave(h + "_Sk.txt", "2");
    bootRoom("level22");
    freeze();
    ASSERT_EQ(numEnemigos(), 1);
    auto sw = interruptor();
    ASSERT_TRUE(sw);
    EXPECT_EQ(sw->title, "Enemy[1]");
    EXPECT_FLOAT_EQ(sw->x, kSwitch.x);
    EXPECT_FLOAT_EQ(sw->y, kSwitch.y);
    EXPECT_EQ(sw->sequence(), "on");
    if (c.ball) {
      turnAt("flechaDerecha", 160, kSwitch.y);
      pressSkill();
      step();
      releaseSkill();
    } else {
      swingAtSwitch();
    }
    for (int i = 0; i < 40 && !roto(); ++i) {
      EXPECT_FALSE(foeHudShows()) << "frame " << i;
      step();
    }
    ASSERT_TRUE(roto());
    step(5);
    EXPECT_FALSE(foeHudShows());
    EXPECT_EQ(plays("audio/SE/Slash2.mp3"), 1) << "one blow";
    EXPECT_EQ(plays("audio/SE/Puente.mp3"), 1);
    EXPECT_EQ(plays("audio/SE/Monster3.mp3"), 0) << "a switch does not die like a monster";
    // Broken where it stood, shown as "roto", its body kept.
    EXPECT_TRUE(sw->isVisible);
    EXPECT_EQ(sw->sequence(), "roto");
    EXPECT_TRUE(pf::Physics::hasBody(sw));
    EXPECT_FLOAT_EQ(sw->x, kSwitch.x);
    EXPECT_FLOAT_EQ(sw->y, kSwitch.y);
    expectPuente(true, "broken");
    EXPECT_FALSE(room()->finNivel()) << "the room goes on";
  }
}

TEST_F(Rooms22And24, Level22BridgeBarsTheCanalUntilTheSwitchBreaksOpensOnceAndIsClosedAgainAfterAContinue) {
  bootRoom("level22");
  {
    const auto p = puente();
    ASSERT_EQ(p.size(), 6u);
    for (size_t i = 0; i < p.size(); ++i) {
      EXPECT_FLOAT_EQ(p[i]->x, kPiezas[i].x) << i + 1;
      EXPECT_FLOAT_EQ(p[i]->y, kPiezas[i].y) << i + 1;
      EXPECT_EQ(p[i]->sequence(), "vertical") << i + 1;
      EXPECT_EQ(p[i]->parent(), room()->map()->layer("terreno")) << i + 1;
    }
  }
  expectPuente(false, "at the build");
  // Up from the south bank: the closed pieces stop him at the canal's edge.
  freeze();
  put(heroe(), kBelowBridge.x, kBelowBridge.y);
  pf::Physics::resume();
  Point at = hold("flechaArriba", 45);
  EXPECT_GE(at.y, 335.5f) << "through the closed bridge";

  freeze();
  swingAtSwitch();
  step(2);
  ASSERT_TRUE(roto());
  expectPuente(true, "once broken");

  // Further blows: no hit, no sound, and the bridge stays laid.
  ASSERT_TRUE(untilSwordFree());
  swingAtSwitch();
  step(5);
  EXPECT_EQ(plays("audio/SE/Slash2.mp3"), 1);
  EXPECT_EQ(plays("audio/SE/Puente.mp3"), 1);
  expectPuente(true, "after a second swing");

  // Over it now, up to the walk on the crystal's side.
  put(heroe(), kBelowBridge.x, kBelowBridge.y);
  pf::Physics::resume();
  at = hold("flechaArriba", 60);
  EXPECT_LE(at.y, 209.f) << "across the laid bridge";

  // A continue builds the room afresh: the switch whole, the bridge closed.
  continueRoom();
  EXPECT_FALSE(roto());
  EXPECT_EQ(interruptor()->sequence(), "on");
  expectPuente(false, "after a continue");
  EXPECT_TRUE(room()->crystalTime()->isVisible);
}

TEST_F(Rooms22And24, Level22SwitchStrikesWithin33PxEvery1500MsNeverMovesAndOnceBrokenDoesNothing) {
  presetSave("Cron_Sk.txt", "2");
  bootRoom("level22");
  freeze();
  auto sw = interruptor();
  pf::Group* layer = sw->parent();
  const int hp0 = game().HP;
  // Just out of the contact square on each side: no blow.
  for (Point p : {Point{kSwitch.x - 34, kSwitch.y}, Point{kSwitch.x, kSwitch.y + 34}, Point{kSwitch.x + 34, kSwitch.y}}) {
    put(heroe(), p.x, p.y);
    step(3);
    EXPECT_EQ(game().HP, hp0) << "hero at (" << p.x << ", " << p.y << ")";
  }
  // On its edge: 3 HP, then 3 more every 1500 ms while he stays.
  put(heroe(), kSwitch.x - 33, kSwitch.y);
  std::vector<int> hits;
  int hp = hp0;
  for (int f = 0; f < 100; ++f) {
    step();
    if (game().HP != hp) {
      EXPECT_EQ(hp - game().HP, 3) << "frame " << f;
      hits.push_back(f);
      hp = game().HP;
    }
  }
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0], 0);
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 45, 1);
  EXPECT_EQ(plays("audio/SE/Damage1.mp3"), 3);
  EXPECT_EQ(textOf("textoHPHeroe"), "HP: 50 / " + std::to_string(hp));

  // It never walks, turns or changes layer, not even with the hero's centre
  // right on its own (the one place a vision of 0 sees him).
  put(heroe(), kSwitch.x, kSwitch.y);
  step(10);
  EXPECT_FLOAT_EQ(sw->x, kSwitch.x);
  EXPECT_FLOAT_EQ(sw->y, kSwitch.y);
  EXPECT_EQ(sw->sequence(), "on");
  EXPECT_EQ(sw->parent(), layer);
  // Nor does the hero push it out of its niche.
  put(heroe(), kStrike.x, kStrike.y);
  pf::Physics::resume();
  hold("flechaDerecha", 30);
  EXPECT_NEAR(sw->x, kSwitch.x, 0.5);
  EXPECT_NEAR(sw->y, kSwitch.y, 0.5);

  // Broken: standing on it costs nothing, and a ball flies on past it.
  freeze();
  ASSERT_TRUE(untilSwordFree());
  swingAtSwitch();
  step(2);
  ASSERT_TRUE(roto());
  hp = game().HP;
  put(heroe(), kStrike.x, kStrike.y);
  step(100);
  EXPECT_EQ(game().HP, hp);
  const int slashes = plays("audio/SE/Slash2.mp3");
  turnAt("flechaDerecha", 160, kSwitch.y);
  pressSkill();
  step();
  releaseSkill();
  auto b = ball(1);
  ASSERT_TRUE(b);
  for (int i = 0; i < 60 && b->isVisible && b->x <= kSwitch.x + 40; ++i) step();
  EXPECT_TRUE(b->isVisible) << "the ball hits nothing";
  EXPECT_GT(b->x, kSwitch.x + 40) << "past the switch";
  EXPECT_EQ(plays("audio/SE/Slash2.mp3"), slashes);
}

TEST_F(Rooms22And24, Level22TimeCrystalIsTakenInItsBoxOnlyWhileItShows) {
  bootRoom("level22");
  freeze();
  const auto ct = room()->crystalTime();
  ASSERT_TRUE(ct);
  EXPECT_FLOAT_EQ(ct->x, 176);
  EXPECT_FLOAT_EQ(ct->y, 336);
  EXPECT_EQ(ct->parent(), room()->map()->layer("objetosSuperioresHeroe"));
  const int s0 = game().secondsLeft;
  // Hidden: standing on it takes nothing.
  ct->isVisible = false;
  put(heroe(), ct->x, ct->y);
  step(3);
  EXPECT_EQ(game().secondsLeft, s0);
  ct->isVisible = true;
  // Shown, just outside its box: 16 either side, 42 above and below.
  for (Point d : {Point{17, 0}, Point{-17, 0}, Point{0, -43}, Point{0, 43}}) {
    put(heroe(), ct->x + d.x, ct->y + d.y);
    step(2);
    EXPECT_EQ(game().secondsLeft, s0) << d.x << ", " << d.y;
  }
  EXPECT_EQ(plays("audio/SE/Powerup.mp3"), 0);
  // On the box's corner: taken.
  put(heroe(), ct->x + 16, ct->y + 42);
  step();
  EXPECT_EQ(game().secondsLeft, s0 + 60);
  EXPECT_FALSE(ct->isVisible);
  EXPECT_EQ(textOf("textoBonus"), "+60s");
  EXPECT_EQ(plays("audio/SE/Powerup.mp3"), 1);
  ct->isVisible = true;
  step(3);
  EXPECT_EQ(game().secondsLeft, s0 + 60) << "once";
}

// ---------------------------------------------------------------- level24

TEST_F(Rooms22And24, Level24StartsTheHeroUnderTheFlameWhichStopsHimOnlyGoingUp) {
  bootRoom("level24");
  EXPECT_FLOAT_EQ(heroe()->x, 640);
  EXPECT_FLOAT_EQ(heroe()->y, 464);
  EXPECT_EQ(textOf("textoHPHeroe"), "HP: 50 / 50");
  auto fuego = std::dynamic_pointer_cast<pf::Sprite>(find("Fuego"));
  ASSERT_TRUE(fuego);
  EXPECT_FLOAT_EQ(fuego->x, 640);
  EXPECT_FLOAT_EQ(fuego->y, 432);
  EXPECT_FLOAT_EQ(fuego->width(), 32);
  EXPECT_FLOAT_EQ(fuego->height(), 64);
  EXPECT_EQ(fuego->parent(), room()->map()->layer("terreno"));
  EXPECT_EQ(fuego->sequence(), "verde_movimiento");
  EXPECT_TRUE(fuego->isPlaying());
  EXPECT_TRUE(pf::Physics::hasBody(fuego));
  EXPECT_TRUE(consoleHas("Coordenada Crystal = "));
  // The world parts them once it runs: straight down, clear of the flame.
  step(10);
  EXPECT_FLOAT_EQ(heroe()->x, 640);
  EXPECT_NEAR(heroe()->y, 480, 0.5);
  // Up: the flame stops him, and nothing else would (floor above it).
  EXPECT_FALSE(room()->map()->isWall(20, 12) || room()->map()->isWall(21, 12));
  Point at = hold("flechaArriba", 30);
  EXPECT_GE(at.y, 479.5f);
  EXPECT_FLOAT_EQ(fuego->x, 640);
  EXPECT_FLOAT_EQ(fuego->y, 432);
  // Left, right and down he walks freely.
  at = hold("flechaIzquierda", 15);
  EXPECT_LE(at.x, 640 - 50);
  at = hold("flechaDerecha", 30);
  EXPECT_GE(at.x, 640 + 50);
  at = hold("flechaAbajo", 15);
  EXPECT_GE(at.y, 480 + 50);
  EXPECT_EQ(game().HP, 50) << "the flame is harmless";
}

TEST_F(Rooms22And24, Level24EachDrawnCornerPutsTheCrystalOnItsTile) {
  std::set<int> seen;
  for (unsigned long long seed = 1; seed <= 64 && seen.size() < 4; ++seed) {
    bootUndrawn("level24", seed);
    const int n = esquina();
    expectCrystalOnCorner(n, "seed " + std::to_string(seed));
    EXPECT_TRUE(consoleHas("Coordenada Crystal = " + std::to_string(n)));
    EXPECT_EQ(draws(), 1);
    seen.insert(n);
  }
  EXPECT_EQ(seen.size(), 4u) << "every corner comes up";
}

TEST_F(Rooms22And24, Level24AContinueDrawsTheCornerAnew) {
  int moved = 0;
  for (unsigned long long seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    bootUndrawn("level24", seed);
    const int first = esquina();
    continueRoom();
    EXPECT_EQ(draws(), 2);
    expectCrystalOnCorner(esquina(), "after the continue");
    moved += esquina() != first;
  }
  EXPECT_GT(moved, 0) << "the continue never moved the crystal";
}

// ---------------------------------------------------------------- play-throughs

TEST_F(Rooms22And24, Level22IsWonBreakingTheSwitchAndCrossingTheBridge) {
  presetCron();
  enterRoom("level22", 30);
  bool switchBroken = false, timeTaken = false;
  alTerminar_ = [&] {
    switchBroken = room_->pelea()->foes().dead(1);
    timeTaken = !room_->crystalTime()->isVisible;
  };
  const int entered = game().secondsLeft;
  const int frame0 = pf::Engine::frame();
  ASSERT_TRUE(jugarLevel22(*this));
  const double played = (pf::Engine::frame() - frame0) / 30.0;
  std::printf("  level22 entered with %d s, won in %.1f s, %d s left, HP %d\n", entered, played,
              game().secondsLeft, game().HP);
  EXPECT_TRUE(switchBroken);
  EXPECT_TRUE(timeTaken);
  EXPECT_NEAR(game().secondsLeft, entered + 60 + 10 - played, 2);
  step(40);
  EXPECT_TRUE(asked("level23"));
}

// Wherever the crystal is drawn, the search finds it within the clock.
TEST_F(Rooms22And24, Level24IsWonByTheSearchInEachCorner) {
  presetCron();
  constexpr int kEntered = 60;
  std::set<int> won;
  for (unsigned long long seed = 1; seed <= 64 && won.size() < 4; ++seed) {
    enterRoom("level24", kEntered, seed);
    const int n = esquina();
    if (won.count(n)) continue;
    SCOPED_TRACE("corner " + std::to_string(n));
    const int frame0 = pf::Engine::frame();
    ASSERT_TRUE(jugarLevel24(*this));
    const double played = (pf::Engine::frame() - frame0) / 30.0;
    std::printf("  level24 corner %d: found in %.1f s, %d s left\n", n, played, game().secondsLeft);
    // A third of the clock to spare even at the last corner searched.
    EXPECT_GE(game().secondsLeft - 10, kEntered / 3);
    won.insert(n);
  }
  EXPECT_EQ(won.size(), 4u);
}

// ---------------------------------------------------------------- screenshots

TEST_F(Rooms22And24, ScreenshotsInPlay) {
  presetCron();
  bootRoom("level22");
  freeze();
  swingAtSwitch();
  step(2);
  put(heroe(), kBelowBridge.x, kBelowBridge.y - 96);
  step(60);
  EXPECT_TRUE(roto());
  screenshot("rooms_level22_bridge_laid");

  bootRoom("level24");
  step(30);
  screenshot("rooms_level24_flame");
  // On the street three tiles short of the crystal's corner.
  freeze();
  const auto& c = room()->crystal();
  const float streetY = c->y < 448 ? 64 : 832;
  if (c->x < 640) {
    put(heroe(), 64 + 96, streetY);
  } else {
    put(heroe(), 1216, streetY + (c->y < 448 ? 96 : -96));
  }
  step(90);
  EXPECT_TRUE(c->isVisible);
  screenshot("rooms_level24_corner");
}

}  // namespace
}  // namespace ostrevia::testing
