// deathMatch1: the soldier waves.
#include "challenges/challenge_scene.h"
#include "challenges/challenges.h"

namespace ostrevia {

std::unique_ptr<pf::Scene> makeDeathMatch1(Game& game) {
  RoomConfig c = challengeRoom("deathMatch1", {26, 22}, {-96, -41.6f, -9.6f, 112}, "audio/BGM/Battle4.mp3",
                               "faces/Soldado1.png", false);
  c.pelea = challengeFight("Soldado1");
  ChallengeCard card{1, "victoryDeathMatch1", &Game::enemigosDm1, "CONTADOR ENEMIGOS: ", Contador::Solo};
  return std::make_unique<ChallengeScene>(game, std::move(c), std::move(card));
}

}  // namespace ostrevia
