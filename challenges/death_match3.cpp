// deathMatch3: the farm.
#include "challenges/challenge_scene.h"
#include "challenges/challenges.h"

namespace ostrevia {

std::unique_ptr<pf::Scene> makeDeathMatch3(Game& game) {
  RoomConfig c = challengeRoom("deathMatch3", {19, 11.5f}, {64, -48, 64, -32}, "audio/BGM/Playing_Around.mp3",
                               "faces/Zombies.png", true);
  ChallengeCard card{3, "victoryDeathMatch3", &Game::enemigosDm3, "Cerditos capturados : ", Contador::Cerditos};
  return std::make_unique<ChallengeScene>(game, std::move(c), std::move(card));
}

}  // namespace ostrevia
