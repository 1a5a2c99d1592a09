// The soldier waves ("deathMatch1"): ten soldiers on their tiles and a
// 60-second clock; a time crystal after each wave that adds 60 s and brings
// the next, stronger wave; blows once per cool-down, each soldier's stroke
// its own; one hand-over to the result scene however the run ends; nothing
// of a run left after it; and a scripted play that beats wave 1.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "support/challenge_dm1.h"

namespace ostrevia::testing {
namespace {

constexpr float kHeroX = 816, kHeroY = 688;

// Soldier i's spawn tile, in map pixels.
Point spawnOf(int i) {
  static const float tiles[10][2] = {{16, 22}, {36, 22}, {26, 19}, {44, 14}, {8, 14},
                                     {26, 8},  {8, 24},  {44, 24}, {46, 7},  {6, 8}};
  return {(tiles[i - 1][0] - 0.5f) * 32, (tiles[i - 1][1] - 0.5f) * 32};
}

TEST_F(Dm1Fixture, StartsWithTenStillSoldiersOnTheirTilesAClockOfAMinuteAndNoKills) {
  bootRoom("deathMatch1");
  DeathMatch1Scene* s = dm1();
  ASSERT_TRUE(s);
  EXPECT_EQ(heroe()->x, kHeroX);
  EXPECT_EQ(heroe()->y, kHeroY);
  EXPECT_EQ(clockText(), "01:00");
  EXPECT_EQ(textOf("contadorTexto"), "0");
  EXPECT_EQ(game().secondsIni, 60);
  ASSERT_EQ(numEnemigos(), 10);
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    auto f = foe(i);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "Enemy[" + std::to_string(i) + "]");
    EXPECT_EQ(f->parent(), s->map()->layer("objetos"));
    auto arma = fight()->foes().weapon(i);
    ASSERT_TRUE(arma);
    EXPECT_EQ(arma->currentSheet()->file(), "charas/Soldado1_Arma1.png");
    EXPECT_FALSE(arma->isVisible);
    EXPECT_FLOAT_EQ(arma->anchorY, 0.9f);
    if (i == 3) continue;   // three tiles above the hero: the only one that sees him
    EXPECT_EQ(f->x, spawnOf(i).x);
    EXPECT_EQ(f->y, spawnOf(i).y);
    EXPECT_EQ(f->sequence(), "walking_down");
    EXPECT_FALSE(f->isPlaying()) << "stands still until it first sees the hero";
  }
  step(10);
  EXPECT_GT(foe(3)->y, spawnOf(3).y) << "soldier 3 walks down toward the hero";
  for (int i : {1, 6, 10}) EXPECT_EQ(foe(i)->y, spawnOf(i).y) << "soldier " << i << " has not seen him";
  EXPECT_FALSE(s->cristal()->isVisible);
  EXPECT_FALSE(s->crystalHUD()->isVisible);
  screenshot("dm1_start");
}

// The spec's wave table, row by row: hp, blow, cool-down, speed, vision, taunt.
struct Ola {
  double hp, atack, cooldown, speed, vision;
  bool taunt;
};
const Ola kOlas[10] = {{25, 3, 1000, 1.1, 128, false},  {50, 3, 1000, 1.5, 192, false},
                       {70, 3, 300, 4, 256, false},     {100, 6, 800, 2, 352, false},
                       {150, 10, 600, 2, 384, true},    {300, 15, 400, 2.5, 384, true},
                       {700, 25, 150, 6, 384, false},   {1500, 50, 120, 6, 384, true},
                       {3500, 100, 120, 4, 384, true},  {10000, 500, 1000, 4.5, 384, false}};

TEST_F(Dm1Fixture, EachCrystalAddsAMinuteClearsTheFallenAndBringsTheNextWaveUntilAHundred) {
  bootFrozen("deathMatch1", kHeroX, kHeroY);
  DeathMatch1Scene* s = dm1();
  for (int w = 1; w <= 10; ++w) {
    SCOPED_TRACE("wave " + std::to_string(w));
    const Ola& o = kOlas[w - 1];
    const FoeRecord& r = fight()->foes();
    for (int i = 1; i <= 10; ++i) {
      EXPECT_EQ(r.EnemyHPMax[i], o.hp);
      EXPECT_EQ(r.EnemyHP[i], o.hp);
      EXPECT_EQ(r.EnemyAtack[i], o.atack);
      EXPECT_EQ(r.EnemyCooldownTime[i], o.cooldown);
      EXPECT_EQ(r.EnemySpeed[i], o.speed);
      EXPECT_EQ(r.EnemyVision[i], o.vision);
      EXPECT_EQ(r.EnemyTaunt[i], o.taunt);
      EXPECT_EQ(r.EnemyContact[i], 33);
      EXPECT_EQ(r.EnemyPow[i], 0);
      EXPECT_TRUE(r.alive(i));
    }
    std::vector<pf::SpritePtr> fallen;
    for (int i = 1; i <= 10; ++i) fallen.push_back(foe(i));
    parkFoes();
    put(heroe(), kHeroX, kHeroY);   // off the dais
    const int saint = plays("audio/SE/Saint6.mp3");
    felAll();
    EXPECT_EQ(textOf("contadorTexto"), std::to_string(10 * w));
    EXPECT_TRUE(s->cristal()->isVisible) << "in the frame the tenth falls";
    EXPECT_TRUE(s->crystalHUD()->isVisible);
    step(20);
    EXPECT_EQ(plays("audio/SE/Saint6.mp3"), saint + 1);
    for (const auto& f : fallen) EXPECT_EQ(f->parent(), s->map()->layer("terreno")) << "corpses stay";
    const int before = game().secondsLeft;
    takeCrystal();
    EXPECT_FALSE(s->cristal()->isVisible);
    EXPECT_FALSE(s->crystalHUD()->isVisible);
    EXPECT_EQ(game().secondsLeft, before + 60);
    for (const auto& f : fallen) EXPECT_EQ(f->parent(), nullptr) << "the crystal clears the corpses";
    EXPECT_EQ(numEnemigos(), 10) << "a wave is rebuilt at indices 1..10";
    if (w < 10) {
      EXPECT_EQ(aliveSoldiers(), 10);
      EXPECT_NE(foe(1), fallen[0]);
      EXPECT_EQ(foe(9)->x, spawnOf(9).x);
      EXPECT_EQ(foe(9)->y, spawnOf(9).y);
    }
  }
  EXPECT_EQ(aliveSoldiers(), 0) << "no eleventh wave";
  step(100);
  EXPECT_EQ(aliveSoldiers(), 0);
  EXPECT_EQ(textOf("contadorTexto"), "100");
  game().secondsLeft = 1;
  for (int i = 0; i < 120 && dm1Asked("victoryDeathMatch1") == 0; ++i) step();
  EXPECT_EQ(dm1Asked("victoryDeathMatch1"), 1);
  EXPECT_TRUE(consoleHas("CONTADOR ENEMIGOS: 100")) << "the highest score a run can reach";
}

TEST_F(Dm1Fixture, SoldiersFallingTogetherAllCountAndLieOnTheGroundWithoutBodyOrWeapon) {
  bootFrozen("deathMatch1", kHeroX, kHeroY);
  DeathMatch1Scene* s = dm1();
  FoeRecord& r = fight()->foes();
  for (int i = 1; i <= 8; ++i) r.EnemyHP[i] = 0;
  step();
  EXPECT_EQ(textOf("contadorTexto"), "8");
  EXPECT_FALSE(s->cristal()->isVisible);
  r.EnemyHP[9] = -4;   // overkill counts as a kill
  r.EnemyHP[10] = 0;
  r.EnemyArma[10]->isVisible = true;   // felled during its stroke
  step();
  EXPECT_EQ(s->cuenta(), 10);
  EXPECT_TRUE(s->cristal()->isVisible);
  for (int i : {1, 9, 10}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(foe(i)->isVisible);
    EXPECT_EQ(foe(i)->sequence(), "muerto");
    EXPECT_EQ(foe(i)->parent(), s->map()->layer("terreno"));
    EXPECT_FALSE(pf::Physics::hasBody(foe(i)));
    EXPECT_FALSE(r.EnemyArma[i]->isVisible);
  }
  EXPECT_EQ(plays("audio/SE/ForgottenKnight_Cry.mp3"), 10);
}

TEST_F(Dm1Fixture, TheCrystalWaitsWhileASwingShowsButNotForAFlyingBall) {
  presetSave("Cron_Sk.txt", "2");
  bootFrozen("deathMatch1", kHeroX, kHeroY);
  DeathMatch1Scene* s = dm1();
  felAll();
  ASSERT_TRUE(s->cristal()->isVisible);
  put(heroe(), s->cristal()->x + 16, s->cristal()->y - 42);   // the box's corner, bounds included
  pressAttack();
  step();
  ASSERT_TRUE(weapon()->isVisible);
  step();
  EXPECT_TRUE(s->cristal()->isVisible) << "not during a swing";
  releaseAttack();
  for (int i = 0; i < 60 && weapon()->isVisible; ++i) step();
  pressSkill();
  step();
  releaseSkill();
  step();
  EXPECT_FALSE(s->cristal()->isVisible) << "a ball in flight does not stop it";
  EXPECT_EQ(aliveSoldiers(), 10);
}

TEST_F(Dm1Fixture, EachSoldierStrikesOncePerCoolDownAndEndsOnlyItsOwnStroke) {
  bootFrozen("deathMatch1", kHeroX, kHeroY);
  FoeRecord& r = fight()->foes();
  // Soldier 1 comes from the left, soldier 2 from the right ten frames later.
  put(foe(1), kHeroX - 40, kHeroY);
  put(foe(2), kHeroX + 51, kHeroY);
  const int hp = game().HP;
  int first1 = -1, first2 = -1;
  bool sawOwnEnd = false;
  for (int f = 0; f < 120 && (first2 < 0 || f <= first2 + 45); ++f) {
    step();
    if (first1 < 0 && r.EnemyHitLock[1]) first1 = f;
    if (first2 < 0 && r.EnemyHitLock[2]) first2 = f;
    // While 2's stroke shows, 1's ends alone.
    if (first1 >= 0 && first2 >= 0 && !r.EnemyArma[1]->isVisible && r.EnemyArma[2]->isVisible) sawOwnEnd = true;
    if (first2 >= 0 && f == first2 + 20) {
      EXPECT_FALSE(r.EnemyArma[2]->isVisible) << "soldier 2's own end came too";
      EXPECT_EQ(foe(2)->sequence(), "walking_left");
    }
  }
  ASSERT_GE(first1, 0);
  ASSERT_GT(first2, first1 + 3);
  EXPECT_TRUE(sawOwnEnd) << "soldier 1's stroke end hid its own weapon and left soldier 2's";
  // 1500 ms from soldier 2's first blow: each struck twice, 1000 ms apart, 3 HP a blow.
  EXPECT_EQ(plays("audio/SE/Damage1.mp3"), 4);
  EXPECT_EQ(game().HP, hp - 12);
}

TEST_F(Dm1Fixture, ABlowLeavingExactlyNoHPEndsTheRunWithOneHandOver) {
  bootFrozen("deathMatch1", kHeroX, kHeroY);
  FoeRecord& r = fight()->foes();
  r.EnemyHP[2] = 0;
  step();
  game().HP = 3;
  put(foe(1), kHeroX - 20, kHeroY);
  step();
  EXPECT_EQ(game().HP, 0);
  EXPECT_TRUE(room()->finNivel());
  EXPECT_EQ(heroe()->sequence(), "muerto");
  EXPECT_EQ(plays("audio/SE/Cron_Cry.mp3"), 1);
  tapTitle("botonMenu");   // during the wait: nothing
  step(38);
  EXPECT_EQ(dm1Asked("victoryDeathMatch1"), 0);
  step(10);
  EXPECT_EQ(dm1Asked("victoryDeathMatch1"), 1);
  EXPECT_EQ(dm1Asked("menu"), 0);
  EXPECT_TRUE(consoleHas("CONTADOR ENEMIGOS: 1"));
}

TEST_F(Dm1Fixture, TheClockAtNoughtAndAFatalBlowInOneFrameGiveOneResult) {
  bootFrozen("deathMatch1", kHeroX, kHeroY);
  FoeRecord& r = fight()->foes();
  for (int i = 4; i <= 6; ++i) r.EnemyHP[i] = 0;
  step();
  ASSERT_GT(nextTick(), 0);
  const int period = nextTick();   // frames from one tick to the next
  ASSERT_GT(period, 1);
  game().secondsLeft = 1;   // the next tick reaches 0
  game().HP = 3;
  const std::string before = clockText();
  step(period - 1);
  ASSERT_EQ(clockText(), before);
  // The blow comes due in the frame the clock reaches 0.
  put(foe(1), kHeroX - 20, kHeroY);
  step();
  EXPECT_TRUE(room()->finNivel());
  EXPECT_EQ(game().HP, 0);
  const bool clock = clockText() == "00:00", blow = plays("audio/SE/Damage1.mp3") == 1;
  EXPECT_NE(clock, blow) << "whichever acts first, the other does nothing";
  step(120);
  EXPECT_EQ(dm1Asked("victoryDeathMatch1"), 1);
  EXPECT_TRUE(consoleHas("CONTADOR ENEMIGOS: 3"));
  EXPECT_EQ(plays("audio/SE/Cron_Cry.mp3"), 1);
}

TEST_F(Dm1Fixture, EasyModeKeepsTheMinuteFaintAndACrystalAddsOneWithAnEmptyBonus) {
  presetSave("Mode.txt", "easy");
  bootFrozen("deathMatch1", kHeroX, kHeroY);
  EXPECT_EQ(clockText(), "01:00");
  EXPECT_FLOAT_EQ(find("relojTexto")->alpha, 0.01f);
  nextTick();
  EXPECT_EQ(game().secondsLeft, 59);
  felAll();
  takeCrystal();
  EXPECT_EQ(game().secondsLeft, 119);
  auto bonus = std::dynamic_pointer_cast<pf::Text>(find("textoBonus"));
  ASSERT_TRUE(bonus);
  EXPECT_EQ(bonus->text(), "");
}

// A player's run, fingers on the real arrows and attack button: walk to the
// nearest soldier, turn to it and hold the sword until it falls, ten times;
// then walk onto the crystal. Cron has the upgrades of dm1PresetUpgradedCron.
class Dm1Play : public Dm1Fixture {
 public:
  static const char* arrowOf(Dir d) {
    switch (d) {
      case Dir::Derecha: return "flechaDerecha";
      case Dir::Izquierda: return "flechaIzquierda";
      case Dir::Arriba: return "flechaArriba";
      case Dir::Abajo: return "flechaAbajo";
    }
    return "";
  }
  // Whether a foe at (dx, dy) from the hero lies in the sword's box facing d
  // (the weapon's offsets of valores, the 56 by 36 reach).
  static bool inReach(Dir d, float dx, float dy) {
    switch (d) {
      case Dir::Derecha: return dx >= 7 && dx <= 63 && dy >= -27 && dy <= 45;
      case Dir::Izquierda: return dx >= -61 && dx <= -5 && dy >= -27 && dy <= 45;
      case Dir::Arriba: return dx >= -28 && dx <= 44 && dy >= -61 && dy <= -5;
      case Dir::Abajo: return dx >= -44 && dx <= 28 && dy >= 10 && dy <= 66;
    }
    return false;
  }
  int nearestSoldier() {
    int best = 0;
    float bestD = 1e9f;
    for (int i = 1; i <= numEnemigos(); ++i) {
      if (!fight()->foes().alive(i)) continue;
      const float d = std::fabs(foe(i)->x - heroe()->x) + std::fabs(foe(i)->y - heroe()->y);
      if (d < bestD) bestD = d, best = i;
    }
    return best;
  }
  // Fights until `kills` soldiers have fallen or the run ends.
  void fightWave(int kills, int maxFrames) {
    bool holding = false;
    int quieto = 0, rodeo = 0;   // frames stuck walking; frames left of a step round
    std::string rodeoArrow;
    auto letGo = [&] {
      if (holding) releaseAttack();
      holding = false;
    };
    for (int f = 0; f < maxFrames && dm1()->cuenta() < kills && dm1()->enCurso(); ++f) {
      const int i = nearestSoldier();
      if (i == 0) break;
      const float dx = foe(i)->x - heroe()->x, dy = foe(i)->y - heroe()->y;
      std::optional<Dir> side;
      for (Dir d : {Dir::Derecha, Dir::Izquierda, Dir::Arriba, Dir::Abajo})
        if (!side && inReach(d, dx, dy)) side = d;
      if (!side) {
        letGo();
        // A pillar in the way: step round it across the way for a while.
        std::string arrow = arrowToward(dx, dy, 20);
        if (rodeo > 0) {
          arrow = rodeoArrow;
          --rodeo;
        } else if (quieto >= 3) {
          const bool horizontal = arrow == "flechaDerecha" || arrow == "flechaIzquierda";
          rodeoArrow = horizontal ? (dy >= 0 ? "flechaAbajo" : "flechaArriba")
                                  : (dx >= 0 ? "flechaDerecha" : "flechaIzquierda");
          arrow = rodeoArrow;
          rodeo = 12;
        }
        const float x0 = heroe()->x, y0 = heroe()->y;
        fingerOn(arrow);
        step();
        const bool moved = std::fabs(heroe()->x - x0) + std::fabs(heroe()->y - y0) > 0.5f;
        quieto = moved ? 0 : quieto + 1;
        continue;
      }
      quieto = 0;
      rodeo = 0;
      lift();
      if (room()->facing().dir() != *side) {
        letGo();
        fingerOn(arrowOf(*side));
        step();
        lift();
        step();
        continue;
      }
      if (!holding) pressAttack();
      holding = true;
      step();
    }
    letGo();
    lift();
    step();
  }
};

TEST_F(Dm1Play, ABuyersCronBeatsTheFirstWaveAndTakesTheCrystal) {
  dm1PresetUpgradedCron(*this);
  bootRoom("deathMatch1");
  ASSERT_EQ(game().Atack, 18);
  ASSERT_EQ(game().HPMax, 350);
  fightWave(10, 1700);
  ASSERT_EQ(dm1()->cuenta(), 10) << "HP " << game().HP << ", clock " << clockText();
  screenshot("dm1_wave1_beaten");
  ASSERT_TRUE(dm1()->cristal()->isVisible);
  const int left = game().secondsLeft;
  // Along the open row 16, between the colonnades, then up the carpet.
  ASSERT_TRUE(walkPath({{heroe()->x, 496}, {816, 496}, {816, 380}}));
  for (int i = 0; i < 60 && dm1()->cristal()->isVisible; ++i) step();
  EXPECT_FALSE(dm1()->cristal()->isVisible);
  EXPECT_GE(game().secondsLeft, left + 60 - 10);
  EXPECT_EQ(dm1()->oleada(), 2);
  EXPECT_EQ(aliveSoldiers(), 10);
  EXPECT_EQ(fight()->foes().EnemyHPMax[1], 50);
  EXPECT_TRUE(dm1()->enCurso());
}

// In play in each language: the Restart label is the language's, the rest
// of the HUD numbers; the screenshots are looked at by eye.
struct Idioma {
  const char* code;
  const char* restart;
};
class Dm1Languages : public Dm1Fixture, public ::testing::WithParamInterface<Idioma> {};

TEST_P(Dm1Languages, AFightInPlayShowsTheLanguagesRestartBesideTheCountAndClock) {
  presetSave("I.txt", GetParam().code);
  bootRoom("deathMatch1");
  fight()->foes().EnemyHP[7] = 0;   // one down
  step(75);                          // soldier 3 has come and struck
  EXPECT_EQ(textOf("textoMenu"), GetParam().restart);
  EXPECT_EQ(textOf("contadorTexto"), "1");
  EXPECT_EQ(clockText(), "00:58");
  EXPECT_GE(plays("audio/SE/Damage1.mp3"), 1);
  screenshot(std::string("dm1_play_") + GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Dm1Languages,
                         ::testing::Values(Idioma{"en", "Restart"}, Idioma{"es", "Reiniciar"},
                                           Idioma{"fr", "Rejouer"}),
                         [](const auto& info) { return std::string(info.param.code); });

// Leaving by the result or by Restart, with strokes, locks and the clock
// pending: nothing of the run is left, and nothing of it fires after.
class Dm1Exits : public Dm1Fixture, public ::testing::WithParamInterface<bool> {};

TEST_P(Dm1Exits, NothingOfARunIsLeftOrFiresAfterIt) {
  const bool restart = GetParam();
  bootFrozen("deathMatch1", kHeroX, kHeroY);
  const pf::OwnerId owner = room()->ownerId();
  put(foe(1), kHeroX - 40, kHeroY);
  for (int i = 0; i < 40 && !fight()->foes().EnemyArma[1]->isVisible; ++i) step();
  ASSERT_TRUE(fight()->foes().EnemyArma[1]->isVisible) << "a stroke pending";
  fight()->foes().EnemyHP[5] = fight()->foes().EnemyHP[7] = 0;
  step();
  if (restart) {
    tapTitle("botonMenu");
    EXPECT_EQ(dm1Asked("menu"), 1);
    EXPECT_EQ(game().enemigosDm1, 2) << "the menu gets the run's count too";
  } else {
    room()->pjMuere();
  }
  for (int i = 0; i < 90 && LevelFixture::owned(owner) != 0; ++i) step();
  EXPECT_EQ(LevelFixture::owned(owner), 0);
  const int blows = plays("audio/SE/Damage1.mp3"), ticks = plays("audio/BGS/Clock.mp3");
  for (int i = 0; i < 200; ++i) {
    step();
    ASSERT_EQ(LevelFixture::owned(owner), 0) << "frame " << i;
  }
  EXPECT_EQ(plays("audio/SE/Damage1.mp3"), blows);
  EXPECT_EQ(plays("audio/BGS/Clock.mp3"), ticks);
  EXPECT_EQ(dm1Asked("victoryDeathMatch1"), restart ? 0 : 1);
  EXPECT_TRUE(consoleHas("CONTADOR ENEMIGOS: 2"));
  EXPECT_EQ(pf::SceneManager::loaded("deathMatch1"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, Dm1Exits, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Restart" : "Result"; });

}  // namespace
}  // namespace ostrevia::testing
