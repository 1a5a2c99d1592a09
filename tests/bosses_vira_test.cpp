// level30, Vira and her zombies, on the real scene: her stats by fight, the
// dialogue, the four summons, her patrol by zones, the two-faced HUD, the
// zombies' strikes and deaths, her death handled once, the crystal and the
// ways out. Where an exact place matters the world is frozen and the hero
// and the foes are put where the case needs them.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "languages/texts.h"
#include "levels/bosses/level30.h"
#include "shell/toolkit/combat_foe_hud.h"
#include "support/boss_support.h"
#include "support/exits.h"
#include "support/vira_route.h"

namespace ostrevia::testing {
namespace {

constexpr int kFps = 30;
const char* const kSkill = "audio/SE/Vira_Skill1.mp3";
const char* const kCry = "audio/SE/Vira_Cry.mp3";
const char* const kSword = "audio/SE/Vira_Sword.mp3";
const char* const kSaint6 = "audio/SE/Saint6.mp3";

Point pixel(TileXY t) {
  const auto [x, y] = pf::TileMap::tilesToPixels(t.x, t.y);
  return {x, y};
}

class Vira : public BossFixture {
 protected:
  ViraScene* vira() { return roomAs<ViraScene>(); }
  FoeRecord& foes() { return fight()->foes(); }

  // level30 at a progress and Vira's level; with a seed, undrawn and with
  // the game's draws from that seed.
  void bootVira(int progress = 30, int level = 1, unsigned long long seed = 0) {
    presetSave("W.txt", std::to_string(progress));
    presetSave("BossVira.txt", std::to_string(level));
    if (seed) {
      bootUndrawn("level30", seed);
      pf::Audio::clearLog();
    } else {
      bootRoom("level30");
    }
    ASSERT_TRUE(vira());
  }
  // The box touched: the frame of the touch, which is the first summons'.
  int touchBox() {
    const auto box = find("cuadroDialogo");
    EXPECT_TRUE(box);
    if (!box) return pf::Engine::frame();
    const float x = box->x, y = box->y;
    press(x, y);
    step();
    const int f = pf::Engine::frame();
    release(x, y);
    step();
    return f;
  }
  // The dialogue opened and touched; returns the frame of the first summons.
  int fight0() {
    EXPECT_TRUE(openDialogue());
    return touchBox();
  }
  void untilFrame(int f) {
    while (pf::Engine::frame() < f) step();
  }
  // The hero cannot die here: the test is about something else.
  void immortal() { game().HP = game().HPMax = 1000000; }
  // Every foe calm (no chase, no strike), Vira too.
  void calmAll() {
    for (int i = 1; i <= numEnemigos(); ++i) calm(i);
  }
  void calmZombies() {
    for (int i = 2; i <= numEnemigos(); ++i) calm(i);
  }
  // A frozen fight whose foes are all away and calm, Vira killed: her crystal shows.
  void viraDeadAlone(unsigned long long seed) {
    bootVira(30, 1, seed);
    freeze();
    immortal();
    fight0();
    parkFoes({});
    calmAll();
    foes().EnemyHP[1] = 0;
    step();
  }
};

// ---- her stats, the label and the build ----

TEST_F(Vira, StatsFollowTheFirstFightRuleAndTheLabelShowsTheLevel) {
  struct Case {
    int progress, level;
    double hp, atack, pow, speed;
    const char* label;
  };
  const Case cases[] = {
      {30, 1, 800, 8, 50, 2.5, "Level Boss : 1"},
      {30, 4, 800, 8, 50, 2.5, "Level Boss : 1"},   // the first fight whatever her level
      {39, 2, 900, 12, 26, 3, "Level Boss : 2"},
      {39, 10, 1300, 20, 50, 3, "Level Boss : 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("progress " + std::to_string(c.progress) + ", BossVira " + std::to_string(c.level));
    bootVira(c.progress, c.level);
    const FoeRecord& f = foes();
    EXPECT_EQ(f.numEnemigos, 1) << "no zombie before the fight";
    EXPECT_DOUBLE_EQ(f.EnemyHPMax[1], c.hp);
    EXPECT_DOUBLE_EQ(f.EnemyHP[1], c.hp);
    EXPECT_DOUBLE_EQ(f.EnemyAtack[1], c.atack);
    EXPECT_DOUBLE_EQ(f.EnemyPow[1], c.pow);
    EXPECT_DOUBLE_EQ(f.EnemySpeed[1], c.speed);
    EXPECT_DOUBLE_EQ(f.EnemyCooldownTime[1], 1200);
    EXPECT_DOUBLE_EQ(f.EnemyContact[1], 40);
    EXPECT_EQ(textOf("textoJefe"), c.label);
    shutdown();
  }
}

TEST_F(Vira, TheRoomWaitsWithViraStillAndTheCrystalHiddenOnItsRow) {
  std::set<float> columns;
  for (unsigned long long seed : {1ULL, 2ULL, 3ULL, 4ULL, 5ULL, 6ULL, 7ULL, 8ULL}) {
    bootVira(30, 1, seed);
    EXPECT_EQ(game().level, "level30");
    const auto& c = vira()->crystal();
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->isVisible);
    const auto [x, y] = pf::TileMap::tilesToPixels(1, 15.5f);
    EXPECT_FLOAT_EQ(c->y, y);
    const float col = (c->x - x) / 32 + 1;
    EXPECT_EQ(col, std::round(col));
    EXPECT_GE(col, 3);
    EXPECT_LE(col, 15);
    columns.insert(col);
    const auto v = vira()->jefe();
    EXPECT_FLOAT_EQ(v->x, pixel({9, 17}).x);
    EXPECT_FLOAT_EQ(v->y, pixel({9, 17}).y);
    EXPECT_EQ(v->sequence(), "walking_up");
    EXPECT_FALSE(v->isPlaying());
    EXPECT_TRUE(v->isVisible);
    EXPECT_FALSE(vira()->bola()->sprite()->isVisible);
    EXPECT_EQ(vira()->bola()->sprite()->parent(), vira()->map()->layer("skill"));
    shutdown();
  }
  EXPECT_GT(columns.size(), 2u) << "a new column at each build";
}

TEST_F(Vira, TheZombieFaceStandsInTheViewRightAfterViras) {
  bootVira();
  const auto& view = vira()->view();
  auto at = [&](const std::string& title) {
    for (int i = 0; i < view.numChildren(); ++i)
      if (view.children()[size_t(i)]->title == title) return i;
    return -1;
  };
  const int fondo = at("fondoEnemigo"), cara = at("caraEnemigo"), zombie = at("caraZombie"),
            texto = at("textoEnemigo"), fondoJefe = at("fondoJefe"), textoJefe = at("textoJefe");
  ASSERT_GE(fondo, 0);
  EXPECT_EQ(cara, fondo + 1);
  EXPECT_EQ(zombie, cara + 1);
  EXPECT_EQ(texto, zombie + 1);
  EXPECT_EQ(fondoJefe, texto + 1);
  EXPECT_EQ(textoJefe, fondoJefe + 1);
  EXPECT_FALSE(vira()->caraZombie()->isVisible);
}

// ---- the dialogue ----

TEST_F(Vira, TheBoxHidesTheControlsAtOnceAndItsTouchStartsTheWavesWithoutABall) {
  bootVira();
  heroe()->y = 640;
  // The entry check hands over on a 0 ms timer: the box and the hidden
  // controls come in the same frame.
  for (int i = 0; i < 5 && !vira()->dialogoAbierto(); ++i) {
    EXPECT_TRUE(find("botonMenu"));
    step();
  }
  ASSERT_TRUE(vira()->dialogoAbierto());
  EXPECT_FALSE(find("botonMenu"));
  EXPECT_FALSE(find("flechaArriba"));
  EXPECT_TRUE(vira()->controlesPausados());
  EXPECT_EQ(vira()->jefe()->sequence(), "walking_down");
  EXPECT_FALSE(vira()->jefe()->isPlaying());
  EXPECT_EQ(textOf("textoDialogo"), item(idiomaControl(game()).introText, 11));
  step(20);
  EXPECT_EQ(numEnemigos(), 1) << "nothing comes while she speaks";

  const auto box = find("cuadroDialogo");
  ASSERT_TRUE(box);
  const float bx = box->x, by = box->y;
  press(bx, by);
  step();
  // The controls come back in the frame of the touch, and the first wave.
  EXPECT_FALSE(vira()->dialogoAbierto());
  EXPECT_FALSE(vira()->controlesPausados());
  EXPECT_TRUE(find("botonMenu"));
  EXPECT_TRUE(find("flechaArriba"));
  EXPECT_TRUE(find("botonAtaque"));
  EXPECT_FALSE(find("botonEnergyBall")) << "Cron has no skill yet";
  EXPECT_EQ(textOf("textoEnemigo"), "HP: ??? / ???");
  EXPECT_TRUE(find("caraEnemigo"));
  EXPECT_TRUE(find("fondoEnemigo"));
  EXPECT_FALSE(find("caraZombie"));
  EXPECT_EQ(numEnemigos(), 13);
  EXPECT_EQ(plays(kSkill), 1) << "the summons' sound, the one sound of her skill";
  EXPECT_FALSE(vira()->bola()->sprite()->isVisible);
  EXPECT_EQ(vira()->bola()->direccion(), "");
  EXPECT_FALSE(vira()->bola()->timer().active());
  release(bx, by);
  step(3);
  EXPECT_TRUE(vira()->jefe()->isPlaying()) << "she animates all through the fight";
}

// ---- the summons ----

TEST_F(Vira, FourSummonsSevenSecondsApartThenHerBall) {
  bootVira(30, 1, 11);
  freeze();
  immortal();
  const int f0 = fight0();
  struct Mark {
    int frame;
    int foes;
    bool ball;
  };
  const int p = 7 * kFps;
  const Mark marks[] = {{0, 13, false},         {p - 2, 13, false},     {p + 2, 25, false},
                        {2 * p - 2, 25, false}, {2 * p + 2, 37, false}, {3 * p - 2, 37, false},
                        {3 * p + 2, 49, true},  {6 * p, 49, true},      {10 * p, 49, true}};
  int skills = plays(kSkill);
  for (const Mark& m : marks) {
    untilFrame(f0 + m.frame);
    SCOPED_TRACE("frame " + std::to_string(m.frame));
    EXPECT_EQ(numEnemigos(), m.foes);
    EXPECT_EQ(vira()->bola()->timer().active(), m.ball);
    calmAll();   // the zombies stay where they rise
  }
  EXPECT_FALSE(vira()->timerOleada().active());
  // Four summons, then a ball every 5 s, each with her skill sound.
  const int balls = plays(kSkill) - skills - 3;
  EXPECT_NEAR(balls, (10 * p - 3 * p) / (5 * kFps) + 1, 1);
  EXPECT_DOUBLE_EQ(vira()->bola()->ultimoPeriodo(), 5000);
}

TEST_F(Vira, ZombiesRiseOnTheirTilesInsideTheArena) {
  bootVira(30, 1, 12);
  freeze();
  immortal();
  // Each zombie is looked at in the frame it rises, after at most one step.
  std::vector<Point> spawn(50, Point{-1, -1});
  std::vector<double> speed(50, -1);
  auto record = [&] {
    for (int i = 2; i <= numEnemigos(); ++i) {
      if (spawn[size_t(i)].x >= 0) continue;
      spawn[size_t(i)] = {foe(i)->x, foe(i)->y};
      speed[size_t(i)] = foes().EnemySpeed[size_t(i)];
    }
    calmAll();
  };
  ASSERT_TRUE(openDialogue());
  const auto box = find("cuadroDialogo");
  ASSERT_TRUE(box);
  press(box->x, box->y);
  step();
  const int f0 = pf::Engine::frame();
  record();
  release(0, 0);
  for (int k = 1; k <= 3; ++k) {
    untilFrame(f0 + k * 7 * kFps - 1);
    for (int i = 0; i < 10 && numEnemigos() < 1 + 12 * (k + 1); ++i) step();
    record();
  }
  ASSERT_EQ(numEnemigos(), 49);
  for (int i = 2; i <= 49; ++i) {
    SCOPED_TRACE("zombie " + std::to_string(i));
    const Point want = pixel(tileZombie(i));
    EXPECT_NEAR(spawn[size_t(i)].x, want.x, 1.01);
    EXPECT_NEAR(spawn[size_t(i)].y, want.y, 1.01);
    // Inside the arena: columns 3 to 15, rows 15 to 25.
    EXPECT_GE(spawn[size_t(i)].x, 2 * 32 + 16);
    EXPECT_LE(spawn[size_t(i)].x, 15 * 32 - 16);
    EXPECT_GE(spawn[size_t(i)].y, 14 * 32 + 16);
    EXPECT_LE(spawn[size_t(i)].y, 25 * 32 - 16);
    EXPECT_FALSE(vira()->map()->isWall(int(want.x / 32) + 1, int(want.y / 32) + 1));
    // On the hero's layer (or above him, once one has faced up), never under the walls' layer.
    EXPECT_TRUE(foe(i)->parent() == vira()->map()->layer("objetos") ||
                foe(i)->parent() == vira()->map()->layer("objetosSuperioresHeroe"));
    EXPECT_TRUE(pf::Physics::hasBody(foe(i)));
    EXPECT_DOUBLE_EQ(foes().EnemyHP[size_t(i)], 200);
    EXPECT_DOUBLE_EQ(foes().EnemyAtack[size_t(i)], 2);
    EXPECT_DOUBLE_EQ(speed[size_t(i)], 1);
  }
  const Point v = pixel({9, 17});
  for (int i = 2; i <= 4; ++i) EXPECT_GT(spawn[size_t(i)].y, v.y) << "zombie " << i << " under Vira";
  EXPECT_FLOAT_EQ(pixel(tileZombie(13)).x, pixel({3, 22}).x);
  EXPECT_FLOAT_EQ(pixel(tileZombie(13)).y, pixel({3, 22}).y);
  EXPECT_FLOAT_EQ(pixel(tileZombie(14)).x, pixel({8, 23}).x);
  EXPECT_FLOAT_EQ(pixel(tileZombie(14)).y, pixel({8, 23}).y);
  // Every wave after the first takes the twelve tiles, one each.
  for (int w = 1; w < 4; ++w) {
    std::set<std::pair<float, float>> tiles;
    for (int i = 2 + 12 * w; i < 14 + 12 * w; ++i) tiles.insert({tileZombie(i).x, tileZombie(i).y});
    EXPECT_EQ(tiles.size(), 12u) << "wave " << w + 1;
  }
  // Each draws its own skin: a wave is not one look.
  std::set<int> looks;
  for (int i = 2; i <= 13; ++i) looks.insert(foe(i)->sheetFrame());
  EXPECT_GT(looks.size(), 1u);
}

// ---- her patrol ----

TEST_F(Vira, SheRoamsByZonesKeepsHerStepBetweenThemAndStandsFarFromTheHero) {
  bootVira(30, 1, 21);
  freeze();
  immortal();
  fight0();
  parkFoes({1});
  calmZombies();
  const float s = 2.5f;
  struct Zone {
    const char* name;
    Point at;
    std::vector<Point> steps;   // the two the draw may give, in units of s
    const char* facing;
  };
  const Zone zones[] = {
      {"top", {272, 528}, {{-1, 1}, {1, 1}}, "walking_down"},
      {"left", {150, 600}, {{1, -1}, {1, 1}}, "walking_right"},
      {"bottom", {300, 790}, {{1, -1}, {-1, -1}}, "walking_up"},
      {"right", {440, 700}, {{-1, 1}, {-1, -1}}, "walking_left"},
  };
  auto v = vira()->jefe();
  for (const Zone& z : zones) {
    SCOPED_TRACE(z.name);
    std::set<std::pair<float, float>> seen;
    for (int k = 0; k < 20; ++k) {
      put(v, z.at.x, z.at.y);
      put(heroe(), z.at.x + 100, z.at.y + 100);
      step();
      const Point d{(v->x - z.at.x) / s, (v->y - z.at.y) / s};
      seen.insert({d.x, d.y});
      EXPECT_EQ(v->sequence(), z.facing);
      EXPECT_FLOAT_EQ(vira()->pasoVira().mX, v->x - z.at.x);
      EXPECT_FLOAT_EQ(vira()->pasoVira().mY, v->y - z.at.y);
    }
    std::set<std::pair<float, float>> want;
    for (const Point& p : z.steps) want.insert({p.x, p.y});
    EXPECT_EQ(seen, want) << "both steps drawn, and no other";
  }
  // The middle region, and the corners no zone covers: the last step again.
  const BossStep last = vira()->pasoVira();
  for (Point p : {Point{300, 650}, Point{100, 720}, Point{400, 790}}) {
    put(v, p.x, p.y);
    put(heroe(), p.x + 60, p.y - 60);
    step();
    EXPECT_FLOAT_EQ(v->x, p.x + last.mX) << p.x << ", " << p.y;
    EXPECT_FLOAT_EQ(v->y, p.y + last.mY) << p.x << ", " << p.y;
  }
  // The hero beyond 384 px on one axis: she stands, still animating.
  for (Point off : {Point{385, 0}, Point{0, -385}}) {
    put(v, 272, 528);
    put(heroe(), 272 + off.x, 528 + off.y);
    step();
    EXPECT_FLOAT_EQ(v->x, 272);
    EXPECT_FLOAT_EQ(v->y, 528);
    EXPECT_TRUE(v->isPlaying());
  }
}

// ---- strikes, the HUD and deaths ----

TEST_F(Vira, AZombieStrikesLikeHerWithoutASwingAndDiesSilently) {
  bootVira(30, 1, 31);
  freeze();
  fight0();
  parkFoes({2});
  calmAll();
  const auto z = foe(2);
  const Point at{272, 700};
  put(heroe(), at.x, at.y);
  put(z, at.x, at.y - 30);
  foes().EnemyHitLock[2] = false;
  const int hp = game().HP, swords = plays(kSword), slashes = plays("audio/SE/Slash2.mp3");
  step();
  EXPECT_EQ(game().HP, hp - 2);
  EXPECT_EQ(plays(kSword) - swords, 1);
  EXPECT_EQ(plays("audio/SE/Slash2.mp3") - slashes, 1);
  EXPECT_EQ(colourOf(heroe()).g, 0.0f) << "tinted red";
  EXPECT_FALSE(foes().weapon(2)->isVisible) << "no swing";
  EXPECT_FALSE(foes().weapon(1)->isVisible) << "Vira's weapon stays away";
  EXPECT_EQ(z->sequence().rfind("walking_", 0), 0u);
  step(kFps / 2);
  EXPECT_EQ(game().HP, hp - 2) << "locked for 1000 ms";
  step(kFps / 2 + 2);
  EXPECT_EQ(game().HP, hp - 4);

  // A killing blow: gone at once, body and all, with no sound of its own.
  const int monster = plays("audio/SE/Monster7.mp3"), cries = plays(kCry);
  foes().EnemyHP[2] = 0;
  step();
  EXPECT_TRUE(foes().dead(2));
  EXPECT_FALSE(z->isVisible);
  EXPECT_FALSE(pf::Physics::hasBody(z));
  EXPECT_EQ(plays("audio/SE/Monster7.mp3"), monster);
  EXPECT_EQ(plays(kCry), cries);
  EXPECT_FALSE(vira()->crystal()->isVisible);
  const int hp2 = game().HP;
  step(2 * kFps);
  EXPECT_EQ(game().HP, hp2) << "a dead zombie strikes no more";
}

TEST_F(Vira, TheHudShowsTheFaceOfTheKindStruckLast) {
  bootVira(30, 1, 32);
  freeze();
  immortal();
  fight0();
  parkFoes({});
  calmAll();
  // The hero faces up (his last arrow), the foe put in his sword's box.
  turnAt("flechaArriba", 272, 700);
  auto strike = [&](int i) {
    ASSERT_TRUE(untilSwordFree());
    put(foe(i), heroe()->x, heroe()->y - 40);
    swing();
    step();
    put(foe(i), -3000, -3000);
  };
  struct Case {
    int foe;
    double hp;   // before the blow
    bool shown;
    const char* face;
    const char* other;
  };
  const double atack = game().Atack;
  const Case cases[] = {
      {3, 200, true, "caraZombie", "caraEnemigo"},
      {1, 800, true, "caraEnemigo", "caraZombie"},
      {4, atack, false, "caraZombie", "caraEnemigo"},   // a killing blow hides it all
      {1, 800 - atack, true, "caraEnemigo", "caraZombie"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("foe " + std::to_string(c.foe));
    foes().EnemyHP[size_t(c.foe)] = c.hp;
    strike(c.foe);
    EXPECT_DOUBLE_EQ(foes().EnemyHP[size_t(c.foe)], c.hp - atack);
    EXPECT_EQ(find("textoEnemigo") != nullptr, c.shown);
    EXPECT_EQ(find("fondoEnemigo") != nullptr, c.shown);
    EXPECT_EQ(find(c.face) != nullptr, c.shown);
    EXPECT_FALSE(find(c.other));
    if (c.shown) {
      EXPECT_EQ(textOf("textoEnemigo"), foeHpText(foes().EnemyHPMax[size_t(c.foe)], c.hp - atack));
    }
  }
}

TEST_F(Vira, KilledEarlySheEndsTheSummonsAndHerBallOnceWhileHerZombiesFightOn) {
  bootVira(30, 1, 41);
  freeze();
  const int f0 = fight0();
  parkFoes({1});
  calmAll();
  untilFrame(f0 + 3 * kFps);
  ASSERT_TRUE(vira()->timerOleada().active());
  // A real blow finishes her: the hero faces up with her in his box.
  turnAt("flechaArriba", 272, 700);
  put(jefe(), 272, 660);
  foes().EnemyHP[1] = game().Atack;
  ASSERT_TRUE(untilSwordFree());
  swing();
  step();
  ASSERT_TRUE(vira()->viraMuerta());
  EXPECT_FALSE(vira()->timerOleada().active());
  EXPECT_TRUE(vira()->crystal()->isVisible);
  EXPECT_EQ(jefe()->sequence(), "muerto");
  EXPECT_EQ(jefe()->parent(), vira()->map()->layer("terreno"));
  EXPECT_TRUE(jefe()->isVisible) << "her body stays";
  EXPECT_FALSE(pf::Physics::hasBody(jefe()));
  EXPECT_EQ(plays(kCry), 1);
  EXPECT_EQ(plays(kSaint6), 1);
  const std::vector<std::string> log = pf::Audio::log();
  EXPECT_NE(std::find(log.begin(), log.end(), "stop 1"), log.end()) << "her music ends";

  // No summons and no ball follow; a zombie still strikes.
  const int skills = plays(kSkill);
  put(foe(5), heroe()->x + 20, heroe()->y);
  foes().EnemyHitLock[5] = false;
  const int hp = game().HP;
  step();
  EXPECT_EQ(game().HP, hp - 2) << "her zombies fight on";
  game().HP = 1000000;
  for (int i = 0; i < 30 * kFps; ++i) {
    step();
    ASSERT_EQ(numEnemigos(), 13);
    ASSERT_FALSE(vira()->bola()->sprite()->isVisible);
  }
  EXPECT_EQ(plays(kSkill), skills);
  EXPECT_FALSE(vira()->bola()->timer().active());

  // The crystal taken: it is hidden again, and her death is not seen twice.
  put(foe(5), -3000, -3000);
  // (the victory scene is built at once; the room lives on through the fade)
  const auto crystal = vira()->crystal();
  put(heroe(), crystal->x, crystal->y);
  step();
  ASSERT_TRUE(asked("victoryLvl30"));
  for (int i = 0; i < 30; ++i) {
    EXPECT_FALSE(crystal->isVisible) << "frame " << i;
    step();
  }
  EXPECT_EQ(plays(kCry), 1);
  EXPECT_EQ(plays(kSaint6), 1);
  EXPECT_EQ(plays("audio/SE/Up3.mp3"), 1);
}

TEST_F(Vira, TheCrystalWaitsForTheSwordToBePutAway) {
  viraDeadAlone(51);
  ASSERT_TRUE(vira()->crystal()->isVisible);
  const auto c = vira()->crystal();
  // The sword out on the crystal: not taken until it is put away.
  turnAt("flechaArriba", c->x, c->y + 40);
  pressAttack();
  put(heroe(), c->x, c->y);
  step();
  releaseAttack();
  ASSERT_TRUE(weapon()->isVisible);
  EXPECT_FALSE(vira()->finNivel());
  ViraScene* v = vira();
  for (int i = 0; i < 2 * kFps && !asked("victoryLvl30"); ++i) {
    EXPECT_TRUE(v->hero().PJArma->isVisible) << "taken with the sword out, frame " << i;
    put(heroe(), c->x, c->y);
    step();
  }
  EXPECT_TRUE(asked("victoryLvl30")) << "taken once the sword is put away";
}

TEST_F(Vira, TheCrystalWaitsForTheReadyBallToGo) {
  presetSave("Cron_Sk.txt", "2");
  viraDeadAlone(52);
  const auto c = vira()->crystal();
  ASSERT_TRUE(c->isVisible);
  const auto& rig = vira()->hero();
  const auto ready = rig.PJEnergyBall.at(rig.indiceBola);
  ready->isVisible = true;
  put(heroe(), c->x, c->y);
  step(3);
  EXPECT_FALSE(vira()->finNivel()) << "not while the ball shows";
  ready->isVisible = false;
  step();
  EXPECT_TRUE(asked("victoryLvl30"));
}

TEST_F(Vira, ADeathDuringTheWavesEndsThemAndAContinueStartsAllAgain) {
  bootVira(30, 1, 61);
  const int f0 = fight0();
  untilFrame(f0 + 2 * kFps);
  const pf::OwnerId first = vira()->ownerId();
  dieByRestart();
  EXPECT_FALSE(vira()->timerOleada().active());
  step(8 * kFps);
  EXPECT_EQ(numEnemigos(), 13) << "no summons after his death";
  waitForPrompt();
  tapTitle("continueSiButton");
  LevelScene* again = nextVisit(first);
  ASSERT_TRUE(again);
  ViraScene* v = vira();
  ASSERT_TRUE(v);
  EXPECT_EQ(game().level, "level30");
  EXPECT_EQ(numEnemigos(), 1);
  EXPECT_FALSE(v->dialogoVisto());
  EXPECT_FALSE(v->peleando());
  EXPECT_FALSE(v->viraMuerta());
  EXPECT_FALSE(v->crystal()->isVisible);
  EXPECT_DOUBLE_EQ(foes().EnemyHP[1], 800);
  EXPECT_FLOAT_EQ(jefe()->x, pixel({9, 17}).x);
  EXPECT_FLOAT_EQ(jefe()->y, pixel({9, 17}).y);
  EXPECT_EQ(jefe()->sequence(), "walking_up");
  EXPECT_FLOAT_EQ(v->pasoVira().mX, 0);
  EXPECT_FLOAT_EQ(v->pasoVira().mY, 0);
  EXPECT_FALSE(find("botonAtaque"));
  EXPECT_FALSE(find("textoEnemigo"));
  // ... and the whole fight comes again from the line.
  const int skills = plays(kSkill);
  immortal();
  const int f1 = fight0();
  EXPECT_EQ(numEnemigos(), 13);
  EXPECT_EQ(plays(kSkill), skills + 1);
  untilFrame(f1 + 7 * kFps + 3);
  EXPECT_EQ(numEnemigos(), 25);
}

// ---- what the player sees ----

// Written to build/screenshots/bosses_level30_49.png: Vira, her 48 zombies
// closing in on the hero, her ball in flight, the two HUDs.
TEST_F(Vira, ScreenshotOfTheFullFight) {
  presetSave("Cron_HP.txt", "6");
  bootVira();
  const int hpMax = game().HPMax;
  immortal();
  const int f0 = fight0();
  ASSERT_TRUE(walkTo({240, 690}));   // a spot where she throws across the view
  untilFrame(f0 + 21 * kFps + 5);
  // A frame with her ball in sight.
  const auto bola = vira()->bola()->sprite();
  auto meet = [](const pf::Object::Bounds& a, const pf::Object::Bounds& c) {
    return a.x < c.x + c.w && c.x < a.x + a.w && a.y < c.y + c.h && c.y < a.y + a.h;
  };
  auto inSight = [&] {
    const auto b = bola->contentBounds();
    if (!bola->shownOnStage() || b.x < 0 || b.y < 0 || b.x + b.w > pf::Display::actualContentWidth() ||
        b.y + b.h > pf::Display::actualContentHeight())
      return false;
    for (const char* panel : {"fondoHeroe", "fondoEnemigo", "botonMenu", "fondoJefe"})
      if (meet(b, find(panel)->contentBounds())) return false;
    return true;
  };
  for (int i = 0; i < 6 * kFps && !inSight(); ++i) step();
  EXPECT_TRUE(inSight());
  ASSERT_EQ(numEnemigos(), 49);
  int alive = 0, shown = 0;
  for (int i = 1; i <= 49; ++i) {
    alive += foes().alive(i);
    shown += foe(i)->shownOnStage();
  }
  EXPECT_EQ(alive, 49);
  EXPECT_EQ(shown, 49);
  for (const char* hud : {"fondoHeroe", "textoHPHeroe", "textoJefe", "botonAtaque", "flechaArriba", "botonMenu"})
    EXPECT_TRUE(find(hud)) << hud;
  // What a player who got this far might have left, shown after the next hit.
  game().HPMax = hpMax;
  game().HP = hpMax * 2 / 3;
  for (int i = 0; i < kFps && textOf("textoHPHeroe").find(std::to_string(hpMax) + " /") == std::string::npos; ++i) step();
  screenshot("bosses_level30_49");
}

// ---- the scripted win ----

class ViraWin : public ViraRoute {};

// Cron as the gold before level30 buys him (see ViraRoute), in normal mode,
// from the world map: up to her line, the box touched, Vira chased and cut
// down through her waves, then the crystal, into "victoryLvl30".
TEST_F(ViraWin, CronAsTheGoldAllowsBeatsHerInNormalMode) {
  for (unsigned long long seed : {81ULL, 82ULL, 86ULL}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    enterLevel30(seed);
    EXPECT_EQ(game().mode, "normal");
    EXPECT_EQ(game().Atack, 30);
    EXPECT_EQ(game().AttackSpeed, 110);
    EXPECT_EQ(game().HPMax, 500);
    EXPECT_DOUBLE_EQ(game().Speed, 4.5);
    EXPECT_EQ(game().Skill, 0);
    ASSERT_TRUE(playVira());
    ASSERT_TRUE(stepUntilScene("victoryLvl30", 120));
    std::printf("  level30 (seed %llu): Vira down in %.1f s with %d zombies raised, HP %d of %d; crystal taken with HP %d\n",
                seed, segundosHastaVira, zombiesAlCaerVira, hpAlCaerVira, game().HPMax, game().HP);
    shutdown();
  }
}

// The scripted win over many seeds, for measuring the route:
//   OSTREVIA_BOSS_SEEDS=201-220 game_tests --gtest_also_run_disabled_tests --gtest_filter='*Sweep*'
TEST_F(ViraWin, DISABLED_SweepTheScriptedWinOverSeeds) {
  int won = 0, played = 0;
  std::string lost;
  for (unsigned long long seed : bossSweepSeeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    finger_.clear();   // a lost run may end with a finger down; the new game has none
    attackHeld_ = false;
    enterLevel30(seed);
    const int f0 = pf::Engine::frame();
    const bool ok = playVira();
    ++played;
    won += ok;
    if (!ok) (lost += ' ') += std::to_string(seed);
    std::printf("  level30 seed %llu: %s in %.1f s; Vira %s after %.1f s with %d zombies raised, HP %d then, %d at the end\n",
                seed, ok ? "won" : "LOST", (pf::Engine::frame() - f0) / 30.0,
                vira() && !vira()->viraMuerta() ? "standing" : "down", segundosHastaVira, zombiesAlCaerVira,
                hpAlCaerVira, game().HP);
    shutdown();
  }
  std::printf("[ level30: won %d of %d;%s%s ]\n", won, played, lost.empty() ? " none lost" : " lost:", lost.c_str());
}

// ---- the ways out ----

TEST_F(Vira, EveryWayOutLeavesNothingOfAFullFight) {
  for (Salida way : {Salida::Cristal, Salida::Si, Salida::No}) {
    SCOPED_TRACE(nombreSalida(way));
    bootVira(30, 1, 71);
    freeze();
    immortal();
    const int f0 = fight0();
    // All 49 up and striking, her ball in flight.
    untilFrame(f0 + 21 * kFps + 5);
    ASSERT_EQ(numEnemigos(), 49);
    ASSERT_TRUE(vira()->bola()->sprite()->isVisible);
    for (int i = 2; i <= 49; ++i) put(foe(i), heroe()->x + float(i % 7) * 4 - 12, heroe()->y - 20);
    step(3);
    int locks = 0;
    for (int i = 1; i <= 49; ++i) locks += foes().hitLock(i);
    EXPECT_GT(locks, 40) << "their cool-downs run as the room goes";
    if (way == Salida::Cristal) {
      foes().EnemyHP[1] = 0;   // her death shows the crystal
      step();
      ASSERT_TRUE(vira()->viraMuerta());
    }
    expectLeavesNothing(*this, way, {kSkill, kSword, "audio/SE/Slash2.mp3"});
    shutdown();
  }
}

}  // namespace
}  // namespace ostrevia::testing
