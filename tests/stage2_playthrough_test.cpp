// Stage two played whole, the way a player meets it: from the Hunter's
// Valley node of the world map, level11 (which starts the clock at 20 s)
// through level19 to the request of its victory, every room entered by the
// exit of the one before and counting the clock on. Cron is upgraded only
// as far as the gold of stage one and the Forgotten Knight allows (see
// CronEtapaDos: Atack 4, AttackSpeed 4, HP 3, Speed 3). Fingers on the real
// arrow pad and buttons, each room steered by what it shows.
#include <cstdio>
#include <string>
#include <vector>

#include "support/stage_rows.h"

namespace ostrevia::testing {
namespace {

const char* const kNightForest = "audio/BGM/Night_Forest.mp3";

class Stage2 : public RoomRowFixture {
 protected:
  // The world map after the Forgotten Knight (progress 19), in `mode`, and
  // Play on its furthest node; undrawn with a seed.
  void enterFromWorldMap(const std::string& mode, unsigned long long seed = 0) {
    presetCronEtapaDos(*this);
    presetSave("W.txt", "19");
    presetSave("Mode.txt", mode);
    ASSERT_TRUE(playFromWorldMap("Hunter's Valley", "level11", seed));
    ASSERT_TRUE(room());
    ASSERT_EQ(game().mode, mode);
    EXPECT_EQ(game().Atack, 18);
    EXPECT_EQ(game().AttackSpeed, 120);
    EXPECT_EQ(game().HPMax, 100);
    EXPECT_DOUBLE_EQ(game().Speed, 4.3);
    EXPECT_EQ(game().Skill, 0);
  }

  static std::vector<Sala> rooms(int first, int last) {
    const std::vector<Sala> all = salasEtapaDos();
    return {all.begin() + (first - 11), all.begin() + (last - 10)};
  }

  // Dies in the running trap room the way `morir` finds, answers YES and
  // waits for the room built afresh.
  template <class Morir>
  LevelScene* dieAndContinue(Morir morir) {
    LevelScene* r = room();
    const pf::OwnerId was = r->ownerId();
    const std::string name = r->config().nombreNivel;
    morir();
    EXPECT_EQ(game().HP, 0) << name << ": the trap killed";
    waitForPrompt();
    tapTitle("continueSiButton");
    LevelScene* again = nextVisit(was);
    EXPECT_TRUE(again && again->config().nombreNivel == name) << name << " entered again";
    EXPECT_EQ(game().HP, game().HPMax) << "the continue refills the hero";
    return again;
  }
};

TEST_F(Stage2, PlayedFromTheWorldMapToItsVictoryWithinTheClock) {
  enterFromWorldMap("normal");
  EXPECT_EQ(clockText(), "00:20");
  EXPECT_EQ(pf::Audio::channelFile(1), kNightForest);
  std::vector<Sala> salas = rooms(11, 19);
  std::string musicaAlFinal;
  salas.back().jugar = [&](Stage3Fixture& f) {
    musicaAlFinal = pf::Audio::channelFile(1);
    return jugarLevel19(f);
  };
  const std::vector<Visita> row = playRow(salas);
  ASSERT_EQ(row.size(), 9u);
  for (const Visita& v : row) EXPECT_TRUE(v.won) << v.room;
  step(2);
  EXPECT_TRUE(asked("victoryLvl19"));
  EXPECT_EQ(row.front().entered, 20);
  for (size_t i = 1; i < row.size(); ++i)
    EXPECT_LE(row[i].hp, row[i - 1].hp) << row[i].room << ": HP is carried, never refilled";
  EXPECT_GT(row.back().left, 10) << "the exit's 10 s are in what the victory scores";
  EXPECT_EQ(plays(kNightForest), 1) << "level11 alone starts the stage's music";
  EXPECT_EQ(musicaAlFinal, kNightForest) << "and it plays on into the stage's last room";
}

// Easy mode, with a death in each of the stage's trap rooms: level12's bomb
// (a switch the grass does not point to) and level18's spikes (walking the
// gallery without looking). YES rebuilds each afresh, and the run goes on.
TEST_F(Stage2, EasyModeSurvivesADeathInEachTrapRoom) {
  enterFromWorldMap("easy");
  EXPECT_EQ(clockText(), formatoReloj(3600));
  EXPECT_EQ(playRow(rooms(11, 11)).size(), 1u);
  ASSERT_TRUE(stepUntilScene("level12", 90));

  LevelScene* r = dieAndContinue([&] {
    beginRoute();
    const int buena = interruptorDeLaHierba(*this);
    ASSERT_NE(buena, 0);
    auto mala = shownSprite("Interruptor" + std::to_string(buena % 4 + 1));
    ASSERT_TRUE(mala);
    ASSERT_TRUE(andar(*this, true, mala->x));
    pulsarAccion(*this);
    EXPECT_EQ(plays("audio/SE/Bomba.mp3"), 1);
  });
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->crystal()->isVisible) << "the crystal hidden again";
  ASSERT_TRUE(sprite("Hierba")) << "a grass hint drawn again";
  EXPECT_EQ(playRow(rooms(12, 17)).size(), 6u);
  ASSERT_TRUE(stepUntilScene("level18", 90));

  r = dieAndContinue([&] {
    beginRoute();
    for (int i = 0; i < 900 && game().HP > 0 && !room()->finNivel(); ++i) {
      fingerOn("flechaDerecha");
      step();
    }
    lift();
    EXPECT_GE(plays("audio/SE/Pincho.mp3"), 1);
  });
  ASSERT_TRUE(r);
  const std::vector<Visita> row = playRow(rooms(18, 19));
  ASSERT_EQ(row.size(), 2u);
  step(2);
  EXPECT_TRUE(asked("victoryLvl19"));
  EXPECT_GT(game().secondsLeft, 3000);
}


// The stage over the seeds of OSTREVIA_STAGE_SEEDS (say "81-100"), undrawn
// in normal mode: how many of them reach and win each room. Skipped without it.
TEST_F(Stage2, SweepOverSeeds) {
  sweepStage(*this, "stage two", [&](unsigned long long seed, SweepTally& tally) {
    enterFromWorldMap("normal", seed);
    for (const Visita& v : playRow(rooms(11, 19))) tally.add(v.room, v.won, seed, v.left);
    step(2);
    tally.add("victoryLvl19 asked", asked("victoryLvl19"), seed, game().secondsLeft);
  });
}

}  // namespace
}  // namespace ostrevia::testing
