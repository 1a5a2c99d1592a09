// level21 on the real scene: its keys and the column of doors they open, the
// rock of 850 HP broken by sword and balls, the stage clock and music that
// every entry starts afresh, the two time crystals, and the exit crystal
// taken in the middle of a swing. The physics is frozen wherever a test
// needs exact distances: the hero and the balls are put, never walked.
#include <algorithm>
#include <string>
#include <vector>

#include "support/fight_support.h"

namespace ostrevia::testing {
namespace {


class Level21 : public FightFixture {
 protected:
  // The first object with that title, shown or not.
  static pf::SpritePtr anySprite(const std::string& title) {
    auto all = pf::Display::findByTitle(title);
    return all.empty() ? nullptr : std::dynamic_pointer_cast<pf::Sprite>(all.back());
  }
  static pf::TextPtr anyText(const std::string& title) {
    auto all = pf::Display::findByTitle(title);
    return all.empty() ? nullptr : std::dynamic_pointer_cast<pf::Text>(all.back());
  }
  void enter(const std::string& name = "level21") {
    bootRoom(name);
    freeze();
  }
  // The hero put at a map point, then one frame.
  void at(float x, float y) {
    put(heroe(), x, y);
    step();
  }
  // The key counter beside the hero's face: icon shown, and its text.
  std::pair<bool, std::string> counter() {
    auto text = anyText("textoLlaves");
    return {find("iconoLlave") != nullptr, text ? text->text() : std::string("<no text>")};
  }
  std::string rockHud() { return textOf("textoEnemigo"); }
};

// ---- keys and doors ----

TEST_F(Level21, KeysAreTakenWithinSixteenPixelsOnBothAxesAndCountedBesideTheFace) {
  enter();
  EXPECT_EQ(counter(), std::make_pair(false, std::string())) << "no key: icon hidden, no text";
  auto k1 = anySprite("llave[1]"), k2 = anySprite("llave[2]"), k3 = anySprite("llave[3]");
  ASSERT_TRUE(k1 && k2 && k3);
  for (int i = 1; i <= 9; ++i) EXPECT_TRUE(find("llave[" + std::to_string(i) + "]")) << i;
  // Key 2 lies on its one fixed tile.
  EXPECT_FLOAT_EQ(k2->x, 1008);
  EXPECT_FLOAT_EQ(k2->y, 944);
  for (Point off : {Point{17, 0}, Point{-17, 0}, Point{0, 17}, Point{0, -17}, Point{17, 17}}) {
    at(k1->x + off.x, k1->y + off.y);
    EXPECT_TRUE(k1->isVisible) << off.x << ", " << off.y << " is too far";
  }
  EXPECT_EQ(plays("audio/SE/Chime2.mp3"), 0);
  EXPECT_EQ(counter(), std::make_pair(false, std::string()));
  at(k1->x + 16, k1->y - 16);
  EXPECT_FALSE(k1->isVisible);
  EXPECT_TRUE(k1->parent()) << "a taken key stays hidden on its layer";
  EXPECT_EQ(counter(), std::make_pair(true, std::string())) << "one key: icon, no number";
  at(k2->x - 16, k2->y + 16);
  EXPECT_EQ(counter(), std::make_pair(true, std::string("x 2")));
  at(k3->x, k3->y);
  EXPECT_EQ(counter(), std::make_pair(true, std::string("x 3")));
  EXPECT_EQ(plays("audio/SE/Chime2.mp3"), 3);
  at(k3->x, k3->y);
  EXPECT_EQ(counter(), std::make_pair(true, std::string("x 3"))) << "a key is taken once";
}

TEST_F(Level21, ADoorOpensOnlyFromJustBelowWhileAKeyIsHeldAndSpendsIt) {
  enter();
  std::vector<pf::SpritePtr> door;
  for (int i = 1; i <= 9; ++i) {
    door.push_back(anySprite("Puerta[" + std::to_string(i) + "]"));
    ASSERT_TRUE(door.back()) << i;
    EXPECT_FLOAT_EQ(door.back()->x, 1424) << i;
    EXPECT_FLOAT_EQ(door.back()->y, 704 - 64 * i + 16) << "door " << i << " on row 23 - 2i";
    EXPECT_TRUE(pf::Physics::hasBody(door.back())) << i;
  }
  auto closed = [&](int i) { return pf::Physics::hasBody(door[static_cast<std::size_t>(i - 1)]); };
  // No key: standing right under door 1 opens nothing.
  at(door[0]->x, door[0]->y + 10);
  EXPECT_TRUE(closed(1)) << "no key, no door";
  for (int i = 1; i <= 4; ++i) {
    auto k = anySprite("llave[" + std::to_string(i) + "]");
    at(k->x, k->y);
  }
  ASSERT_EQ(counter().second, "x 4");
  // Held keys, but out of the door's reach: 17 across, 35 below, or above (yet more than 34
  // below door 2).
  for (Point off : {Point{17, 0}, Point{-17, 20}, Point{0, 35}, Point{16, 35}, Point{0, -1}, Point{0, -20}}) {
    at(door[0]->x + off.x, door[0]->y + off.y);
    EXPECT_TRUE(closed(1)) << off.x << ", " << off.y;
  }
  EXPECT_EQ(counter().second, "x 4");
  EXPECT_EQ(plays("audio/SE/Open5.mp3"), 0);
  // The reach's corners and its top edge, one door each: a key spent per door.
  struct Case {
    int door;
    Point off;
    bool icon;
    const char* text;
  };
  for (const Case& c : {Case{1, {16, 34}, true, "x 3"}, Case{2, {-16, 34}, true, "x 2"},
                        Case{3, {-16, 0}, true, ""}, Case{4, {0, 0}, false, ""}}) {
    at(door[c.door - 1]->x + c.off.x, door[c.door - 1]->y + c.off.y);
    EXPECT_FALSE(closed(c.door)) << "door " << c.door;
    EXPECT_EQ(counter(), std::make_pair(c.icon, std::string(c.text))) << "door " << c.door;
    for (int other = c.door + 1; other <= 9; ++other) EXPECT_TRUE(closed(other)) << other;
  }
  EXPECT_EQ(plays("audio/SE/Open5.mp3"), 4);
  // Keys all spent: door 5 stays shut under the hero.
  at(door[4]->x, door[4]->y + 10);
  EXPECT_TRUE(closed(5));
  EXPECT_EQ(plays("audio/SE/Open5.mp3"), 4);
}

TEST_F(Level21, AContinueRedrawsTheKeysAndShutsTheDoorsWithNoKeyHeld) {
  enter();
  auto firstKey = anySprite("llave[1]");
  at(firstKey->x, firstKey->y);
  auto k2 = anySprite("llave[2]");
  at(k2->x, k2->y);
  auto d1 = anySprite("Puerta[1]");
  at(d1->x, d1->y + 5);
  ASSERT_FALSE(pf::Physics::hasBody(d1));
  ASSERT_EQ(counter().first, true);
  ASSERT_TRUE(continueYes());
  EXPECT_EQ(counter(), std::make_pair(false, std::string())) << "no key after the continue";
  // Each drawn key is on the tile its console line names.
  struct Draw {
    int key;
    const char* label;
    std::vector<TileXY> tiles;
  };
  const Draw draws[] = {{1, "Llave1 = ", {{22, 10}, {29, 38}, {8, 20}, {42, 25}}},
                        {4, "Llave3 = ", {{7, 14}, {26, 26}}},
                        {6, "Llave5 = ", {{39, 13}, {35, 17}, {16, 29}}},
                        {8, "Llave4 = ", {{24, 17}, {32, 14}}},
                        {9, "Llave2 = ", {{13, 25}, {5, 20}}}};
  const auto& lines = pf::consoleLines();
  for (const Draw& d : draws) {
    auto it = std::find_if(lines.rbegin(), lines.rend(),
                           [&](const std::string& l) { return l.rfind(d.label, 0) == 0; });
    ASSERT_NE(it, lines.rend()) << d.label;
    const int n = std::stoi(it->substr(std::string(d.label).size()));
    ASSERT_GE(n, 1);
    ASSERT_LE(n, static_cast<int>(d.tiles.size())) << d.label;
    auto k = find("llave[" + std::to_string(d.key) + "]");
    ASSERT_TRUE(k) << "key " << d.key << " shown again";
    auto [px, py] = pf::TileMap::tilesToPixels(d.tiles[static_cast<std::size_t>(n - 1)].x,
                                               d.tiles[static_cast<std::size_t>(n - 1)].y);
    EXPECT_FLOAT_EQ(k->x, px) << d.label << n;
    EXPECT_FLOAT_EQ(k->y, py) << d.label << n;
  }
  for (int i = 1; i <= 9; ++i) {
    auto d = anySprite("Puerta[" + std::to_string(i) + "]");
    ASSERT_TRUE(d);
    EXPECT_TRUE(pf::Physics::hasBody(d)) << "door " << i << " shut again";
  }
  // The door of the first visit is gone with it; the new one needs a key again.
  auto nd1 = anySprite("Puerta[1]");
  EXPECT_NE(nd1, d1);
  at(nd1->x, nd1->y + 5);
  EXPECT_TRUE(pf::Physics::hasBody(nd1));
}

// ---- the breakable rock ----

// Each hit's damage is the sword's Atack, set for that swing.
TEST_F(Level21, TheRocksLookAndHudColourFollowItsHitPointsAndItBreaksAFrameAfterTheLastHit) {
  enter();
  auto rock = anySprite("Objeto");
  ASSERT_TRUE(rock);
  EXPECT_FLOAT_EQ(rock->x, 320);
  EXPECT_FLOAT_EQ(rock->y, 1120);
  EXPECT_EQ(rock->sequence(), "full_hp");
  EXPECT_TRUE(pf::Physics::hasBody(rock));
  EXPECT_FALSE(find("textoEnemigo")) << "the HUD waits for the first hit";
  ASSERT_EQ(room()->facing().dir(), Dir::Abajo);
  put(heroe(), 320, 1080);   // above the rock, facing it
  struct Case {
    int atack;
    int hp;
    const char* look;
    pf::Color colour;
  };
  for (const Case& c : {Case{254, 596, "full_hp", kGreen}, Case{1, 595, "half_hp", kYellow},
                        Case{297, 298, "half_hp", kYellow}, Case{1, 297, "low_hp", kYellow},
                        Case{84, 213, "low_hp", kYellow}, Case{1, 212, "low_hp", kRed}}) {
    game().Atack = c.atack;
    swingWhenReady();
    step();   // the look follows in the next frame
    EXPECT_EQ(rockHud(), "HP: 850 / " + std::to_string(c.hp));
    EXPECT_EQ(colourOf(find("textoEnemigo")), c.colour) << c.hp;
    EXPECT_EQ(rock->sequence(), c.look) << c.hp;
    EXPECT_TRUE(find("caraRoca")) << c.hp;
    EXPECT_TRUE(find("fondoEnemigo")) << c.hp;
  }
  EXPECT_FALSE(find("caraEnemigo")) << "the rock's own face, not the foes'";
  EXPECT_EQ(plays("audio/SE/Slash2.mp3"), 6);
  // The killing hit hides the HUD at once; the rock goes one frame later.
  game().Atack = 212;
  swingWhenReady();
  EXPECT_FALSE(find("textoEnemigo"));
  EXPECT_FALSE(find("caraRoca"));
  EXPECT_FALSE(find("fondoEnemigo"));
  EXPECT_TRUE(rock->isVisible) << "still there in the frame of the hit";
  EXPECT_TRUE(pf::Physics::hasBody(rock));
  EXPECT_EQ(plays("audio/SE/Earth1.mp3"), 0);
  step();
  EXPECT_FALSE(rock->isVisible);
  EXPECT_FALSE(pf::Physics::hasBody(rock));
  EXPECT_EQ(plays("audio/SE/Earth1.mp3"), 1);
  // A broken rock takes no more hits.
  swingWhenReady();
  step(3);
  EXPECT_EQ(plays("audio/SE/Slash2.mp3"), 7);
  EXPECT_EQ(plays("audio/SE/Earth1.mp3"), 1);
  EXPECT_FALSE(find("textoEnemigo"));
}

TEST_F(Level21, ASwingFacingAwayFromTheRockDoesNothing) {
  enter();
  auto rock = anySprite("Objeto");
  ASSERT_EQ(room()->facing().dir(), Dir::Abajo);
  put(heroe(), 320, 1160);   // 40 below the rock, his back to it
  swingWhenReady();
  step(2);
  EXPECT_EQ(plays("audio/SE/Slash2.mp3"), 0);
  EXPECT_FALSE(find("textoEnemigo"));
  // Turned up toward it, the same spot hits.
  fingerOn("flechaArriba");
  step();
  lift();
  step();
  ASSERT_EQ(room()->facing().dir(), Dir::Arriba);
  put(heroe(), 320, 1160);
  swingWhenReady();
  step();
  EXPECT_EQ(plays("audio/SE/Slash2.mp3"), 1);
  EXPECT_EQ(rockHud(), "HP: 850 / " + std::to_string(850 - game().Atack));
}

class Level21Balls : public Level21 {
 protected:
  void SetUp() override {
    Level21::SetUp();
    presetSave("Cron_Sk.txt", "2");
  }   // the first skill tier
  // Casts one ball (facing down, so it flies down) and returns it, shown on the hero.
  pf::SpritePtr cast() {
    for (int i = 0; i < 120 && room()->accionState().enfriamientoSkill; ++i) step();
    game().MP = game().MPMax;
    const int before = room()->hero().indiceBola;
    pressSkill();
    step();
    releaseSkill();
    auto it = room()->hero().PJEnergyBall.find(before);
    return it != room()->hero().PJEnergyBall.end() && it->second->isVisible ? it->second : nullptr;
  }
};

TEST_F(Level21Balls, ABallAtTheRocksHeightHitsItFiftyTwoPixelsToItsSideButNotFiftyThree) {
  enter();
  ASSERT_EQ(game().Skill, 1);
  auto rock = anySprite("Objeto");
  put(heroe(), 700, 1300);   // well away from the rock
  const float s = static_cast<float>(game().PJEnergyBallSpeed);
  ASSERT_GT(s, 0);
  // Each ball is put so that its next step down brings it level with the rock.
  auto b = cast();
  ASSERT_TRUE(b) << "no ball thrown";
  put(b, rock->x - 53, rock->y - s);
  step();
  EXPECT_TRUE(b->isVisible) << "53 to the side flies past";
  step(5);
  EXPECT_FALSE(find("textoEnemigo"));
  EXPECT_EQ(plays("audio/SE/Slash2.mp3"), 0);
  for (float side : {52.f, -52.f}) {
    b = cast();
    ASSERT_TRUE(b) << "no ball thrown";
    put(b, rock->x - side, rock->y - s);
    step();
    EXPECT_FALSE(b->isVisible) << side << ": the ball ends on the rock";
  }
  EXPECT_EQ(plays("audio/SE/Slash2.mp3"), 2);
  EXPECT_EQ(rockHud(), "HP: 850 / " + std::to_string(850 - 2 * game().Power));
}

// ---- the time crystals ----

TEST_F(Level21, BothTimeCrystalsGiveSixtySecondsEach) {
  enter();
  auto t1 = anySprite("CrystalTime"), t2 = anySprite("CrystalTime2");
  ASSERT_TRUE(t1 && t2);
  EXPECT_FLOAT_EQ(t1->x, 320);
  EXPECT_FLOAT_EQ(t1->y, 1024);
  EXPECT_FLOAT_EQ(t2->x, 1200);
  EXPECT_FLOAT_EQ(t2->y, 1232);
  const int before = game().secondsLeft;
  at(t1->x, t1->y);
  EXPECT_EQ(game().secondsLeft, before + 60);
  EXPECT_FALSE(find("CrystalTime"));
  EXPECT_EQ(textOf("textoBonus"), "+60s");
  at(t1->x, t1->y);
  EXPECT_EQ(game().secondsLeft, before + 60) << "taken once";
  at(t2->x + 16, t2->y + 32);
  EXPECT_EQ(game().secondsLeft, before + 120);
  EXPECT_FALSE(find("CrystalTime2"));
  EXPECT_EQ(plays("audio/SE/Powerup.mp3"), 2);
  at(t2->x, t2->y);
  EXPECT_EQ(game().secondsLeft, before + 120);
  EXPECT_FALSE(room()->finNivel());
}

TEST_F(Level21, TheExitCrystalIsTakenInTheMiddleOfASwing) {
  enter();
  auto crystal = anySprite("Crystal");
  ASSERT_TRUE(crystal);
  EXPECT_FLOAT_EQ(crystal->x, 1424);
  EXPECT_FLOAT_EQ(crystal->y, 80);
  LevelScene* r = room();
  put(heroe(), crystal->x, crystal->y + 100);
  pressAttack();
  step();
  ASSERT_TRUE(r->hero().PJArma->isVisible) << "the swing shows";
  put(heroe(), crystal->x, crystal->y + 30);
  step();
  EXPECT_TRUE(r->hero().PJArma->isVisible);
  EXPECT_TRUE(r->finNivel()) << "taken while the sword shows";
  EXPECT_EQ(plays("audio/SE/Up3.mp3"), 1);
  EXPECT_TRUE(asked("level22"));
  releaseAttack();
  step();
}

}  // namespace
}  // namespace ostrevia::testing
