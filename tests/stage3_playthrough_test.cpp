// Stage three played by script in normal mode, with Cron upgraded only as
// far as the gold of stages one and two and their bosses goes (see
// Stage3Fixture::presetCron): the fingers on the real arrow pad, attack and
// action buttons, the routes of support/stage3_routes.h and the room
// headers, steered by where the room shows the hero, the foes and the keys.
// Its combat rooms alone, then the whole stage from the Ghost Town node of
// the world map to its victory. Each exit prints the clock it leaves.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/stage_rows.h"

namespace ostrevia::testing {
namespace {

class Stage3 : public Stage3Fixture {
 protected:
  // level21 from its own load (20 s on the clock): all nine keys, the rock
  // broken by the sword, both time crystals, the nine doors, the crystal;
  // then what the player sees at its end.
  void winLevel21() {
    expectCronAsBought();
    EXPECT_EQ(clockText(), "00:20");
    for (int k = 1; k <= 9; ++k) ASSERT_TRUE(sprite("llave[" + std::to_string(k) + "]")) << "key " << k << " shows";
    auto rock = sprite("Objeto");
    ASSERT_TRUE(rock);

    bool tiempo1 = true, tiempo2 = true;
    alTerminar_ = [&] {
      tiempo1 = room_->crystalTime() && room_->crystalTime()->isVisible;
      tiempo2 = find("CrystalTime2") != nullptr;
    };
    const Salida3 s = playRoom(kLevel21Route);
    alTerminar_ = nullptr;
    EXPECT_EQ(keysTaken_, 9);
    EXPECT_FALSE(rock->isVisible) << "the rock is gone";
    EXPECT_FALSE(pf::Physics::hasBody(rock));
    for (int k = 1; k <= 9; ++k) {
      auto door = sprite("Puerta[" + std::to_string(k) + "]");
      ASSERT_TRUE(door) << "door " << k;
      EXPECT_FALSE(pf::Physics::hasBody(door)) << "door " << k << " open";
    }
    EXPECT_FALSE(tiempo1) << "the first time crystal taken";
    EXPECT_FALSE(tiempo2) << "the second time crystal taken";
    EXPECT_EQ(keysHeld(), 0) << "every key went into a door";
    EXPECT_TRUE(s.won);
    // The clock stops at the exit with what was left before its 10 s, which
    // show beside it.
    EXPECT_EQ(s.clock, formatoReloj(s.left - 10));
    EXPECT_EQ(textOf("textoBonus"), "+10s");
    // 20 s, two time crystals and the exit's 10 s, less the time played.
    EXPECT_NEAR(s.left, 20 + 60 + 60 + 10 - s.seconds, 2);
    step(40);
    EXPECT_TRUE(asked("level22"));
  }
};

TEST_F(Stage3, Level21TakesEveryKeyBreaksTheRockAndOpensTheNineDoors) {
  presetCron();
  bootRoom("level21");
  winLevel21();
}

// The other draws of the keys' tiles: between them and the one above, every
// tile a key can lie on (seeds chosen for the draws they make).
TEST_F(Stage3, Level21IsWonWhereverTheKeysAreDrawn) {
  presetCron();
  for (unsigned long long seed : {2ull, 3ull, 5ull, 8ull}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    keysTaken_ = 0;
    bootUndrawn("level21", seed);
    winLevel21();
  }
}

// level23 entered with 30 s: past the block of twenty, the scroll read at
// (5, 4), then the crystal.
TEST_F(Stage3, Level23ReadsTheScrollPastTheTwentyAndWins) {
  presetCron();
  enterRoom("level23", 30);
  expectCronAsBought();
  EXPECT_EQ(numEnemigos(), 20);
  const std::array<int, 4> before = game().combinacionCajaFuerte;

  const Salida3 s = playRoom(kLevel23Route);
  ASSERT_FALSE(clue_.empty()) << "the clue showed";
  // The digits written are the clue's year, as the text shows it.
  std::string year;
  for (int d : digits_) year += std::to_string(d);
  if (year.front() == '0') year.erase(0, 1);
  EXPECT_NE(clue_.find(year), std::string::npos) << "\"" << clue_ << "\" shows " << year;
  EXPECT_EQ(game().combinacionCajaFuerte, digits_);
  std::printf("  level23: the clue \"%s\" set the safe to %d%d%d%d (it was %d%d%d%d)\n", clue_.c_str(), digits_[0],
              digits_[1], digits_[2], digits_[3], before[0], before[1], before[2], before[3]);
  step(40);
  EXPECT_TRUE(asked("level24"));
  EXPECT_GT(s.hp, 0);
}

// level27, level28 and level29 in one run, entered with 30 s (what the
// stage's earlier rooms may well leave there): the clock goes on from room
// to room; the key and the door of level28 on the way.
TEST_F(Stage3, Level27To29InOneRunCarryingTheClock) {
  presetCron();
  enterRoom("level27", 30);
  expectCronAsBought();
  const int start = game().secondsLeft;
  std::vector<Salida3> exits;
  LevelScene* r = room();
  const std::pair<const char*, const std::vector<Parada>*> rooms[] = {
      {"level27", &kLevel27Route}, {"level28", &kLevel28Route}, {"level29", &kLevel29Route}};
  for (const auto& [name, route] : rooms) {
    ASSERT_TRUE(r) << "no room after " << (exits.empty() ? "the start" : exits.back().room);
    ASSERT_EQ(r->config().nombreNivel, name);
    if (!exits.empty()) {
      EXPECT_EQ(game().secondsLeft, exits.back().left) << name << " gets the clock left";
      EXPECT_EQ(textOf("textoHPHeroe"), "HP: 200 / " + std::to_string(exits.back().hp)) << name << " gets the HP left";
    }
    EXPECT_EQ(clockText(), formatoReloj(game().secondsLeft)) << name;
    auto key = sprite("llave[1]"), door = sprite("Puerta[1]");
    exits.push_back(playRoom(*route));
    ASSERT_TRUE(exits.back().won) << name;
    if (std::string(name) == "level28") {
      ASSERT_TRUE(key && door);
      EXPECT_FALSE(key->isVisible) << "level28's key taken";
      EXPECT_FALSE(pf::Physics::hasBody(door)) << "level28's door open";
    }
    if (std::string(name) != "level29") r = nextRoom(r);
  }
  step(40);
  EXPECT_TRUE(asked("victoryLvl29"));
  std::printf("  entered level27 with %d s; victoryLvl29 asked for with %d s left\n", start, game().secondsLeft);
}

// level28 alone for each of the four tiles its key is drawn on (two in the
// north-east yard, two among the graves), entered with 20 s.
TEST_F(Stage3, Level28IsWonWhereverItsKeyIsDrawn) {
  presetCron();
  std::vector<std::pair<int, int>> tiles;
  for (unsigned long long seed : {1ull, 2ull, 3ull, 5ull}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    enterRoom("level28", 20, seed);
    auto key = sprite("llave[1]"), door = sprite("Puerta[1]");
    ASSERT_TRUE(key && door);
    tiles.emplace_back(tileOf(key->x), tileOf(key->y));
    EXPECT_TRUE(playRoom(kLevel28Route).won);
    EXPECT_FALSE(key->isVisible) << "the key taken";
    EXPECT_FALSE(pf::Physics::hasBody(door)) << "the door open";
    step(40);
    EXPECT_TRUE(asked("level29"));
  }
  std::sort(tiles.begin(), tiles.end());
  EXPECT_EQ(tiles, (std::vector<std::pair<int, int>>{{9, 23}, {18, 21}, {34, 6}, {36, 6}})) << "every key tile played";
}


// The whole stage, as the adventure meets it after ShadowMan: the world map
// at progress 29 with what is left of the gold (5005 - 4850), Play on the
// Ghost Town node, then level21 to level29, each entered by the exit of the
// one before.
class Stage3Whole : public RoomRowFixture {
 protected:
  static constexpr int kOroQueda = kOro - kCoste;

  // Boots on the world map (undrawn with a seed) and plays its furthest node.
  void enterFromWorldMap(unsigned long long seed = 0) {
    presetCron();
    presetSave("W.txt", "29");
    presetSave("G.txt", std::to_string(kOroQueda));
    presetSave("Mode.txt", "normal");
    ASSERT_TRUE(playFromWorldMap("Ghost Town", "level21", seed));
    ASSERT_TRUE(room());
    expectCronAsBought();
  }

  // The stage's rooms in order; level23's notes what its scroll set.
  std::vector<Sala> salas() {
    std::vector<Sala> row = salasEtapaTres();
    row[2].jugar = [this](Stage3Fixture& f) {
      const bool won = jugarLevel23(f);
      leida_ = f.game().combinacionCajaFuerte;
      return won;
    };
    return row;
  }

  std::array<int, 4> leida_{};
};

TEST_F(Stage3Whole, PlayedFromTheWorldMapToItsVictoryWithinTheClock) {
  enterFromWorldMap();
  EXPECT_EQ(clockText(), "00:20");
  ASSERT_EQ(game().combinacionCajaFuerte, (std::array<int, 4>{2, 0, 1, 5})) << "the app starts from 2015";
  // On the way in, each room shows the clock and the HP the room before left.
  std::vector<Sala> row = salas();
  std::vector<std::string> alEntrar;
  for (Sala& s : row)
    s.jugar = [this, &alEntrar, jugar = s.jugar](Stage3Fixture& f) {
      alEntrar.push_back(f.clockText() + " " + f.textOf("textoHPHeroe"));
      return jugar(f);
    };
  const std::vector<Visita> visitas = playRow(row);
  ASSERT_EQ(visitas.size(), 9u);
  for (const Visita& v : visitas) ASSERT_TRUE(v.won) << v.room;
  step(2);
  EXPECT_TRUE(asked("victoryLvl29"));
  EXPECT_EQ(visitas.front().entered, 20);
  for (size_t i = 0; i < visitas.size(); ++i) {
    const int hp = i == 0 ? game().HPMax : visitas[i - 1].hp;
    EXPECT_EQ(alEntrar[i], formatoReloj(visitas[i].entered) + " HP: 200 / " + std::to_string(hp))
        << visitas[i].room << " shows the clock and the HP it was left";
    if (i > 0) {
      EXPECT_LE(visitas[i].hp, visitas[i - 1].hp) << visitas[i].room << ": HP is carried, never refilled";
    }
  }
  EXPECT_NE(leida_, (std::array<int, 4>{2, 0, 1, 5})) << "the scroll was read and named another year";
  EXPECT_EQ(game().combinacionCajaFuerte, leida_) << "the safe opened with what the scroll set";
  const int left = visitas.back().left;
  EXPECT_GT(left, 10) << "time left besides the exit's 10 s";
  std::printf("  victoryLvl29 asked for with %d s left, HP %d\n", left, visitas.back().hp);

  // The victory pays what it shows, and the world map offers Vira.
  ASSERT_TRUE(stepUntilScene("victoryLvl29", 90));
  for (int i = 0; i < 600 && !find("botonWorldMap"); ++i) step();
  ASSERT_TRUE(find("botonWorldMap"));
  EXPECT_EQ(textOf("tiempoText"), formatoReloj(left));
  EXPECT_EQ(textOf("continuesText"), "0");
  const std::string oro = textOf("oroText");
  EXPECT_EQ(oro, left >= 60 ? "2500" : "1500") << "no continue: the top rows of the stage's gold";
  EXPECT_EQ(readSave("W.txt"), "30");
  EXPECT_EQ(readSave("G.txt"), std::to_string(kOroQueda + std::stoi(oro)));
  tapTitle("botonWorldMap");
  ASSERT_TRUE(stepUntilScene("worldMap", 120));
  step();
  EXPECT_EQ(textOf("etapaTexto"), "The Plague");
}

// The stage over the seeds of OSTREVIA_STAGE_SEEDS (say "81-100"), undrawn:
// how many of them reach and win each room. Skipped without it.
TEST_F(Stage3Whole, SweepOverSeeds) {
  sweepStage(*this, "stage three", [&](unsigned long long seed, SweepTally& tally) {
    enterFromWorldMap(seed);
    for (const Visita& v : playRow(salas())) tally.add(v.room, v.won, seed, v.left);
    step(2);
    tally.add("victoryLvl29 asked", asked("victoryLvl29"), seed, game().secondsLeft);
  });
}

}  // namespace
}  // namespace ostrevia::testing
