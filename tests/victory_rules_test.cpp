// The rules of the victory cards as tables: each stage's score and gold by
// mode, seconds left and continues; the time rows; the boss cards' gold and
// levels; the game-services identifiers of each platform.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "story/victory/victory_cards.h"
#include "story/victory/victory_services.h"

namespace ostrevia {
namespace {

const VictoryCard& carta(const char* escena) {
  const VictoryCard* c = victoryCard(escena);
  EXPECT_NE(c, nullptr) << escena;
  return *c;
}

// The first four fields feed calcularPuntos, the scene through its card's gold table; the last two
// are what must come back.
struct CasoEtapa {
  const char* escena;
  const char* mode;
  int segundos, continues;
  long long puntos;
  int oro;
};

// Each normal row fits 20000 plus 50 a second left minus 5500 a continue, raised to 4000 when
// lower. 95 s with no continue gives 20000 + 4750 = 24750; 60 s with two gives 20000 + 3000 -
// 11000 = 12000; 20 s with four comes to -1000 and becomes 4000. Long times are not capped: 400 s
// with four still reaches 18000.
TEST(VictoryRules, StageScoreAndGoldByModeTimeAndContinues) {
  const CasoEtapa casos[] = {
      // stage one, normal: 600 from 90 s, 450 from 80 s, 300 below; the
      // continues' own amounts; the score never under 4000
      {"victoryLvl9", "normal", 95, 0, 24750, 600},
      {"victoryLvl9", "normal", 90, 0, 24500, 600},
      {"victoryLvl9", "normal", 89, 0, 24450, 450},
      {"victoryLvl9", "normal", 80, 0, 24000, 450},
      {"victoryLvl9", "normal", 79, 0, 23950, 300},
      {"victoryLvl9", "normal", 0, 0, 20000, 300},
      {"victoryLvl9", "normal", 100, 1, 19500, 300},
      {"victoryLvl9", "normal", 60, 2, 12000, 300},
      {"victoryLvl9", "normal", 59, 2, 11950, 150},
      {"victoryLvl9", "normal", 100, 3, 8500, 150},
      {"victoryLvl9", "normal", 20, 4, 4000, 150},
      {"victoryLvl9", "normal", 400, 4, 18000, 150},
      // stage two, normal
      {"victoryLvl19", "normal", 90, 0, 24500, 900},
      {"victoryLvl19", "normal", 80, 0, 24000, 600},
      {"victoryLvl19", "normal", 79, 0, 23950, 500},
      {"victoryLvl19", "normal", 10, 1, 15000, 500},
      {"victoryLvl19", "normal", 60, 2, 12000, 500},
      {"victoryLvl19", "normal", 59, 2, 11950, 400},
      {"victoryLvl19", "normal", 99, 3, 8450, 400},
      {"victoryLvl19", "normal", 99, 7, 4000, 400},
      // stage three, normal: 1 to 3 continues pay 1000 whatever the time
      {"victoryLvl29", "normal", 60, 0, 23000, 2500},
      {"victoryLvl29", "normal", 59, 0, 22950, 1500},
      {"victoryLvl29", "normal", 5, 1, 14750, 1000},
      {"victoryLvl29", "normal", 5, 2, 9250, 1000},
      {"victoryLvl29", "normal", 5, 3, 4000, 1000},
      {"victoryLvl29", "normal", 100, 4, 4000, 500},
      // easy: seconds minus 100 a continue, 10 for 0 or less, 1 to 9 kept
      {"victoryLvl9", "easy", 30, 0, 30, 200},
      {"victoryLvl9", "easy", 30, 1, 10, 150},
      {"victoryLvl9", "easy", 50, 2, 10, 100},
      {"victoryLvl9", "easy", 205, 2, 5, 100},
      {"victoryLvl9", "easy", 100, 0, 100, 200},
      {"victoryLvl9", "easy", 900, 3, 600, 75},
      {"victoryLvl9", "easy", 900, 5, 400, 75},
      {"victoryLvl9", "easy", 900, 6, 300, 50},
      {"victoryLvl19", "easy", 40, 0, 40, 300},
      {"victoryLvl19", "easy", 40, 9, 10, 100},
      {"victoryLvl29", "easy", 40, 4, 10, 175},
      {"victoryLvl29", "easy", 40, 6, 10, 125},
      // a mode the game does not know pays nothing
      {"victoryLvl9", "hard", 95, 0, 0, 0},
  };
  for (const CasoEtapa& c : casos) {
    // Only the card's gold table goes in, not the scene, so the stages share one score rule and
    // differ in gold: 90 s without continues scores 24500 on stages one and two, but pays 600 on
    // the first and 900 on the second.
    const PuntosEtapa p = calcularPuntos(carta(c.escena).oro, c.mode, c.segundos, c.continues);
    EXPECT_EQ(p.puntos, c.puntos) << c.escena << " " << c.mode << " " << c.segundos << " s, " << c.continues;
    EXPECT_EQ(p.oro, c.oro) << c.escena << " " << c.mode << " " << c.segundos << " s, " << c.continues;
  }
}

// Minutes never roll over into hours, so 6005 s reads 100:05. A stage card hides its time in easy
// mode, the tutorial shows it in both modes, and a boss card puts its own dashes whatever the mode
// or the seconds.
TEST(VictoryRules, TimeRowsOfStageTutorialAndBossCards) {
  struct Caso {
    const char* escena;
    const char* mode;
    int segundos;
    const char* texto;
  };
  const Caso casos[] = {
      {"victoryLvl9", "normal", 95, "01:35"},        {"victoryLvl19", "normal", 0, "00:00"},
      {"victoryLvl29", "normal", 3600, "60:00"},     {"victoryLvl29", "normal", 6005, "100:05"},
      {"victoryLvl9", "easy", 95, "--:--"},          {"victoryLvlTutorial", "easy", 3520, "58:40"},
      {"victoryLvlTutorial", "normal", 25, "00:25"}, {"victoryLvl10", "normal", 95, "-- --"},
      {"victoryLvl20", "easy", 95, "-- --"},         {"victoryLvl30", "normal", 0, "-- --"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(carta(c.escena).tiempo(c.mode, c.segundos), c.texto) << c.escena << " " << c.mode;
}

// The big sum needs progress equal to the card's own number, not merely at or past it:
// victoryLvl30 pays 5000 at 30 but 50 at both 29 and 39.
TEST(VictoryRules, BossGoldIsTheFirstClearSumOnlyAtTheCardsOwnProgress) {
  struct Caso {
    const char* escena;
    int progreso, oro;
  };
  const Caso casos[] = {{"victoryLvl10", 10, 1500}, {"victoryLvl10", 19, 50}, {"victoryLvl10", 39, 50},
                        {"victoryLvl20", 20, 2000}, {"victoryLvl20", 29, 50}, {"victoryLvl30", 30, 5000},
                        {"victoryLvl30", 39, 50},   {"victoryLvl30", 29, 50}};
  for (const Caso& c : casos) EXPECT_EQ(oroJefe(carta(c.escena), c.progreso), c.oro) << c.escena << " at " << c.progreso;
}

// A stored level below 1 counts as 1, so -4 shows 1 and leaves 2. At the top the shown level is
// held to INT_MAX - 1, which leaves room for the raise to end on INT_MAX without overflowing.
TEST(VictoryRules, TheBossStepShowsTheBeatenLevelAndRaisesItInMemoryWithinRange) {
  struct Caso {
    int guardado, mostrado, despues;
  };
  const Caso casos[] = {{1, 1, 2}, {7, 7, 8}, {0, 1, 2}, {-4, 1, 2}, {INT_MAX, INT_MAX - 1, INT_MAX}};
  for (const Caso& c : casos) {
    Game g;
    g.BossShadow = c.guardado;
    // Progress 20 is this card's own, hence the 2000 gold in each row of the table.
    const Recuento r = registrarJefe(g, carta("victoryLvl20"), 3, 20);
    EXPECT_EQ(r.texto, std::to_string(c.mostrado)) << c.guardado;
    EXPECT_EQ(r.puntuacion, c.mostrado) << c.guardado;
    EXPECT_EQ(g.BossShadow, c.despues) << c.guardado;
    EXPECT_EQ(r.oro, 2000) << "neither level nor continues change the gold";
    // The other two bosses still hold the 1 of a fresh Game, which proves that only the level
    // belonging to this card was written.
    EXPECT_EQ(g.BossForgotten, 1);
    EXPECT_EQ(g.BossVira, 1);
  }
  Game g;
  // The tutorial's card scores through its own puntuar, which yields stars and 5 gold where other
  // cards yield a number.
  const Recuento estrellas = carta("victoryLvlTutorial").puntuar(g, carta("victoryLvlTutorial"), 9, 1);
  EXPECT_TRUE(estrellas.estrellas);
  EXPECT_EQ(estrellas.oro, 5);
  EXPECT_FALSE(estrellas.puntuacion) << "the tutorial sends no score";
}

TEST(VictoryRules, EveryCardHasItsAchievementAndLeaderboardOnBothPlatforms) {
  // A set drops repeats, so an identifier shared by two cards, two platforms or two services makes
  // the final size fall short of 26.
  std::set<std::string> ids;
  int marcadores = 0;
  for (const VictoryCard& c : victoryCards()) {
    const std::string android = identificadorServicio(logrosVictoria(), c.logro, "Android");
    const std::string ios = identificadorServicio(logrosVictoria(), c.logro, "iOS");
    EXPECT_FALSE(android.empty()) << c.escena;
    EXPECT_FALSE(ios.empty()) << c.escena;
    EXPECT_NE(android, ios);
    EXPECT_EQ(identificadorServicio(logrosVictoria(), c.logro, "Linux"), android) << "Android's unless iOS";
    ids.insert(android);
    ids.insert(ios);
    // A card without a leaderboard name is passed over here; the count checked after the loop
    // keeps a second card from losing its name unnoticed.
    if (c.marcador.empty()) continue;
    ++marcadores;
    const std::string lbA = identificadorServicio(marcadoresVictoria(), c.marcador, "Android");
    const std::string lbI = identificadorServicio(marcadoresVictoria(), c.marcador, "iOS");
    EXPECT_FALSE(lbA.empty()) << c.escena;
    EXPECT_FALSE(lbI.empty()) << c.escena;
    ids.insert(lbA);
    ids.insert(lbI);
  }
  EXPECT_EQ(marcadores, 6) << "every card but the tutorial's";
  EXPECT_EQ(ids.size(), std::size_t(2 * (7 + 6))) << "no identifier used twice";
  // An unknown key gives an empty string, which is why the checks for non-empty identifiers above
  // are enough to catch a card whose name is not in the tables.
  EXPECT_EQ(identificadorServicio(logrosVictoria(), "no such", "iOS"), "");
}

}  // namespace
}  // namespace ostrevia
