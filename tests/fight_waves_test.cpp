// The wave rooms level27 and level29 on the real scenes: when and where
// their zombies come, when they stop coming, the exit crystal in a fight,
// death by Restart and the continue prompt, what each way out leaves
// behind, and the order of a combat room's per-frame steps.
#include <algorithm>

#include "support/fight_support.h"

namespace ostrevia::testing {
namespace {

constexpr float kHx = 320, kHy = 320;
const char* kRoar = "audio/SE/Monster7.mp3";

class FightWaves : public FightFixture {
 protected:
  // Boots into a room with its world frozen and the hero far from every
  // foe: nobody chases, so the foes stay where the waves put them.
  void bootAway(const std::string& name) {
    bootRoom(name);
    freeze();
    put(heroe(), -20000, -20000);
  }
  void bootFrozen(const std::string& name) { FightFixture::bootFrozen(name, kHx, kHy); }
  // Steps until the room has more foes than `n`; the frames it took, -1 on a timeout.
  int framesUntilMoreThan(int n, int maxFrames) {
    for (int i = 1; i <= maxFrames; ++i) {
      step();
      if (numEnemigos() > n) return i;
    }
    return -1;
  }
  static Point tile(float x, float y) { return {(x - 0.5f) * 32, (y - 0.5f) * 32}; }
  void expectOn(int i, Point p, const std::string& what) {
    ASSERT_TRUE(foe(i)) << what << ": no foe " << i;
    EXPECT_FLOAT_EQ(foe(i)->x, p.x) << what << ": foe " << i;
    EXPECT_FLOAT_EQ(foe(i)->y, p.y) << what << ": foe " << i;
  }
  // Foe 1 held still at (dx, dy) from the hero, free to strike.
  void striker(float dx, float dy) {
    still(1);
    fight()->foes().EnemyHitLock[1] = false;
    put(foe(1), kHx + dx, kHy + dy);
  }
  bool promptShown() { return static_cast<bool>(find("continueSiButton")); }
  // Restart, then the prompt.
  void dieAndWait() {
    dieByRestart();
    waitForPrompt();
  }
};

TEST_F(FightWaves, Level27SendsTwoZombiesEveryThreeSecondsEvenOnRowSixOddOnRowSeven) {
  bootAway("level27");
  const Point even = tile(46, 6), odd = tile(46, 7);
  for (int wave = 0; wave < 3; ++wave) {
    if (wave > 0) {
      EXPECT_EQ(framesUntilMoreThan(2 * wave, 100), 90) << "wave " << wave;
      EXPECT_EQ(plays(kRoar), wave) << "one roar a wave";
    }
    ASSERT_EQ(numEnemigos(), 2 * wave + 2);
    const std::string at = std::to_string(wave * 3000) + " ms";
    expectOn(2 * wave + 1, odd, at);
    expectOn(2 * wave + 2, even, at);
    EXPECT_FALSE(foe(2 * wave + 3)) << at;
  }
}

TEST_F(FightWaves, Level29BuildsTwelveWavesOfThreeAndItsThirteenthCallNothing) {
  bootAway("level29");
  EXPECT_EQ(numEnemigos(), 3);
  EXPECT_EQ(fight()->numGeneraciones(), 1);
  for (int wave = 2; wave <= 12; ++wave) {
    ASSERT_EQ(framesUntilMoreThan(3 * (wave - 1), 40), 30) << "wave " << wave;
    EXPECT_EQ(numEnemigos(), 3 * wave);
    EXPECT_EQ(fight()->numGeneraciones(), wave);
  }
  EXPECT_TRUE(fight()->timerOleada().active()) << "the twelfth arms a thirteenth call";
  for (int i = 1; i <= 36; ++i) expectOn(i, tile(27, 16), "level29");
  EXPECT_EQ(framesUntilMoreThan(36, 30), -1);
  EXPECT_EQ(fight()->numGeneraciones(), 13) << "the thirteenth call has come";
  EXPECT_FALSE(fight()->timerOleada().active()) << "and arms nothing";
  EXPECT_EQ(framesUntilMoreThan(36, 120), -1);
  EXPECT_EQ(fight()->numGeneraciones(), 13);
  EXPECT_EQ(plays(kRoar), 11) << "a roar for each of waves 2 to 12";
}

TEST_F(FightWaves, NoWaveComesOnceTheHeroIsDead) {
  bootAway("level27");
  step(80);   // the next wave is 10 frames away
  dieByRestart();
  step(200);
  EXPECT_EQ(numEnemigos(), 2);
  EXPECT_EQ(plays(kRoar), 0);
  EXPECT_FALSE(fight()->timerOleada().active()) << "the chain ends with the room";
  EXPECT_TRUE(promptShown());
}

TEST_F(FightWaves, NoWaveOfTheRoomComesDuringItsExitFade) {
  bootAway("level27");
  LevelScene* r = room();
  const pf::OwnerId owner = r->ownerId();
  step(88);   // the next wave is due in the frame after the next
  put(heroe(), r->crystal()->x, r->crystal()->y);
  step();
  ASSERT_TRUE(r->finNivel()) << "the crystal is taken";
  ASSERT_EQ(r->pelea()->numEnemigos(), 2);
  EXPECT_EQ(plays(kRoar), 0);
  step();   // level27 is torn down, then level28 is built
  EXPECT_EQ(plays(kRoar), 1) << "level28's first wave, built as the fade starts";
  for (int i = 0; i < 30; ++i) {
    step();
    ASSERT_EQ(plays(kRoar), 1) << "frame " << i << " of the fade";
  }
  EXPECT_EQ(owned(owner), 0);
  EXPECT_EQ(scene(), "level28");
}

TEST_F(FightWaves, AContinueRebuildsTheRoomAndItsWavesStartAgainFromIndexOne) {
  bootAway("level29");
  ASSERT_EQ(framesUntilMoreThan(6, 70), 60);
  const pf::OwnerId owner = room()->ownerId();
  dieAndWait();
  tapTitle("continueSiButton");
  LevelScene* again = nullptr;
  for (int i = 0; i < 100 && !again; ++i) {
    step();
    if (room() && room()->ownerId() != owner) again = room();
  }
  ASSERT_TRUE(again);
  // The frame it is built: its first wave on its tiles, from index 1.
  EXPECT_EQ(numEnemigos(), 3);
  EXPECT_EQ(fight()->numGeneraciones(), 1);
  for (int i = 1; i <= 3; ++i) expectOn(i, tile(27, 16), "after the continue");
  EXPECT_FALSE(foe(4));
  freeze();
  put(heroe(), -20000, -20000);
  EXPECT_EQ(framesUntilMoreThan(3, 40), 30);
  EXPECT_EQ(numEnemigos(), 6);
  expectOn(4, tile(27, 16), "the second wave after the continue");
}

TEST_F(FightWaves, TheCrystalBoxIsSixteenAcrossAndFortyTwoUpAndDown) {
  struct Case {
    float dx, dy;
  };
  // Spots just outside, all in one visit; each spot inside in a visit of its own.
  bootFrozen("level27");
  const float cx = room()->crystal()->x, cy = room()->crystal()->y;
  for (Case c : {Case{17, 0}, Case{-17, 0}, Case{0, 43}, Case{0, -43}, Case{17, 42}}) {
    put(heroe(), cx + c.dx, cy + c.dy);
    step();
    ASSERT_FALSE(room()->finNivel()) << "(" << c.dx << ", " << c.dy << ")";
  }
  EXPECT_EQ(plays("audio/SE/Up3.mp3"), 0);
  for (Case c : {Case{16, 42}, Case{-16, -42}}) {
    bootFrozen("level27");
    put(heroe(), cx + c.dx, cy + c.dy);
    step();
    EXPECT_TRUE(room()->finNivel()) << "(" << c.dx << ", " << c.dy << ")";
    step();   // level27 is torn down, then level28 is built
    EXPECT_TRUE(room() && room()->config().nombreNivel == "level28") << "(" << c.dx << ", " << c.dy << ")";
    EXPECT_EQ(plays("audio/SE/Up3.mp3"), 1) << "(" << c.dx << ", " << c.dy << ")";
  }
}

TEST_F(FightWaves, TheCrystalIsRefusedDuringASwingAndTakenTheFrameTheWeaponHides) {
  bootFrozen("level27");
  LevelScene* r = room();
  swing();
  ASSERT_TRUE(weapon()->isVisible);
  put(heroe(), r->crystal()->x, r->crystal()->y);
  int frames = 0;
  for (; frames < 20 && !r->finNivel(); ++frames) {
    step();
    if (!r->finNivel()) {
      ASSERT_TRUE(weapon()->isVisible) << "refused only while the weapon shows";
    }
  }
  ASSERT_TRUE(r->finNivel());
  EXPECT_FALSE(weapon()->isVisible) << "taken in the frame the weapon hides";
  EXPECT_EQ(frames, 8) << "the swing's 247.5 ms end in the eighth frame after it starts";
  EXPECT_EQ(plays("audio/SE/Up3.mp3"), 1);
  EXPECT_TRUE(asked("level28"));
}

TEST_F(FightWaves, TheCrystalIsRefusedAfterDeath) {
  bootFrozen("level27");
  LevelScene* r = room();
  dieByRestart();
  put(heroe(), r->crystal()->x, r->crystal()->y);
  waitForPrompt();
  step(30);
  EXPECT_EQ(plays("audio/SE/Up3.mp3"), 0);
  EXPECT_TRUE(r->crystal()->isVisible);
  EXPECT_FALSE(asked("level28"));
  EXPECT_EQ(scene(), "level27");
}

TEST_F(FightWaves, RestartKillsTheHeroAndThePromptShows1500msLater) {
  bootFrozen("level27");
  pressTitle("botonMenu");
  step();
  ASSERT_TRUE(room()->finNivel());
  releaseTitle("botonMenu");
  EXPECT_EQ(game().HP, 0);
  EXPECT_EQ(heroe()->sequence(), "muerto");
  EXPECT_EQ(plays("audio/SE/Cron_Cry.mp3"), 1);
  int frames = 0;
  while (!promptShown() && frames < 60) {
    step();
    ++frames;
  }
  EXPECT_EQ(frames, 45);
  // A foe at the hero strikes no more.
  striker(10, 0);
  step(40);
  EXPECT_EQ(game().HP, 0);
  EXPECT_EQ(plays("audio/SE/Cron_Cry.mp3"), 1) << "one death";
}

TEST_F(FightWaves, YesTwiceLeavesOnceAndTheRoomComesBackWholeWithItsFirstWave) {
  presetSave("Cron_Sk.txt", "2");
  bootFrozen("level27");
  striker(20, 0);
  step();
  pressSkill();
  step();
  releaseSkill();
  ASSERT_LT(game().HP, game().HPMax);
  ASSERT_LT(game().MP, game().MPMax);
  const pf::OwnerId owner = room()->ownerId();
  const auto& req = pf::SceneManager::requests();
  const auto asks = [&](const char* n) { return std::count(req.begin(), req.end(), n); };
  const auto rooms = asks("level27");
  dieAndWait();
  auto yes = find("continueSiButton");
  const float yx = yes->x, yy = yes->y;
  tapTitleWithTwoFingers("continueSiButton");
  tap(yx, yy);
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), 1);
  LevelScene* again = nullptr;
  for (int i = 0; i < 100 && !again; ++i) {
    step();
    if (room() && room()->ownerId() != owner) again = room();
  }
  ASSERT_TRUE(again);
  EXPECT_EQ(asks("continue"), 1);
  EXPECT_EQ(asks("level27"), rooms + 1);
  EXPECT_EQ(game().HP, game().HPMax);
  EXPECT_EQ(game().MP, game().MPMax);
  EXPECT_EQ(textOf("textoHPHeroe"), "HP: 50 / 50");
  EXPECT_EQ(textOf("textoMPHeroe"), "MP: 10 / 10");
  EXPECT_FALSE(again->finNivel());
  EXPECT_EQ(numEnemigos(), 2);
  expectOn(1, tile(46, 7), "the first wave again");
  expectOn(2, tile(46, 6), "the first wave again");
  EXPECT_EQ(owned(owner), 0);
  step(60);
  EXPECT_EQ(asks("continue"), 1) << "left once";
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), 1);
}

TEST_F(FightWaves, AfterEachWayOutTheRoomOwnsNothingAndNothingOfItFires) {
  enum class Way { Crystal, Yes, No };
  for (Way way : {Way::Crystal, Way::Yes, Way::No}) {
    const char* name = way == Way::Crystal ? "crystal" : way == Way::Yes ? "YES" : "NO";
    presetSave("Cron_Sk.txt", "2");
    bootFrozen("level27");
    LevelScene* r = room();
    const pf::OwnerId owner = r->ownerId();
    // A busy room: a strike's lock and tint, a ball in flight, a swing.
    striker(-20, 0);
    pressSkill();
    step();
    releaseSkill();
    swing();
    ASSERT_TRUE(weapon()->isVisible) << name;
    if (way == Way::Crystal) {
      put(heroe(), r->crystal()->x, r->crystal()->y);
      for (int i = 0; i < 20 && !r->finNivel(); ++i) step();
      ASSERT_TRUE(r->finNivel()) << name;
    } else {
      dieAndWait();
      tapTitle(way == Way::Yes ? "continueSiButton" : "continueNoButton");
    }
    int frames = 0;
    for (; frames < 60 && owned(owner) != 0; ++frames) step();
    ASSERT_EQ(owned(owner), 0) << name;
    const std::vector<std::string> fightSounds{"audio/SE/Slash2.mp3", "audio/SE/Damage1.mp3", kRoar,
                                               "audio/SE/Cron_Sword.mp3", "audio/SE/Cron_Skill1.mp3"};
    std::vector<int> before;
    for (const auto& f : fightSounds) before.push_back(plays(f));
    for (int i = 0; i < 200; ++i) {
      step();
      ASSERT_EQ(owned(owner), 0) << name << ", frame " << i;
    }
    pf::Scene* left = pf::SceneManager::loaded("level27");
    EXPECT_TRUE(!left || left->ownerId() != owner) << name << ": the room is gone";
    if (way == Way::No) {
      EXPECT_EQ(scene(), "gameOver");
      for (std::size_t k = 0; k < fightSounds.size(); ++k)
        EXPECT_EQ(plays(fightSounds[k]), before[k]) << fightSounds[k] << " after NO";
    }
  }
}

TEST_F(FightWaves, ACombatRoomRunsItsStepsInTheCardsOrder) {
  const std::vector<std::string> order{"movimientoFrame", "comprobarMuerteEnemigos", "EnemyMovimiento",
                                       "EnemyDamage",     "ataquePJ",                "moverEnergyBall",
                                       "lanzarSkill",     "CrystalCollision",        "sala"};
  for (const char* name : {"level29", "level27"}) {
    bootRoom(name);
    EXPECT_EQ(room()->ordenPasos(), order) << name;
  }
  presetSave("Cron_Sk.txt", "2");
  bootFrozen("level27");
  // The hero's step comes before the strikes: walking into reach, he is struck in that frame.
  striker(36, 0);
  const int hp = game().HP;
  pressTitle("flechaDerecha");
  step();
  releaseTitle("flechaDerecha");
  EXPECT_FLOAT_EQ(heroe()->x, kHx + 4);
  EXPECT_EQ(game().HP, hp - 4) << "struck in the frame he steps into reach";
  step();
  calm(1);
  parkFoes();
  put(heroe(), kHx, kHy);
  step();
  // The balls move before the cast: a ball thrown this frame stays on the hero.
  pressSkill();
  step();
  releaseSkill();
  ASSERT_TRUE(ball(1)->isVisible);
  EXPECT_FLOAT_EQ(ball(1)->x, kHx);
  EXPECT_FLOAT_EQ(ball(1)->y, kHy);
  // The swing comes before the crystal: one started as he reaches it keeps it.
  LevelScene* r = room();
  pressAttack();
  put(heroe(), r->crystal()->x, r->crystal()->y);
  step();
  releaseAttack();
  EXPECT_TRUE(weapon()->isVisible);
  EXPECT_FALSE(r->finNivel()) << "refused in the frame the swing starts";
}

}  // namespace
}  // namespace ostrevia::testing
