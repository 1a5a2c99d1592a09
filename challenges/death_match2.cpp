// deathMatch2: the endless zombies.
#include "challenges/challenge_scene.h"
#include "challenges/challenges.h"

namespace ostrevia {

std::unique_ptr<pf::Scene> makeDeathMatch2(Game& game) {
  RoomConfig c = challengeRoom("deathMatch2", {12, 10.5f}, {-96, 64, -9.6f, 128}, "audio/BGM/Deceiful_Castle.mp3",
                               "faces/Zombies.png", false);
  c.pelea = challengeFight("Zombies");
  ChallengeCard card{2, "victoryDeathMatch2", &Game::enemigosDm2, "CONTADOR ENEMIGOS: ", Contador::EnCaja};
  return std::make_unique<ChallengeScene>(game, std::move(c), std::move(card));
}

}  // namespace ostrevia
