// A boss level written far past anything a player reaches: the fight is
// built from the highest level the game keeps, and every number of it is a
// whole number the hero's HP can take away.
#include <climits>

#include "shell/save_store.h"
#include "support/shadow_route.h"

namespace ostrevia::testing {
namespace {

class HostileBossLevel : public ShadowFixture {};

TEST_F(HostileBossLevel, TheFightIsBuiltFromTheHighestLevelTheGameKeeps) {
  struct Fila {
    const char* escena;
    const char* archivo;
    int progreso;   // past the first fight, where the level counts
    int Game::*nivel;
  };
  const Fila filas[] = {{"level10", "BossForgotten", 19, &Game::BossForgotten},
                        {"level20", "BossShadow", 29, &Game::BossShadow},
                        {"level30", "BossVira", 39, &Game::BossVira}};
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.escena);
    shutdown();
    bootBoss(f.escena, f.progreso, f.archivo, INT_MAX);
    ASSERT_TRUE(boss());
    EXPECT_EQ(game().*f.nivel, kMaxBossLevel);
    EXPECT_TRUE(consoleHas(std::string(" FICHERO NO VALIDO - ") + f.archivo + ".txt pasa del nivel maximo; usamos " +
                           std::to_string(kMaxBossLevel)));
    EXPECT_EQ(textOf("textoJefe"), "Level Boss : " + std::to_string(kMaxBossLevel));
    const FoeStats s = statsJefe(boss()->boss(), f.progreso, kMaxBossLevel);
    EXPECT_EQ(rec().EnemyAtack[1], s.atack);
    EXPECT_EQ(rec().EnemyPow[1], s.pow);
    for (double v : {s.atack, s.pow, s.hpMax}) {
      EXPECT_GE(v, 0);
      EXPECT_LT(v, INT_MAX / 2) << "the hero's HP minus a blow stays a whole number";
    }
  }
}

}  // namespace
}  // namespace ostrevia::testing
